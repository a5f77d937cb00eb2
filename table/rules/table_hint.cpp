/*
 * Copies the hand and the enabled buttons into a HintInput and paints adviseHint's answer as red
 * flags, leaving the Leave button alone.
 */
#include "strategy_hint.h"
#include "table_rules.h"

void TableRules::showHint()
{
    // The chart reads the buttons as they stand at this moment.
    HintInput input;
    input.playerTotal = state_.playerTotal;
    input.firstCard = state_.playerCards[1];
    input.secondCard = state_.playerCards[2];
    // Card places count from 1; the dealer's second card is not passed on.
    input.dealerUpCard = state_.dealerCards[1];
    input.surrenderEnabled = isEnabled(TableButton::Surrender);
    input.doubleEnabled = isEnabled(TableButton::Double);
    input.splitEnabled = isEnabled(TableButton::Split);
    const HintAdvice advice = adviseHint(input);

    controls_.button(TableButton::Hit).red = advice.hit;
    // Each flag is written even when false, so no red from an earlier hint stays.
    controls_.button(TableButton::Stay).red = false;
    controls_.button(TableButton::Surrender).red = advice.surrender;
    controls_.button(TableButton::Double).red = advice.doubleDown;
    controls_.button(TableButton::Split).red = advice.split;
}
