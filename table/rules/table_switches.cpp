/*
 * Every change goes to two places together, the fact that the rules test and the controls record,
 * so neither may be set alone.
 */
#include "table_switches.h"

void TableSwitches::reset()
{
    enabled_.fill(false);
    for (ButtonControl& button : controls_.buttons)
        button.enabled = false;
    runBustCheck(false);
}

void TableSwitches::enable(TableButton button, bool enabled)
{
    enabled_[std::size_t(button)] = enabled;
    controls_.button(button).enabled = enabled;
}

void TableSwitches::runBustCheck(bool running)
{
    bustCheckRunning_ = running;
    controls_.bustTimerEnabled = running;
}
