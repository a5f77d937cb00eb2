// Betting, the deal, the player's actions, the dealer's play and the settlement of a hand.

#include "core/number_rules.h"
#include "settlement.h"
#include "table_layout.h"
#include "table_limits.h"
#include "table_rules.h"
#include "table_texts.h"

using namespace table_texts;

namespace {

bool InBettingArea(int x, int y)
{
    using namespace table_layout;
    return x >= kBetAreaLeft && x <= kBetAreaLeft + kBetAreaWidth && y >= kBetAreaTop &&
           y <= kBetAreaTop + kBetAreaHeight;
}

} // namespace

void TableRules::mouseDown(int x, int y)
{
    state_.TablePressed = true;
    if (!InBettingArea(x, y) || phase() != HandPhase::BetweenHands)
        return;
    PlaceBet();
}

void TableRules::PlaceBet()
{
    controls_.OutcomeLabel.clear();
    state_.Insured = false;
    const QString answer = Ask(kBetPrompt, kBetTitle);
    const std::optional<Amount> stake = parseAmount(answer, format_);
    if (stake && *stake >= Amount::fromWhole(kMinimumStake) &&
        *stake <= Amount::fromWhole(kMaximumStake) &&
        *stake <= Amount::fromWhole(services_.shared.playerMoney)) {
        state_.PlacedStake = *stake;
        SetBet(*stake);
        controls_.ShownStake = *stake;
        StartRound();
        return;
    }
    // Every refused entry, whatever the reason, costs the same fine.
    ShowMessage(kFineMessage, QString());
    SetBet(Amount());
    ChangeMoneyBy(-kFineDollars);
    EndHand();
}

void TableRules::StartRound()
{
    state_.PlayerCardCount = 0;
    state_.DealerCardCount = 0;
    state_.PlayerTotal = 0;
    state_.DealerTotal = 0;
    state_.Doubled = false;
    controls_.DealerSlots.fill(kNoCard);
    controls_.PlayerSlots.fill(kNoCard);
    DealHand();
}

void TableRules::DealHand()
{
    state_.PlayerCards.fill(kNoCard);
    state_.DealerCards.fill(kNoCard);
    controls_.BustTimerEnabled = true;
    SetEnabled(TableButton::Surrender, true);
    state_.PlayerTotal = 0;
    state_.DealerTotal = 0;
    SetEnabled(TableButton::Stay, false);
    SetEnabled(TableButton::Hit, false);
    SetEnabled(TableButton::Split, false);
    // Off with Hit, until the buttons timer finds the two cards dealt.
    FollowDoubleOffer();
    PlayerDraw(1);
    PlayerDraw(2);
    SetEnabled(TableButton::Split,
               cardRank(state_.PlayerCards[1]) == cardRank(state_.PlayerCards[2]));
    SetEnabled(TableButton::Hit, true);
    SetEnabled(TableButton::Stay, true);
    DealerDraw(1);
    DealerDraw(2);
    if (services_.shared.hintEnabled)
        ShowHint();
    controls_.HoleCovered = true;
}

void TableRules::Hit()
{
    // Eight cards fill the player's row; no ninth is dealt.
    if (state_.PlayerCardCount >= kMaxPlayerCards)
        return;
    // Double and Surrender are offered on two cards only: they go before the hit's card comes.
    SetEnabled(TableButton::Double, false);
    SetEnabled(TableButton::Surrender, false);
    PlayerDraw(state_.PlayerCardCount + 1);
}

void TableRules::Stay()
{
    DealerPlay();
}

void TableRules::Double()
{
    if (state_.PlayerCardCount >= kMaxPlayerCards)
        return;
    controls_.HoleCovered = false;
    PlayerDraw(state_.PlayerCardCount + 1);
    SetBet(state_.Bet.scaled(2, 1));
    controls_.ShownStake = state_.Bet;
    state_.Doubled = true;
    DealerPlay();
}

void TableRules::Surrender()
{
    controls_.OutcomeLabel = kSurrendered;
    controls_.HoleCovered = false;
    ChangeMoneyBy(-SurrenderCharge(state_.Bet));
    // In a split the pause between the hands stakes the second hand afresh.
    SetBet(Amount());
    EndHand();
}

void TableRules::DealerPlay()
{
    controls_.HoleCovered = false;
    // Against a player's natural the dealer never draws.
    if (!IsNatural(state_.PlayerTotal, state_.PlayerCardCount)) {
        while (state_.DealerTotal < 17)
            DealerDraw(state_.DealerCardCount + 1);
    }
    Settle();
}

void TableRules::Settle()
{
    SharedState& shared = services_.shared;
    const int dealerTotal = state_.DealerTotal;
    const Amount stake =
        SettledStake(state_.Bet, IsNatural(state_.PlayerTotal, state_.PlayerCardCount));

    // The insurance is charged whenever the dealer ends on anything but 21, whatever the
    // outcome.
    if (state_.Insured && dealerTotal != 21)
        ChangeMoneyBy(-InsuranceCharge(stake));

    const Outcome outcome = DecideOutcome(state_.PlayerTotal, state_.PlayerCardCount, dealerTotal,
                                          state_.DealerCardCount);
    if (state_.Insured && dealerTotal == 21 && outcome == Outcome::Loss) {
        controls_.OutcomeLabel = kInsured;
        controls_.HoleCovered = false;
        EndHand();
        return;
    }
    if (outcome == Outcome::Push) {
        controls_.OutcomeLabel = kPush;
        EndHand();
        return;
    }
    shared.playerMoney = MoneyAfter(outcome, shared.playerMoney, stake);
    if (outcome == Outcome::Win) {
        controls_.OutcomeLabel = kWin;
        shared.gamesWon = wonCount(shared.gamesWon) + 1;
    } else {
        controls_.OutcomeLabel = kLoss;
        shared.gamesLost = saturateToInt32(qint64(shared.gamesLost) + 1);
    }
    SetBet(Amount());
    controls_.HoleCovered = false;
    EndHand();
}

void TableRules::EndHand()
{
    if (state_.SplitMode) {
        SplitBranchOfEndHand();
        return;
    }
    controls_.BustTimerEnabled = false;
    DisableActions();
    if (services_.shared.playerMoney <= 0)
        Leave();
    SetBet(Amount());
}
