#pragma once

#include "core/one_based_array.h"
#include "hand.h"

class Shoe;
class TableRound;
class TableWaits;

// A pair split into two hands, each against a dealer hand of its own, played one after the
// other with a pause between them that a click or a key ends.
class TableSplit
{
public:
    TableSplit(TableRound& round, Shoe& shoe, TableWaits& waits);

    // The table opens: no split, nothing pressed.
    void reset();

    // The Split button: four two-card hands from the deal and four new cards, then hand 1.
    void split();
    // Lays out hand 1 or 2 as the hand on the table.
    void playSplitHand(int hand);
    // The first hand has ended: the pause, then the second hand, for the stake as placed.
    void splitBranchOfEndHand();

    // A mouse-down on the table or a key at the table: ends the pause between the hands.
    void pressTable() { tablePressed_ = true; }
    bool tablePressed() const { return tablePressed_; }
    // Whether the table is waiting for a click or a key between the two hands.
    bool waitingBetweenSplitHands() const { return splitWaits_ > 0; }

    const OneBasedArray<CardPair, 2>& splitPlayerHands() const { return splitPlayerHands_; }
    const OneBasedArray<CardPair, 2>& splitDealerHands() const { return splitDealerHands_; }

private:
    TableRound& round_;
    Shoe& shoe_;
    TableWaits& waits_;
    OneBasedArray<CardPair, 2> splitPlayerHands_;
    OneBasedArray<CardPair, 2> splitDealerHands_;
    // A mouse-down on the table or a key at the table since the pause began.
    bool tablePressed_ = false;
    int splitWaits_ = 0;
};
