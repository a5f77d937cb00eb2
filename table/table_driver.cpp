/*
 * Passes table events to the rules, then lets FollowEvent do the timers' work. Under TickWhenTold
 * that step does nothing, and the caller's ticks do the work instead. Otherwise the timers are
 * polled and a pending bust is settled, by startBustCheck_ if one is set.
 */
#include "table_driver.h"

#include "table_rules.h"

TableDriver::TableDriver(TableRules& rules, Timers timers) : rules_(rules), timers_(timers) {}

void TableDriver::load()
{
    rules_.load();
    FollowEvent();
}

void TableDriver::clickButton(TableButton button)
{
    rules_.clickButton(button);
    FollowEvent();
}

void TableDriver::clickStrip(int index)
{
    rules_.clickStrip(index);
    FollowEvent();
}

void TableDriver::mouseDown(int x, int y)
{
    rules_.mouseDown(x, y);
    FollowEvent();
}

void TableDriver::keyPress(QChar character)
{
    rules_.keyPress(character);
    FollowEvent();
}

void TableDriver::tick(TableTimer timer)
{
    const TableControls& controls = rules_.controls();
    switch (timer) {
    case TableTimer::Money:
        rules_.tickMoneyTimer();
        break;
    case TableTimer::Buttons:
        rules_.tickButtonsTimer();
        break;
    case TableTimer::Bust:
        // A tick that comes after the rules have switched this timer off is dropped.
        if (controls.BustTimerEnabled)
            rules_.tickBustTimer();
        break;
    case TableTimer::Typing:
        if (controls.TypingTimerEnabled)
            rules_.tickTypingTimer();
        break;
    }
    FollowEvent();
}

void TableDriver::beforeHandingOn()
{
    if (timers_ == Timers::FollowEachEvent)
        rules_.pollTimers();
}

void TableDriver::FollowEvent()
{
    if (timers_ == Timers::TickWhenTold)
        return;
    rules_.pollTimers();
    if (!rules_.bustCheckPending())
        return;
    if (startBustCheck_) {
        startBustCheck_();
        return;
    }
    // The 1 ms timer ticks again for as long as a bust hand waits to be settled.
    do {
        // Settling switches BustTimerEnabled off or, in a split, lays out the second hand, so the
        // loop goes on only if that new hand is over 21.
        rules_.tickBustTimer();
        rules_.pollTimers();
    } while (rules_.bustCheckPending());
}
