/*
 * Pure functions that judge a hand by totals and card counts and turn the stake into charges and a
 * new balance.
 */
#include "settlement.h"

#include "core/number_rules.h"

Outcome DecideOutcome(int playerTotal, int playerCards, int dealerTotal, int dealerCards)
{
    const bool playerNatural = IsNatural(playerTotal, playerCards);
    const bool dealerNatural = IsNatural(dealerTotal, dealerCards);

    // Losses are tested before wins, so a bust player loses even to a bust dealer: 23 in three
    // cards against 24.
    const bool loss = (playerTotal > 21 && playerCards > 2) ||
                      (playerTotal < dealerTotal && dealerTotal <= 21) ||
                      (playerTotal == 21 && playerCards > 2 && dealerNatural);
    if (loss)
        return Outcome::Loss;
    // The last test lets a natural beat an equal total that the dealer reached without one.
    if (playerTotal > dealerTotal || dealerTotal > 21 || (playerNatural && !dealerNatural))
        return Outcome::Win;
    return Outcome::Push;
}

Amount SettledStake(Amount stake, bool playerNatural)
{
    return playerNatural ? stake.scaled(3, 2) : stake;
}

qint64 InsuranceCharge(Amount stake)
{
    // Integer division drops the odd half: a stake of 15 costs 7.
    return stake.toWhole() / 2;
}

qint64 SurrenderCharge(Amount stake)
{
    return stake.toWholeDividedBy(2);
}

qint32 MoneyAfter(Outcome outcome, qint32 money, Amount stake)
{
    switch (outcome) {
    case Outcome::Win:
        // Saturating holds a huge win at the qint32 limit instead of wrapping to a negative
        // balance.
        return saturateToInt32((Amount::fromWhole(money) + stake).toWhole());
    case Outcome::Loss:
        return saturateToInt32((Amount::fromWhole(money) - stake).toWhole());
    case Outcome::Push:
        break;
    }
    return money;
}
