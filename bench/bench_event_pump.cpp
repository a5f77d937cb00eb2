/*
 * Plays instead of waiting: cuts the deck whenever asked until done() holds, on the table given to
 * attach beforehand.
 */
#include "bench_event_pump.h"

#include "table/rules/table_driver.h"
#include "table/rules/table_rules.h"

#include <stdexcept>

void BenchEventPump::waitUntil(const std::function<bool()>& done)
{
    while (!done()) {
        switch (driver_->rules().phase()) {
        case HandPhase::CutAwaited:
            driver_->clickStrip(1);
            break;
        case HandPhase::BetweenSplitHands:
        case HandPhase::BetweenHands:
        case HandPhase::PlayerToAct:
            // Nothing here would change these phases, so looping on would never end.
            throw std::runtime_error("play waits for something the simulated player never does");
        }
    }
}
