// A pair split into two hands, each against a dealer hand of its own, played one after the other.

#include "hand_total.h"
#include "services/event_pump.h"
#include "settlement.h"
#include "table_rules.h"
#include "table_texts.h"

#include <QScopedValueRollback>

using namespace table_texts;

void TableRules::split()
{
    // A hand that a hit has already bust is lost; splitting must not undo that.
    if (state_.playerTotal > 21)
        return;
    state_.splitMode = true;
    state_.insured = false;
    state_.splitPlayerHands[1].first = state_.playerCards[1];
    state_.splitPlayerHands[2].first = state_.playerCards[2];
    state_.splitDealerHands[1].first = state_.dealerCards[1];
    state_.splitDealerHands[2].first = state_.dealerCards[2];

    // The shoe is readied before each card and once more after the last.
    readyNextCard();
    for (CardCode* card :
         {&state_.splitPlayerHands[1].second, &state_.splitPlayerHands[2].second,
          &state_.splitDealerHands[1].second, &state_.splitDealerHands[2].second}) {
        *card = cardAtShoePos();
        state_.shoePos += 1;
        readyNextCard();
    }
    playSplitHand(1);
}

void TableRules::playSplitHand(int hand)
{
    const CardPair player = state_.splitPlayerHands[hand];
    const CardPair dealer = state_.splitDealerHands[hand];

    state_.playerTotal = 0;
    state_.dealerTotal = 0;
    controls_.bustTimerEnabled = true;
    controls_.playerSlots.fill(kNoCard);
    controls_.dealerSlots.fill(kNoCard);
    controls_.holeCovered = true;

    controls_.playerSlots[1] = player.first;
    state_.playerTotal = cardPoints(player.first);
    state_.playerCards[1] = player.first;
    controls_.playerSlots[2] = player.second;
    state_.playerTotal = addCardToTotal(state_.playerTotal, player.second);
    state_.playerCards[2] = player.second;
    state_.playerCardCount = 2;
    // Each hand of a split offers Double at once, without waiting for the 10 ms timer.
    followDoubleOffer();
    setEnabled(TableButton::Split, false);

    controls_.dealerSlots[1] = dealer.first;
    state_.dealerTotal = cardPoints(dealer.first);
    // Each hand is insured against its own dealer hand only: one without an ace leaves it
    // uninsured, whatever the other hand's answer was.
    state_.insured = false;
    offerInsurance(dealer.first);
    state_.dealerCards[1] = dealer.first;
    // The covered card never touches the insurance, whatever it is.
    controls_.dealerSlots[2] = dealer.second;
    state_.dealerTotal = addCardToTotal(state_.dealerTotal, dealer.second);
    state_.dealerCards[2] = dealer.second;
    state_.dealerCardCount = 2;

    if (hand == 2)
        state_.splitMode = false;
}

void TableRules::splitBranchOfEndHand()
{
    // The second hand is played for the stake as placed, whatever became of the first.
    setBet(state_.placedStake);
    controls_.bustTimerEnabled = false;
    disableActions();

    state_.tablePressed = false;
    {
        const QScopedValueRollback counting(splitWaits_, splitWaits_ + 1);
        changed();
        services_.pump.waitUntil([this] { return state_.tablePressed; });
    }
    pollTimers();

    controls_.shownStake = state_.bet;
    state_.playerTotal = 0;
    state_.dealerTotal = 0;
    controls_.outcomeLabel.clear();
    controls_.bustTimerEnabled = true;
    // Double comes on as the second hand is laid out; Split stays off.
    setEnabled(TableButton::Stay, true);
    setEnabled(TableButton::Hit, true);
    setEnabled(TableButton::Surrender, true);
    playSplitHand(2);
}
