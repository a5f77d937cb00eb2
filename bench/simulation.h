#pragma once

#include "bench_dialogs.h"
#include "bench_event_pump.h"
#include "bench_screens.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "hand_stats.h"
#include "seeded_random_source.h"
#include "table/rules/table_driver.h"
#include "table/rules/table_rules.h"

enum class Strategy
{
    // Every hand stood on as dealt.
    Stay,
    // The red buttons of the table's strategy hint, followed as they are shown.
    Hint
};

// One simulated player at a table run by the game's own rules, with the window replaced by
// answers and events that come at once.
class Simulation
{
public:
    // The stake is in whole dollars, within the table's limits.
    Simulation(Strategy strategy, int stake, quint64 seed);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Plays one hand from the stake to the settlement, then checks the shoe.
    HandResult playHand();

private:
    TableButton choose() const;
    bool handOver() const;
    HandOutcome outcomeOf(const HandResult& hand) const;
    void checkTable(const HandResult& hand);

    Strategy strategy_;
    int stake_;
    SharedState shared_;
    BenchDialogs dialogs_;
    BenchEventPump pump_;
    BenchScreens screens_;
    SeededRandomSource random_;
    PlayerSeats seats_{QString()};
    TableRules rules_;
    TableDriver driver_;
    // The deck and shoe last found to hold the 52 cards: while they stay the same, comparing
    // with them is proof enough and costs far less than counting the cards again.
    CardTableArray checkedDeck_;
    OneBasedArray<qint16, kCardCount> checkedShoe_;
};
