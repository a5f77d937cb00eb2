#include "event_dialogs.h"

#include "doubles/script_error.h"

MessageAnswer EventDialogs::message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                    const QString& title)
{
    const MessageAnswer answer = script_.message(text, buttons, icon, title);
    opened();
    return answer;
}

QString EventDialogs::prompt(const QString& text, const QString& title)
{
    const QString answer = script_.prompt(text, title);
    opened();
    return answer;
}

QString EventDialogs::openFile(const QString& title, const QString& filter)
{
    const QString answer = script_.openFile(title, filter);
    opened();
    return answer;
}

void EventDialogs::opened()
{
    // A dialog the script has no answer for ends the replay at the line that opened it.
    if (!script_.failure().isEmpty())
        throw ScriptError(script_.failure().toStdString());
    opened_(script_.log().back());
}
