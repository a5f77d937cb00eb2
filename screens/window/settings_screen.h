#pragma once

#include "screens/rules/settings_screen_rules.h"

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
    void createControls();
    void mirror();

    SettingsScreenRules rules_;

    QLabel* previewImage_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QCheckBox* hintCheckBox_ = nullptr;

    // The picture the preview Image1 shows now, so mirroring converts it only when it changed.
    Picture shownPreview_;
};
