#pragma once

#include "table_controls.h"

#include <array>

// What play switches on and off at the table: the six buttons and the bust check (Timer2). The
// rules keep these as facts of their own, which they show in the controls record and never read
// back from it.
class TableSwitches
{
public:
    explicit TableSwitches(TableControls& controls) : controls_(controls) {}

    // The table opens with every button off and the bust check stopped.
    void reset();

    void enable(TableButton button, bool enabled);
    bool enabled(TableButton button) const { return enabled_[std::size_t(button)]; }

    void runBustCheck(bool running);
    bool bustCheckRunning() const { return bustCheckRunning_; }

private:
    TableControls& controls_;
    std::array<bool, kTableButtonCount> enabled_{};
    bool bustCheckRunning_ = false;
};
