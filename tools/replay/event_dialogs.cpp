#include "event_dialogs.h"

MessageAnswer EventDialogs::message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                    const QString& title)
{
    const MessageAnswer answer = script_.message(text, buttons, icon, title);
    opened_(script_.log().back());
    return answer;
}

QString EventDialogs::prompt(const QString& text, const QString& title)
{
    const QString answer = script_.prompt(text, title);
    opened_(script_.log().back());
    return answer;
}

QString EventDialogs::openFile(const QString& title, const QString& filter)
{
    const QString answer = script_.openFile(title, filter);
    opened_(script_.log().back());
    return answer;
}
