#pragma once

#include "hand_stats.h"
#include "simulation.h"

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>

// More tables than any machine has cores; each of them draws its own values (see seedOfTable).
constexpr int kMostTables = 1024;

// What a run plays: its hands are split over as many tables, one thread each.
struct RunPlan
{
    Strategy strategy = Strategy::Hint;
    int stake = 10;
    quint64 seed = 1;
    qint64 hands = 0;
    int tables = 1;
};

// The hands one table of a run plays: as even a share as there is, the first tables taking one
// more when the hands do not divide.
qint64 handsOfTable(qint64 hands, int tables, int table);

// The seed of one table of a run. The first table plays the run's own seed, so a run on one table
// plays the same hands as a single simulation with that seed; each further table starts 2^54
// values further on. A hand draws about 23 values, so no table of a run ever reaches the values
// of the next.
quint64 seedOfTable(quint64 seed, int table);

// A check that failed at one table: the run stops at the first.
class TableFailure : public std::runtime_error
{
public:
    TableFailure(int failedTable, qint64 failedHand, const std::string& what)
        : std::runtime_error(what), table(failedTable), hand(failedHand)
    {
    }

    int table;
    // The hand of that table that failed, from 1.
    qint64 hand;
};

// Plays a run: each table in a thread of its own with its own shared state and services, the
// tallies summed up in the order of the tables, so the same plan gives the same figures.
class SimulationRun
{
public:
    explicit SimulationRun(const RunPlan& plan) : plan_(plan) {}

    SimulationRun(const SimulationRun&) = delete;
    SimulationRun& operator=(const SimulationRun&) = delete;

    // Plays every hand of the plan, once; meanwhile `progress` is called on this thread about
    // once a second with the hands played so far. Throws TableFailure when a table's check fails.
    HandStats play(const std::function<void(qint64 handsPlayed)>& progress = {});

private:
    void playTable(int table, HandStats& tally);
    void waitForTables(const std::function<void(qint64)>& progress);

    RunPlan plan_;
    std::atomic<qint64> handsPlayed_{0};
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    std::condition_variable tableDone_;
    int tablesDone_ = 0;
    std::optional<TableFailure> failure_;
};
