// Betting, the deal, the player's actions, the dealer's play and the settlement of a hand.

#include "core/number_rules.h"
#include "settlement.h"
#include "table_layout.h"
#include "table_limits.h"
#include "table_rules.h"
#include "table_texts.h"

using namespace table_texts;

namespace {

bool inBettingArea(int x, int y)
{
    using namespace table_layout;
    return x >= kBetAreaLeft && x <= kBetAreaLeft + kBetAreaWidth && y >= kBetAreaTop &&
           y <= kBetAreaTop + kBetAreaHeight;
}

} // namespace

void TableRules::mouseDown(int x, int y)
{
    state_.tablePressed = true;
    if (!inBettingArea(x, y) || phase() != HandPhase::BetweenHands)
        return;
    placeBet();
}

void TableRules::placeBet()
{
    controls_.outcomeLabel.clear();
    state_.insured = false;
    const QString answer = ask(kBetPrompt, kBetTitle);
    const std::optional<Amount> stake = parseAmount(answer, format_);
    if (stake && *stake >= Amount::fromWhole(kMinimumStake) &&
        *stake <= Amount::fromWhole(kMaximumStake) &&
        *stake <= Amount::fromWhole(services_.shared.playerMoney)) {
        state_.placedStake = *stake;
        setBet(*stake);
        controls_.shownStake = *stake;
        startRound();
        return;
    }
    // Every refused entry, whatever the reason, costs the same fine.
    showMessage(kFineMessage, QString());
    setBet(Amount());
    changeMoneyBy(-kFineDollars);
    endHand();
}

void TableRules::startRound()
{
    state_.playerCardCount = 0;
    state_.dealerCardCount = 0;
    state_.playerTotal = 0;
    state_.dealerTotal = 0;
    state_.doubled = false;
    controls_.dealerSlots.fill(kNoCard);
    controls_.playerSlots.fill(kNoCard);
    dealHand();
}

void TableRules::dealHand()
{
    state_.playerCards.fill(kNoCard);
    state_.dealerCards.fill(kNoCard);
    controls_.bustTimerEnabled = true;
    setEnabled(TableButton::Surrender, true);
    state_.playerTotal = 0;
    state_.dealerTotal = 0;
    setEnabled(TableButton::Stay, false);
    setEnabled(TableButton::Hit, false);
    setEnabled(TableButton::Split, false);
    // Off with Hit, until the buttons timer finds the two cards dealt.
    followDoubleOffer();
    playerDraw(1);
    playerDraw(2);
    setEnabled(TableButton::Split,
               cardRank(state_.playerCards[1]) == cardRank(state_.playerCards[2]));
    setEnabled(TableButton::Hit, true);
    setEnabled(TableButton::Stay, true);
    dealerDraw(1);
    dealerDraw(2);
    if (services_.shared.hintEnabled)
        showHint();
    controls_.holeCovered = true;
}

void TableRules::hit()
{
    // Eight cards fill the player's row; no ninth is dealt.
    if (state_.playerCardCount >= kMaxPlayerCards)
        return;
    // Double and Surrender are offered on two cards only: they go before the hit's card comes.
    setEnabled(TableButton::Double, false);
    setEnabled(TableButton::Surrender, false);
    playerDraw(state_.playerCardCount + 1);
}

void TableRules::stay()
{
    dealerPlay();
}

void TableRules::doubleDown()
{
    if (state_.playerCardCount >= kMaxPlayerCards)
        return;
    controls_.holeCovered = false;
    playerDraw(state_.playerCardCount + 1);
    setBet(state_.bet.scaled(2, 1));
    controls_.shownStake = state_.bet;
    state_.doubled = true;
    dealerPlay();
}

void TableRules::surrender()
{
    controls_.outcomeLabel = kSurrendered;
    controls_.holeCovered = false;
    changeMoneyBy(-surrenderCharge(state_.bet));
    // In a split the pause between the hands stakes the second hand afresh.
    setBet(Amount());
    endHand();
}

void TableRules::dealerPlay()
{
    controls_.holeCovered = false;
    // Against a player's natural the dealer never draws.
    if (!isNatural(state_.playerTotal, state_.playerCardCount)) {
        while (state_.dealerTotal < 17)
            dealerDraw(state_.dealerCardCount + 1);
    }
    settle();
}

void TableRules::settle()
{
    SharedState& shared = services_.shared;
    const int dealerTotal = state_.dealerTotal;
    const Amount stake =
        settledStake(state_.bet, isNatural(state_.playerTotal, state_.playerCardCount));

    // The insurance is charged whenever the dealer ends on anything but 21, whatever the
    // outcome.
    if (state_.insured && dealerTotal != 21)
        changeMoneyBy(-insuranceCharge(stake));

    const Outcome outcome = decideOutcome(state_.playerTotal, state_.playerCardCount, dealerTotal,
                                          state_.dealerCardCount);
    if (state_.insured && dealerTotal == 21 && outcome == Outcome::Loss) {
        controls_.outcomeLabel = kInsured;
        controls_.holeCovered = false;
        endHand();
        return;
    }
    if (outcome == Outcome::Push) {
        controls_.outcomeLabel = kPush;
        endHand();
        return;
    }
    shared.playerMoney = moneyAfter(outcome, shared.playerMoney, stake);
    if (outcome == Outcome::Win) {
        controls_.outcomeLabel = kWin;
        shared.gamesWon = wonCount(shared.gamesWon) + 1;
    } else {
        controls_.outcomeLabel = kLoss;
        shared.gamesLost = saturateToInt32(qint64(shared.gamesLost) + 1);
    }
    setBet(Amount());
    controls_.holeCovered = false;
    endHand();
}

void TableRules::endHand()
{
    if (state_.splitMode) {
        splitBranchOfEndHand();
        return;
    }
    controls_.bustTimerEnabled = false;
    disableActions();
    if (services_.shared.playerMoney <= 0)
        leave();
    setBet(Amount());
}
