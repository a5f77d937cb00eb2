#pragma once

#include "start_screen_rules.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The window "Загрузка": its controls mirror the rules' record and forward every event to the
// rules. Constructing it is the screen's load.
class StartScreen : public QWidget
{
    Q_OBJECT

public:
    explicit StartScreen(StartServices services, QWidget* parent = nullptr);

    StartScreenRules& rules() { return rules_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void SelectionChanged();
    void Mirror();
    void MirrorSelection();

    StartScreenRules rules_;
    // The card back, read once for all the gallery.
    QPixmap back_;

    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdHowToPlay_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdSettings_ = nullptr;
    QLineEdit* txtNewName_ = nullptr;
    QListWidget* FileGamer_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label3_ = nullptr;
    std::array<QLabel*, kCardCount> gallery_{};
    QTimer* Timer1_ = nullptr;

    // What the widgets show now, so mirroring touches only what changed.
    QStringList shownEntries_;
    std::array<CardCode, kCardCount> shownGallery_{};
};
