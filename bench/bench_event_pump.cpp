#include "bench_event_pump.h"

#include "table/table_driver.h"
#include "table/table_rules.h"

#include <stdexcept>

void BenchEventPump::waitUntil(const std::function<bool()>& done)
{
    while (!done()) {
        const TableRules& rules = driver_->rules();
        if (rules.waitingForCut()) {
            driver_->clickStrip(1);
        } else if (rules.waitingBetweenSplitHands()) {
            ++splitPauses_;
            // Outside the betting area: it only lets play go on.
            driver_->mouseDown(0, 0);
        } else {
            throw std::runtime_error("play waits for something the simulated player never does");
        }
    }
}
