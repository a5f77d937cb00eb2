/*
 * Forwards each table event to the rules and then, unless ticks are left to the caller, brings the
 * polled timers up to date and sees to a pending bust check. The rules also call back here around
 * a wait or dialog, in the middle of an event, so polling can happen before the forwarded call
 * returns.
 */
#include "table_driver.h"

#include "table_rules.h"

TableDriver::TableDriver(TableRules& rules, Timers timers) : rules_(rules), timers_(timers)
{
    // The callbacks hold this driver's address, so it must not move or be destroyed while the
    // rules can still call them.
    rules_.setTimerCallbacks([this] { handingOn(); }, [this] { handedBack(); });
}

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

void TableDriver::handingOn()
{
    if (timers_ == Timers::FollowEachEvent)
        rules_.pollTimers();
}

void TableDriver::handedBack()
{
    rules_.pollTimers();
}

void TableDriver::followEvent()
{
    if (timers_ == Timers::TickWhenTold)
        return;
    rules_.pollTimers();
    if (!rules_.bustCheckPending())
        return;
    // The deferred check comes back later through tick, which tests again that the timer still
    // runs.
    if (startBustCheck_) {
        startBustCheck_();
        return;
    }
    // One tick settles the hand: its end stops the bust check, or lays out a split's second
    // hand, whose two cards never pass 21.
    rules_.tickBustTimer();
    // Settling can change the money and the buttons, so they are polled once more.
    rules_.pollTimers();
}
