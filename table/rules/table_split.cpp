#include "table_split.h"

#include "shoe.h"
#include "table_round.h"
#include "table_waits.h"

#include <QScopedValueRollback>

TableSplit::TableSplit(TableRound& round, Shoe& shoe, TableWaits& waits)
    : round_(round), shoe_(shoe), waits_(waits)
{
}

void TableSplit::reset()
{
    splitPlayerHands_.fill(CardPair());
    splitDealerHands_.fill(CardPair());
    tablePressed_ = false;
}

void TableSplit::split()
{
    // A hand that a hit has already bust is lost; splitting must not undo that.
    if (round_.player().total() > 21)
        return;
    round_.setSplitMode(true);
    round_.dropInsurance();
    splitPlayerHands_[1].first = round_.player().card(1);
    splitPlayerHands_[2].first = round_.player().card(2);
    splitDealerHands_[1].first = round_.dealer().card(1);
    splitDealerHands_[2].first = round_.dealer().card(2);

    // The shoe is readied before each card and once more after the last.
    shoe_.readyNextCard();
    for (CardCode* card : {&splitPlayerHands_[1].second, &splitPlayerHands_[2].second,
                           &splitDealerHands_[1].second, &splitDealerHands_[2].second}) {
        *card = shoe_.takeCard();
        shoe_.readyNextCard();
    }
    playSplitHand(1);
}

void TableSplit::playSplitHand(int hand)
{
    round_.layOutSplitHand(splitPlayerHands_[hand], splitDealerHands_[hand]);
    if (hand == 2)
        round_.setSplitMode(false);
}

void TableSplit::splitBranchOfEndHand()
{
    // The second hand is played for the stake as placed, whatever became of the first.
    round_.restorePlacedStake();
    round_.closeHand();

    tablePressed_ = false;
    {
        const QScopedValueRollback counting(splitWaits_, splitWaits_ + 1);
        waits_.waitUntil([this] { return tablePressed_; });
    }
    round_.readySecondSplitHand();
    playSplitHand(2);
}
