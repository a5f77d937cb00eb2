#include "table_split.h"

#include "shoe.h"
#include "table_round.h"
#include "table_waits.h"

TableSplit::TableSplit(TableRound& round, Shoe& shoe, TableWaits& waits)
    : round_(round), shoe_(shoe), waits_(waits)
{
}

void TableSplit::reset()
{
    hands_.fill(HandInPlay());
    handOnTable_ = 0;
    pausing_ = false;
    tablePressed_ = false;
}

void TableSplit::split()
{
    const HandInPlay& dealt = round_.hand();
    // A hand that a hit has already bust is lost; splitting must not undo that.
    if (dealt.player.total() > 21)
        return;
    handOnTable_ = 1;
    round_.dropInsurance();
    // Player hand 1 keeps the first card, hand 2 the second; so do the dealer's.
    for (int n = 1; n <= 2; ++n) {
        hands_[n] = HandInPlay();
        hands_[n].stake = dealt.stake;
        hands_[n].end = HandEnd::InPlay;
        hands_[n].player.layOutFirst(dealt.player.card(n));
        hands_[n].dealer.layOutFirst(dealt.dealer.card(n));
    }

    // The shoe is readied before each card and once more after the last.
    shoe_.readyNextCard();
    for (auto* side : {&hands_[1].player, &hands_[2].player}) {
        side->layOutSecond(shoe_.takeCard());
        shoe_.readyNextCard();
    }
    for (auto* side : {&hands_[1].dealer, &hands_[2].dealer}) {
        side->layOutSecond(shoe_.takeCard());
        shoe_.readyNextCard();
    }
    round_.playSplitHand(hands_[1]);
}

void TableSplit::pause()
{
    hands_[1] = round_.hand();
    tablePressed_ = false;
    pausing_ = true;
}

void TableSplit::playSecondHand()
{
    // The timers show the pause as it ends, the second hand's stake standing.
    waits_.resume();
    pausing_ = false;
    round_.readySecondSplitHand(hands_[2]);
    round_.playSplitHand(hands_[2]);
    handOnTable_ = 2;
}
