#pragma once

#include "settings_screen_rules.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The window "Настройки": its controls mirror the rules' record and forward every event to the
// rules. Constructing it is the screen's load.
class SettingsScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsScreen(SettingsServices services, QWidget* parent = nullptr);

    SettingsScreenRules& rules() { return rules_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void Mirror();

    SettingsScreenRules rules_;

    QLabel* Image1_ = nullptr;
    QPushButton* cmdLoad_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QCheckBox* Check1_ = nullptr;

    // The picture Image1 shows now, so mirroring converts it only when it changed.
    Picture shownPicture_;
};
