#pragma once

#include "core/amount.h"
#include "core/number_rules.h"
#include "hand_in_play.h"

class Shoe;
class TableSwitches;
class TableWaits;
struct SharedState;
struct TableControls;

// One hand at a time on the table, from its stake to its settlement: the hand in play and the
// player's actions on it. The table ends the hand once a round's procedure has settled or given
// it up.
class TableRound
{
public:
    TableRound(SharedState& shared, const NumberFormat& format, TableWaits& waits, Shoe& shoe,
               TableSwitches& switches, TableControls& controls);

    // The table opens: no hand is dealt.
    void reset();

    // Asks for the stake. A stake within the limits and the money is returned for the table to
    // deal; any other entry is fined, and 0 is returned.
    Amount askStake();
    // Clears the table and deals a hand for the stake.
    void deal(Amount stake);

    // The player's actions. Stay and Surrender always end the hand; Double does unless the row
    // is full; Hit never does: a bust is settled by the bust check.
    void hit();
    void stay();
    bool doubleDown();
    void surrender();
    // Settles the hand: the insurance, the outcome and its money, then the table ends the hand.
    void settle();
    // The first steps of ending a hand: the bust check stops and the actions go off.
    void closeHand();

    // The hand on the table is a split's: the insurance of the deal goes.
    void dropInsurance() { hand_.insured = false; }
    // Lays a hand of a split out on the table, over the rows as they lie: only the first two
    // places of each row change, the later ones keep their cards beyond the count.
    void playSplitHand(const HandInPlay& next);
    // The second hand of a split is about to be laid out: its stake shows, the outcome goes and
    // the actions come back.
    void readySecondSplitHand(const HandInPlay& second);

    // Double is offered on the first two cards of a hand that the player may still hit. Its
    // button follows that whenever it changes, on the buttons timer's every tick too; only a hit
    // takes the offer away before its card comes, until the next tick finds it due again (the
    // card may wait for a cut meanwhile).
    void followDoubleOffer();

    // No hand is in play.
    bool betweenHands() const { return !hand_.inPlay(); }
    // The stake of the hand in play; 0 once it has ended.
    Amount standingStake() const { return hand_.inPlay() ? hand_.stake : Amount(); }
    const HandInPlay& hand() const { return hand_; }
    const Hand<kMaxPlayerCards>& player() const { return hand_.player; }
    const Hand<kMaxDealerCards>& dealer() const { return hand_.dealer; }
    bool holeCovered() const { return holeCovered_; }

private:
    void dealHand();
    void playerDraw(int slot);
    void dealerDraw(int slot);
    void dealerPlay();
    void decideInsurance(CardCode firstDealerCard);
    void end(HandEnd end, const QString& outcome);
    void showHint();
    void disableActions();
    void coverHole(bool covered);
    void changeMoneyBy(qint64 dollars);

    SharedState& shared_;
    const NumberFormat& format_;
    TableWaits& waits_;
    Shoe& shoe_;
    TableSwitches& switches_;
    TableControls& controls_;

    // The hand on the table; once it has ended, it stays there until the next is dealt.
    HandInPlay hand_;
    // The card back lies over the dealer's second card.
    bool holeCovered_ = false;
};
