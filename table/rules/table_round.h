#pragma once

#include "core/amount.h"
#include "core/number_rules.h"
#include "hand.h"

class Shoe;
class TableSwitches;
class TableWaits;
struct SharedState;
struct TableControls;

// One round at the table, from the stake to the settlement: the stake, the insurance, the two
// hands on the table and the player's actions on them. The table ends the hand once a round's
// procedure has settled or given it up.
class TableRound
{
public:
    TableRound(SharedState& shared, const NumberFormat& format, TableWaits& waits, Shoe& shoe,
               TableSwitches& switches, TableControls& controls);

    // The table opens: no stake stands and no card is dealt.
    void reset();

    // Asks for the stake: a stake within the limits and the money is dealt. Returns false when
    // the entry was refused and fined; the table then ends the hand.
    bool placeBet();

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
    void clearStake() { setBet(Amount()); }

    // A dealer hand decides its own insurance: the player is asked when its first card is an
    // ace, and it is uninsured otherwise.
    void decideInsurance(CardCode firstDealerCard);
    void dropInsurance() { insured_ = false; }

    // The split's share of the round: its mode, the hands laid out and the second hand's stake.
    void setSplitMode(bool split) { splitMode_ = split; }
    void layOutSplitHand(const CardPair& player, const CardPair& dealer);
    void restorePlacedStake() { setBet(placedStake_); }
    void readySecondSplitHand();

    // Double is offered on the first two cards of a hand that the player may still hit. Its
    // button follows that whenever it changes, on the buttons timer's every tick too; only a hit
    // takes the offer away before its card comes, until the next tick finds it due again (the
    // card may wait for a cut meanwhile).
    void followDoubleOffer();

    // No stake stands and no split is under way: a click in the betting area starts a hand.
    bool betweenHands() const { return bet_.isZero() && !splitMode_; }
    const Amount& bet() const { return bet_; }
    bool insured() const { return insured_; }
    bool doubled() const { return doubled_; }
    bool splitMode() const { return splitMode_; }
    bool holeCovered() const { return holeCovered_; }
    const Hand<kMaxPlayerCards>& player() const { return player_; }
    const Hand<kMaxDealerCards>& dealer() const { return dealer_; }

private:
    void startRound();
    void dealHand();
    void playerDraw(int slot);
    void dealerDraw(int slot);
    void dealerPlay();
    void showHint();
    void disableActions();
    void setBet(Amount bet);
    void coverHole(bool covered);
    void changeMoneyBy(qint64 dollars);

    SharedState& shared_;
    const NumberFormat& format_;
    TableWaits& waits_;
    Shoe& shoe_;
    TableSwitches& switches_;
    TableControls& controls_;

    // The stake of the hand under way; 0 between hands.
    Amount bet_;
    // The stake as the player placed it, before a double: a split's second hand is played for it.
    Amount placedStake_;
    bool doubled_ = false;
    bool insured_ = false;
    bool splitMode_ = false;
    // The card back lies over the dealer's second card.
    bool holeCovered_ = false;
    Hand<kMaxPlayerCards> player_;
    Hand<kMaxDealerCards> dealer_;
};
