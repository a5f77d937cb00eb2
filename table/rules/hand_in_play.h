#pragma once

#include "card_places.h"
#include "core/amount.h"
#include "hand.h"

// Where a hand stands: not dealt yet, in play, or how it ended.
enum class HandEnd
{
    NotDealt,
    InPlay,
    Won,
    Lost,
    Pushed,
    // Lost to a dealer's 21, and the insurance paid for it.
    Insured,
    Surrendered
};

// One hand in play: the player's cards against the dealer's, the stake they are played for,
// whether it was doubled and insured, and how it ended. A round plays one at a time; a split
// holds two.
struct HandInPlay
{
    Hand<kMaxPlayerCards> player;
    Hand<kMaxDealerCards> dealer;
    // Doubled by a double; a natural is paid on half as much again when it is settled.
    Amount stake;
    bool doubled = false;
    bool insured = false;
    HandEnd end = HandEnd::NotDealt;

    bool inPlay() const { return end == HandEnd::InPlay; }
};
