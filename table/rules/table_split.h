#pragma once

#include "core/one_based_array.h"
#include "hand_in_play.h"

class Shoe;
class TableRound;
class TableWaits;

// A pair split into two hands, each against a dealer hand of its own, played one after the
// other for the stake of the deal. Between them the table pauses until a click or a key.
class TableSplit
{
public:
    TableSplit(TableRound& round, Shoe& shoe, TableWaits& waits);

    // The table opens: no split, nothing pressed.
    void reset();
    // A new hand is dealt: the split of an earlier one is over.
    void forget() { handOnTable_ = 0; }

    // The Split button: two hands from the deal, four new cards, then hand 1 on the table.
    void split();
    // The first hand has ended: the table pauses, its cards and outcome still shown, until a
    // click or a key.
    void pause();
    // The pause is over: the second hand on the table.
    void playSecondHand();

    // From the Split button until the second hand is laid out: the first hand, and the pause.
    bool secondHandDue() const { return handOnTable_ == 1; }
    // The second hand is on the table, or was the last one played.
    bool secondHandPlayed() const { return handOnTable_ == 2; }
    // The table waits for a click or a key between the two hands.
    bool pausing() const { return pausing_; }
    // Hand 1 or 2: as dealt until it is played, as it ended once it has been.
    const HandInPlay& hand(int number) const { return hands_[number]; }

    // A mouse-down on the table or a key at the table: ends the pause between the hands.
    void pressTable() { tablePressed_ = true; }
    bool tablePressed() const { return tablePressed_; }

private:
    TableRound& round_;
    Shoe& shoe_;
    TableWaits& waits_;
    OneBasedArray<HandInPlay, 2> hands_;
    // 0 while no hand of a split has been laid out since the deal, else the hand on the table.
    int handOnTable_ = 0;
    bool pausing_ = false;
    // A mouse-down on the table or a key at the table since the pause began.
    bool tablePressed_ = false;
};
