/*
 * Edits a card back picture and a hint switch on a working record, controls_, and stores them only
 * when the player confirms. Loading and resetting refill the record from the saved picture and the
 * shared state, while picking a file replaces just the preview. Handlers that change the record
 * end in Changed(), which lets the owner redraw from it.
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
    ShowSavedSettings();
    Changed();
}

void SettingsScreenRules::clickLoad()
{
    Changed();
    const QString chosen =
        services_.dialogs.openFile(controls_.openFileTitle, controls_.openFileFilter);
    // An empty name means no file was chosen, and the preview stays.
    if (chosen.isEmpty())
        return;
    QString problem;
    // Read into a local first, so a failed read leaves the current preview in place.
    Picture picture = services_.pictures.read(chosen, &problem);
    if (!picture) {
        Message(problem + QStringLiteral("\r\nРубашка карт осталась прежней."));
        return;
    }
    controls_.preview = std::move(picture);
    Changed();
}

void SettingsScreenRules::clickDefault()
{
    ShowSavedSettings();
    Changed();
}

void SettingsScreenRules::clickOk()
{
    QString problem;
    // The picture goes first because writing it can fail; the switch is set only once that has
    // succeeded.
    if (!services_.pictures.write(controls_.preview, CardBackPath(), &problem)) {
        // The hint stays as it was too: either both settings take effect or neither.
        Message(problem + QStringLiteral("\r\nНастройки не сохранены."));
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
    Changed();
}

QString SettingsScreenRules::CardBackPath() const
{
    return QDir(services_.programFolder).filePath(kCardBackFileName);
}

// The saved back, or the built-in one so the preview is never blank, and the hint switch.
void SettingsScreenRules::ShowSavedSettings()
{
    // No problem text is requested here: an unreadable saved back falls through to the built-in
    // one without a message.
    Picture saved = services_.pictures.read(CardBackPath());
    controls_.preview = saved ? std::move(saved) : services_.pictures.defaultCardBack();
    controls_.hintChecked = services_.shared.hintEnabled;
}

void SettingsScreenRules::Message(const QString& text)
{
    Changed();
    services_.dialogs.message(text, MessageButtons::Ok, MessageIcon::Warning, kScreenTitle);
}

void SettingsScreenRules::Changed()
{
    // The callback is empty until the owner sets it, and calling an empty std::function throws.
    if (changed_)
        changed_();
}
