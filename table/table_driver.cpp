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
    case TableTimer::MoneyLabel:
        rules_.tickTimer1();
        break;
    case TableTimer::LeaveAndDouble:
        rules_.tickTimer6();
        break;
    case TableTimer::BustCheck:
        if (controls.Timer2Enabled)
            rules_.tickTimer2();
        break;
    case TableTimer::TypedKeys:
        if (controls.Timer4Enabled)
            rules_.tickTimer4();
        break;
    }
    FollowEvent();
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
        rules_.tickTimer2();
        rules_.pollTimers();
    } while (rules_.bustCheckPending());
}
