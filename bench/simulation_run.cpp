#include "simulation_run.h"

#include "seeded_random_source.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// A table adds its hands to the run's count, and looks whether the run has stopped, once per
// this many hands: rarely enough that the tables never wait for each other.
constexpr qint64 kHandsPerLook = 16384;
constexpr auto kProgressInterval = std::chrono::seconds(1);
// The values between the first draws of two neighbouring tables: 2^54, so that kMostTables of
// them fit in the generator's 2^64 values without overlap.
constexpr int kTableStrideBits = 54;
static_assert(kMostTables <= (1 << (64 - kTableStrideBits)));

} // namespace

qint64 handsOfTable(qint64 hands, int tables, int table)
{
    return hands / tables + (table < hands % tables ? 1 : 0);
}

quint64 seedOfTable(quint64 seed, int table)
{
    return skipAhead(seed, quint64(table) << kTableStrideBits);
}

HandStats SimulationRun::play(const std::function<void(qint64 handsPlayed)>& progress)
{
    std::vector<HandStats> tallies(std::size_t(plan_.tables));
    std::vector<std::thread> threads;
    threads.reserve(tallies.size());
    try {
        for (int table = 0; table < plan_.tables; ++table)
            threads.emplace_back([this, table, &tallies] { playTable(table, tallies[table]); });
    } catch (...) {
        // No thread left to start: the tables already playing stop, and the run fails.
        stopped_ = true;
        for (std::thread& thread : threads)
            thread.join();
        throw;
    }
    waitForTables(progress);
    for (std::thread& thread : threads)
        thread.join();
    if (failure_)
        throw *failure_;

    HandStats total;
    for (const HandStats& tally : tallies)
        total.merge(tally);
    return total;
}

void SimulationRun::playTable(int table, HandStats& tally)
{
    // The table's own tally while it plays: the tallies side by side in one vector would share
    // cache lines between the threads.
    HandStats played;
    qint64 hand = 0;
    try {
        Simulation simulation(plan_.strategy, plan_.stake, seedOfTable(plan_.seed, table));
        const qint64 hands = handsOfTable(plan_.hands, plan_.tables, table);
        while (hand < hands && !stopped_) {
            const qint64 start = hand;
            const qint64 end = std::min(hands, start + kHandsPerLook);
            for (; hand < end; ++hand)
                played.add(simulation.playHand());
            handsPlayed_ += end - start;
        }
    } catch (const std::exception& error) {
        stopped_ = true;
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_)
            failure_.emplace(table, hand + 1, error.what());
    }
    tally = played;
    const std::lock_guard<std::mutex> lock(mutex_);
    ++tablesDone_;
    tableDone_.notify_one();
}

void SimulationRun::waitForTables(const std::function<void(qint64)>& progress)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const auto allDone = [this] { return tablesDone_ == plan_.tables; };
    while (!tableDone_.wait_for(lock, kProgressInterval, allDone)) {
        if (progress) {
            lock.unlock();
            progress(handsPlayed_);
            lock.lock();
        }
    }
}
