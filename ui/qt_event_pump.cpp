/*
 * Processes events until the condition holds; one already true processes none.
 */
#include "qt_event_pump.h"

#include <QCoreApplication>

void QtEventPump::waitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
