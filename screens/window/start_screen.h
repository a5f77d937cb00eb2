#pragma once

#include "screens/rules/start_screen_rules.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <array>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class ReaderAnnouncer;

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
    void createControls();
    bool choosesCurrentEntry(const QKeyEvent* key);
    void tellCurrentEntry();
    void selectionChanged();
    void mirror();
    void mirrorSelection();
    void tellEntries();

    StartScreenRules rules_;
    // The card back, read once for all the gallery.
    QPixmap cardBack_;

    QPushButton* startButton_ = nullptr;
    QPushButton* howToPlayButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QListWidget* playerList_ = nullptr;
    QLabel* moneyLabel_ = nullptr;
    QLabel* statsLabel_ = nullptr;
    std::array<QLabel*, kCardCount> gallery_{};
    QTimer* galleryTimer_ = nullptr;
    // Tells a screen reader the selected player's record, once for each record.
    ReaderAnnouncer* announcer_ = nullptr;
    QString toldRecord_;

    // What the widgets show now, so mirroring touches only what changed.
    QStringList shownPlayerFiles_;
    std::array<CardCode, kCardCount> shownGallery_{};
};
