#pragma once

#include "core/amount.h"
#include "core/card.h"
#include "core/one_based_array.h"

#include <QString>

// A player holding eight cards may not hit again, so eight places are the longest player hand.
constexpr int kMaxPlayerCards = 8;
// The dealer draws only below 17 and every card after the first adds at least 1, so no dealer
// hand passes 17 cards, even when a reshuffle in mid-hand deals the same aces again.
constexpr int kMaxDealerCards = 17;
// Card images on each row of the table.
constexpr int kCardSlots = 8;
constexpr int kLastShoePos = 52;

struct CardPair
{
    CardCode First = kNoCard;
    CardCode Second = kNoCard;
};

// What the table knows about the shoe and the hand under way; made afresh each time the table
// opens.
struct TableState
{
    QString TypedKeys;
    bool Insured = false;
    // A mouse-down on the table or a key at the table since it was last cleared: the pause
    // between split hands waits for one.
    bool TablePressed = false;
    bool Doubled = false;
    OneBasedArray<CardPair, 2> SplitPlayerHands;
    OneBasedArray<CardPair, 2> SplitDealerHands;
    bool SplitMode = false;
    // The stake of the hand under way; 0 between hands.
    Amount Bet;
    // The stake as the player placed it, before a double: a split's second hand is played for it.
    Amount PlacedStake;
    int ShoePos = 1;
    CardTableArray Deck;
    OneBasedArray<qint16, kCardCount> Shoe;
    OneBasedArray<CardCode, kMaxPlayerCards> PlayerCards;
    OneBasedArray<CardCode, kMaxDealerCards> DealerCards;
    int PlayerTotal = 0;
    int DealerTotal = 0;
    int PlayerCardCount = 0;
    int DealerCardCount = 0;
};
