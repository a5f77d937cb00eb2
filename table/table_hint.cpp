/*
 * Gathers the hand and the button states, asks AdviseHint and reddens the advised buttons. With
 * hints on, PlayerDraw runs it after each card, and DealHand again once the dealer's up card is
 * known.
 */
#include "strategy_hint.h"
#include "table_rules.h"

void TableRules::ShowHint()
{
    // The chart reads the buttons as they stand at this moment.
    HintInput input;
    input.playerTotal = state_.PlayerTotal;
    input.firstCard = state_.PlayerCards[1];
    input.secondCard = state_.PlayerCards[2];
    input.dealerUpCard = state_.DealerCards[1];
    input.surrenderEnabled = IsEnabled(TableButton::Surrender);
    input.doubleEnabled = IsEnabled(TableButton::Double);
    input.splitEnabled = IsEnabled(TableButton::Split);
    const HintAdvice advice = AdviseHint(input);

    controls_.button(TableButton::Hit).red = advice.hit;
    // The chart has no advice to stay: 10 and 7 against a 10 redden nothing.
    controls_.button(TableButton::Stay).red = false;
    controls_.button(TableButton::Surrender).red = advice.surrender;
    controls_.button(TableButton::Double).red = advice.doubleDown;
    controls_.button(TableButton::Split).red = advice.split;
}
