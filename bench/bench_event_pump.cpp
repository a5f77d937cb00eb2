#include "bench_event_pump.h"

#include "table/table_rules.h"

#include <stdexcept>

void BenchEventPump::waitUntil(const std::function<bool()>& done)
{
    while (!done()) {
        if (rules_->waitingForCut()) {
            rules_->clickStrip(1);
        } else if (rules_->waitingBetweenSplitHands()) {
            ++splitPauses_;
            // Outside the betting area: it only lets play go on.
            rules_->mouseDown(0, 0);
        } else {
            throw std::runtime_error("play waits for something the simulated player never does");
        }
        // The window polls its timers after every event it forwards.
        rules_->pollTimers();
    }
}
