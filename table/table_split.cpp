// A pair split into two hands, each against a dealer hand of its own, played one after the other.

#include "hand_total.h"
#include "services/event_pump.h"
#include "settlement.h"
#include "table_rules.h"
#include "table_texts.h"

#include <QScopedValueRollback>

using namespace table_texts;

void TableRules::Split()
{
    // A hand that a hit has already bust is lost; splitting must not undo that.
    if (state_.PlayerTotal > 21)
        return;
    state_.SplitMode = true;
    state_.Insured = false;
    state_.SplitPlayerHands[1].First = state_.PlayerCards[1];
    state_.SplitPlayerHands[2].First = state_.PlayerCards[2];
    state_.SplitDealerHands[1].First = state_.DealerCards[1];
    state_.SplitDealerHands[2].First = state_.DealerCards[2];

    // The shoe is readied before each card and once more after the last.
    ReadyNextCard();
    for (CardCode* card :
         {&state_.SplitPlayerHands[1].Second, &state_.SplitPlayerHands[2].Second,
          &state_.SplitDealerHands[1].Second, &state_.SplitDealerHands[2].Second}) {
        *card = CardAtShoePos();
        state_.ShoePos += 1;
        ReadyNextCard();
    }
    PlaySplitHand(1);
}

void TableRules::PlaySplitHand(int hand)
{
    const CardPair player = state_.SplitPlayerHands[hand];
    const CardPair dealer = state_.SplitDealerHands[hand];

    state_.PlayerTotal = 0;
    state_.DealerTotal = 0;
    controls_.BustTimerEnabled = true;
    controls_.PlayerSlots.fill(kNoCard);
    controls_.DealerSlots.fill(kNoCard);
    controls_.HoleCovered = true;

    controls_.PlayerSlots[1] = player.First;
    state_.PlayerTotal = cardPoints(player.First);
    state_.PlayerCards[1] = player.First;
    controls_.PlayerSlots[2] = player.Second;
    state_.PlayerTotal = AddCardToTotal(state_.PlayerTotal, player.Second);
    state_.PlayerCards[2] = player.Second;
    state_.PlayerCardCount = 2;
    // Each hand of a split offers Double at once, without waiting for the 10 ms timer.
    FollowDoubleOffer();
    SetEnabled(TableButton::Split, false);

    controls_.DealerSlots[1] = dealer.First;
    state_.DealerTotal = cardPoints(dealer.First);
    OfferInsurance(dealer.First);
    state_.DealerCards[1] = dealer.First;
    // The covered card never touches the insurance, whatever it is.
    controls_.DealerSlots[2] = dealer.Second;
    state_.DealerTotal = AddCardToTotal(state_.DealerTotal, dealer.Second);
    state_.DealerCards[2] = dealer.Second;
    state_.DealerCardCount = 2;

    if (hand == 2)
        state_.SplitMode = false;
}

void TableRules::SplitBranchOfEndHand()
{
    // The second hand is played for the stake as placed, whatever became of the first.
    SetBet(state_.PlacedStake);
    controls_.BustTimerEnabled = false;
    DisableActions();

    state_.TablePressed = false;
    {
        const QScopedValueRollback counting(splitWaits_, splitWaits_ + 1);
        Changed();
        services_.pump.waitUntil([this] { return state_.TablePressed; });
    }
    pollTimers();

    controls_.ShownStake = state_.Bet;
    state_.PlayerTotal = 0;
    state_.DealerTotal = 0;
    controls_.OutcomeLabel.clear();
    controls_.BustTimerEnabled = true;
    // Double comes on as the second hand is laid out; Split stays off.
    SetEnabled(TableButton::Stay, true);
    SetEnabled(TableButton::Hit, true);
    SetEnabled(TableButton::Surrender, true);
    PlaySplitHand(2);
}
