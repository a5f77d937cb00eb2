/*
 * Hands each event to the rules, then lets followEvent do the timers' work before the call
 * returns. Under TickWhenTold that second step is skipped. A pending bust hand is settled in a
 * loop here, or through the callback if one is set.
 */
#include "table_driver.h"

#include "table_rules.h"

TableDriver::TableDriver(TableRules& rules, Timers timers) : rules_(rules), timers_(timers) {}

void TableDriver::load()
{
    rules_.load();
    followEvent();
}

void TableDriver::clickButton(TableButton button)
{
    rules_.clickButton(button);
    followEvent();
}

void TableDriver::clickStrip(int index)
{
    rules_.clickStrip(index);
    followEvent();
}

void TableDriver::mouseDown(int x, int y)
{
    rules_.mouseDown(x, y);
    followEvent();
}

void TableDriver::keyPress(QChar character)
{
    rules_.keyPress(character);
    followEvent();
}

void TableDriver::tick(TableTimer timer)
{
    switch (timer) {
    case TableTimer::Money:
        rules_.tickMoneyTimer();
        break;
    case TableTimer::Buttons:
        rules_.tickButtonsTimer();
        break;
    case TableTimer::Bust:
        // A tick that comes after play has stopped this timer is dropped.
        if (rules_.bustTimerRunning())
            rules_.tickBustTimer();
        break;
    case TableTimer::Typing:
        if (rules_.typingTimerRunning())
            rules_.tickTypingTimer();
        break;
    }
    followEvent();
}

void TableDriver::beforeHandingOn()
{
    if (timers_ == Timers::FollowEachEvent)
        rules_.pollTimers();
}

void TableDriver::followEvent()
{
    if (timers_ == Timers::TickWhenTold)
        return;
    rules_.pollTimers();
    if (!rules_.bustCheckPending())
        return;
    // The callback replaces the loop, so the hand may still be pending on return.
    if (startBustCheck_) {
        startBustCheck_();
        return;
    }
    // The 1 ms timer ticks again for as long as a bust hand waits to be settled.
    do {
        // tickBustTimer must in the end clear the pending check, or this loop never finishes.
        rules_.tickBustTimer();
        rules_.pollTimers();
    } while (rules_.bustCheckPending());
}
