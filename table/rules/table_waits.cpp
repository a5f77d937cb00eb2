/*
 * Wraps each dialog and wait in the same order: the window is refreshed, the dialog or the event
 * pump runs, then the polling timers tick once. Callers therefore resume with the shown money and
 * the buttons already brought up to date.
 */
#include "table_waits.h"

#include "services/event_pump.h"

TableWaits::TableWaits(Dialogs& dialogs, EventPump& pump, std::function<void()> tickPollingTimers)
    : dialogs_(dialogs), pump_(pump), tickPollingTimers_(std::move(tickPollingTimers))
{
}

void TableWaits::showMessage(const QString& text, const QString& title)
{
    changed();
    dialogs_.message(text, MessageButtons::Ok, MessageIcon::None, title);
    tickPollingTimers_();
}

QString TableWaits::ask(const QString& text, const QString& title)
{
    changed();
    const QString answer = dialogs_.prompt(text, title);
    tickPollingTimers_();
    return answer;
}

bool TableWaits::askYesNo(const QString& text, MessageIcon icon, const QString& title)
{
    changed();
    const MessageAnswer answer = dialogs_.message(text, MessageButtons::YesNo, icon, title);
    tickPollingTimers_();
    return answer == MessageAnswer::Yes;
}

void TableWaits::waitUntil(const std::function<bool()>& done)
{
    changed();
    pump_.waitUntil(done);
    // The player took a while; the table's polling timers ran meanwhile.
    tickPollingTimers_();
}

void TableWaits::changed()
{
    // The callback may be unset, and calling an empty std::function would throw.
    if (changed_)
        changed_();
}
