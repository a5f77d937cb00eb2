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
    CardCode first = kNoCard;
    CardCode second = kNoCard;
};

// What the table knows about the shoe and the hand under way; made afresh each time the table
// opens.
struct TableState
{
    QString typedKeys;
    bool insured = false;
    // A mouse-down on the table or a key at the table since it was last cleared: the pause
    // between split hands waits for one.
    bool tablePressed = false;
    bool doubled = false;
    OneBasedArray<CardPair, 2> splitPlayerHands;
    OneBasedArray<CardPair, 2> splitDealerHands;
    bool splitMode = false;
    // The stake of the hand under way; 0 between hands.
    Amount bet;
    // The stake as the player placed it, before a double: a split's second hand is played for it.
    Amount placedStake;
    int shoePos = 1;
    CardTableArray deck;
    OneBasedArray<qint16, kCardCount> shoe;
    OneBasedArray<CardCode, kMaxPlayerCards> playerCards;
    OneBasedArray<CardCode, kMaxDealerCards> dealerCards;
    int playerTotal = 0;
    int dealerTotal = 0;
    int playerCardCount = 0;
    int dealerCardCount = 0;
};
