/*
 * Puts each modal dialog and each wait for the cut between handingOn() and handedBack(), so the
 * callbacks run just before and just after the blocking call.
 */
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

void TableWaits::waitForCut(const std::function<bool()>& cut)
{
    // Raised before handingOn(), so the callbacks already find waitingForCut() true, and put back
    // only after handedBack(). With one wait inside another the count runs 0, 1, 2, 1, 0, and the
    // inner one's end leaves the outer still waiting.
    const QScopedValueRollback counting(cutWaits_, cutWaits_ + 1);
    handingOn();
    pump_.waitUntil(cut);
    handedBack();
}

void TableWaits::handingOn()
{
    // The polled timers tick for whoever is shown the table in the moment; nobody else sees
    // them before it ends.
    if (!changed_)
        return;
    if (handingOn_)
        handingOn_();
    changed_();
}

void TableWaits::handedBack()
{
    // Needs no changed_, unlike handingOn(), and resume() comes here directly, so this callback
    // can run without handingOn_ before it.
    if (handedBack_)
        handedBack_();
}
