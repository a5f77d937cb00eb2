#pragma once

#include "table_controls.h"

#include <QChar>
#include <functional>

class TableRules;

// The way the player's events reach the table's rules, and when the table's timers tick. The
// money label and the leave and double buttons (Timer1, Timer6) are polled every 10 ms and only
// an event changes what they show, so they tick after each event, as a wait or a dialog begins,
// and as it ends; then the bust check (Timer2) settles a bust hand. The window, the simulation,
// the benchmarks, the tests and the replay tool all play through it.
class TableDriver
{
public:
    enum class Timers
    {
        // The timers follow every event, as they do while a player takes a human's time.
        FollowEachEvent,
        // The timers tick only when told to: a script says when, or a test that looks at the
        // table between an event and the next tick.
        TickWhenTold
    };

    explicit TableDriver(TableRules& rules, Timers timers = Timers::FollowEachEvent);

    void setTimers(Timers timers) { timers_ = timers; }
    // The window settles a bust hand on its own 1 ms timer, so that the events already queued
    // come first: `start` is called in place of the bust check.
    void deferBustCheck(std::function<void()> start) { startBustCheck_ = std::move(start); }

    const TableRules& rules() const { return rules_; }

    // The table opens.
    void load();
    // The events of the table window; see TableRules.
    void clickButton(TableButton button);
    void clickStrip(int index);
    void mouseDown(int x, int y);
    void keyPress(QChar character);
    // One tick of a timer. The bust check and the typed keys' timer tick only while they run.
    void tick(TableTimer timer);

private:
    void followEvent();
    // The rules hand the event pump on, to a wait for the player or a modal dialog, and get it
    // back. The polled timers tick in there too: what they show is current for as long as the
    // moment lasts, and again as it ends, however the timers are driven, since the player took a
    // while meanwhile.
    void handingOn();
    void handedBack();

    TableRules& rules_;
    Timers timers_;
    std::function<void()> startBustCheck_;
};
