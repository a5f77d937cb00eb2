/*
 * Runs the settings dialog on a working record: loading fills it from the card back file and the
 * shared hint flag, and handlers then alter only that record. OK copies it back, picture file
 * first and flag second, while Cancel just closes the screen. The window learns of changes through
 * one callback, which also runs before each dialog opens.
 */
#include "settings_screen_rules.h"

#include "services/picture_files.h"
#include "services/screens.h"

#include <QDir>

namespace {

const QString kScreenTitle = QStringLiteral("Настройки");

} // namespace

SettingsScreenRules::SettingsScreenRules(SettingsServices services) : services_(std::move(services))
{
}

void SettingsScreenRules::load()
{
    controls_.openFileTitle = QStringLiteral("Выберите себе по вкусу");
    controls_.openFileFilter = QStringLiteral("Bitmap Picture|*.bmp|JPEG|*.jpg|GIF|*.gif");
    showSavedSettings();
    changed();
}

void SettingsScreenRules::clickLoad()
{
    changed();
    const QString chosen =
        services_.dialogs.openFile(controls_.openFileTitle, controls_.openFileFilter);
    // An empty path means nothing was chosen, so the preview stays.
    if (chosen.isEmpty())
        return;
    QString problem;
    // Read into a local first, so a file that fails to load leaves the current preview intact.
    Picture picture = services_.pictures.readPicture(chosen, &problem);
    if (!picture) {
        message(problem + QStringLiteral("\r\nРубашка карт осталась прежней."));
        return;
    }
    controls_.preview = std::move(picture);
    changed();
}

void SettingsScreenRules::clickDefault()
{
    showSavedSettings();
    changed();
}

void SettingsScreenRules::clickOk()
{
    QString problem;
    // The preview is written even if untouched, so OK with the built-in back showing saves that
    // back as the file.
    if (!services_.pictures.writeBmp(controls_.preview, cardBackPath(), &problem)) {
        // The hint stays as it was too: either both settings take effect or neither.
        message(problem + QStringLiteral("\r\nНастройки не сохранены."));
        return;
    }
    services_.shared.hintEnabled = controls_.hintChecked;
    services_.screens.closeScreen(Screen::Settings);
}

void SettingsScreenRules::clickCancel()
{
    services_.screens.closeScreen(Screen::Settings);
}

void SettingsScreenRules::setHintChecked(bool checked)
{
    controls_.hintChecked = checked;
    changed();
}

QString SettingsScreenRules::cardBackPath() const
{
    return QDir(services_.programFolder).filePath(kCardBackFileName);
}

// The saved back, or the built-in one so the preview is never blank, and the hint switch.
void SettingsScreenRules::showSavedSettings()
{
    // No problem text is requested: an unreadable file silently falls back to the built-in back.
    Picture saved = services_.pictures.readPicture(cardBackPath());
    controls_.preview = saved ? std::move(saved) : services_.pictures.defaultCardBack();
    controls_.hintChecked = services_.shared.hintEnabled;
}

void SettingsScreenRules::message(const QString& text)
{
    changed();
    services_.dialogs.message(text, MessageButtons::Ok, MessageIcon::Warning, kScreenTitle);
}

void SettingsScreenRules::changed()
{
    if (changed_)
        changed_();
}
