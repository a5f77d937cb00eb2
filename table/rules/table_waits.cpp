#include "table_waits.h"

#include "services/event_pump.h"

#include <QScopedValueRollback>

TableWaits::TableWaits(Dialogs& dialogs, EventPump& pump) : dialogs_(dialogs), pump_(pump) {}

void TableWaits::showMessage(const QString& text, const QString& title)
{
    handingOn();
    dialogs_.message(text, MessageButtons::Ok, MessageIcon::None, title);
    handedBack();
}

QString TableWaits::ask(const QString& text, const QString& title)
{
    handingOn();
    const QString answer = dialogs_.prompt(text, title);
    handedBack();
    return answer;
}

bool TableWaits::askYesNo(const QString& text, MessageIcon icon, const QString& title)
{
    handingOn();
    const MessageAnswer answer = dialogs_.message(text, MessageButtons::YesNo, icon, title);
    handedBack();
    return answer == MessageAnswer::Yes;
}

void TableWaits::waitUntil(TableWait what, const std::function<bool()>& done)
{
    int& count = waits_[std::size_t(what)];
    const QScopedValueRollback counting(count, count + 1);
    handingOn();
    pump_.waitUntil(done);
    handedBack();
}

void TableWaits::handingOn()
{
    if (handingOn_)
        handingOn_();
    if (changed_)
        changed_();
}

void TableWaits::handedBack()
{
    if (handedBack_)
        handedBack_();
}
