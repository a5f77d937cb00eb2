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
        // Image1: the card back at its own size; the window stretches it to the frame.
        Picture preview;
        bool hintChecked = false; // Check1
        // The file-open dialog `выбор`.
        QString openFileTitle;
        QString openFileFilter;
    };

    explicit SettingsScreenRules(SettingsServices services);

    const Controls& controls() const { return controls_; }

    // Called before every dialog and after every handler, so the window shows the record.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    void load();
    // cmdLoad: a picture chosen in `выбор` replaces the preview.
    void clickLoad();
    // Command3 "По умолчанию": back to what is saved.
    void clickDefault();
    // Command1 "OK": saves the preview and the hint switch, then closes.
    void clickOk();
    // Command2 "Cancel" and the window manager's close: nothing is saved.
    void clickCancel();
    // The player ticked or cleared the hint's Check1.
    void setHintChecked(bool checked);

private:
    QString cardBackPath() const;
    void showSavedSettings();
    void message(const QString& text);
    void changed();

    SettingsServices services_;
    Controls controls_;
    std::function<void()> changed_;
};
