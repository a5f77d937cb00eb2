#pragma once

#include "core/shared_state.h"
#include "services/dialogs.h"
#include "services/picture_files.h"

#include <QString>
#include <functional>

class Screens;

struct SettingsServices
{
    SharedState& shared;
    Dialogs& dialogs;
    Screens& screens;
    PictureFiles& pictures;
    QString programFolder;
};

// The settings screen "Настройки" without widgets: the card back and the strategy hint are
// changed on a preview and take effect only on OK. The window mirrors the controls record and
// forwards its events here.
class SettingsScreenRules
{
public:
    struct Controls
    {
        // The card back at its own size; the window stretches it to the frame.
        Picture Image1;
        bool Check1 = false;
        // The file-open dialog выбор.
        QString SelectTitle;
        QString SelectFilter;
    };

    explicit SettingsScreenRules(SettingsServices services);

    const Controls& controls() const { return controls_; }

    // Called before every dialog and after every handler, so the window shows the record.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    void load();
    // cmdLoad: a picture chosen in выбор replaces the preview.
    void clickLoad();
    // Command3 "По умолчанию": back to what is saved.
    void clickDefault();
    // Command1 "OK": saves the preview and the hint switch, then closes.
    void clickOk();
    // Command2 "Cancel" and the window manager's close: nothing is saved.
    void clickCancel();
    // The player ticked or cleared Check1.
    void setCheck1(bool ticked);

private:
    QString CardBackPath() const;
    void ShowSavedSettings();
    void Message(const QString& text);
    void Changed();

    SettingsServices services_;
    Controls controls_;
    std::function<void()> changed_;
};
