/*
 * Decides who won a hand from totals and card counts, and works out the money that moves for it.
 */
#include "settlement.h"

#include "core/number_rules.h"

Outcome decideOutcome(int playerTotal, int playerCards, int dealerTotal, int dealerCards)
{
    const bool playerNatural = isNatural(playerTotal, playerCards);
    const bool dealerNatural = isNatural(dealerTotal, dealerCards);

    // Tested before the win: 24 in three cards against a dealer's 26 must stop here, as the win
    // test accepts any dealer bust.
    const bool loss = (playerTotal > 21 && playerCards > 2) ||
                      (playerTotal < dealerTotal && dealerTotal <= 21) ||
                      (playerTotal == 21 && playerCards > 2 && dealerNatural);
    if (loss)
        return Outcome::Loss;
    if (playerTotal > dealerTotal || dealerTotal > 21 || (playerNatural && !dealerNatural))
        return Outcome::Win;
    return Outcome::Push;
}

Amount settledStake(Amount stake, bool playerNatural)
{
    return playerNatural ? stake.scaled(3, 2) : stake;
}

qint64 insuranceCharge(Amount stake)
{
    return stake.toWhole() / 2;
}

qint64 surrenderCharge(Amount stake)
{
    // Rounds once, after halving: a stake of 27 gives 13.5 and so 14, where insuranceCharge()
    // gives 13.
    return stake.toWholeDividedBy(2);
}

qint32 moneyAfter(Outcome outcome, qint32 money, Amount stake)
{
    switch (outcome) {
    case Outcome::Win:
        return saturateToInt32((Amount::fromWhole(money) + stake).toWhole());
    case Outcome::Loss:
        return saturateToInt32((Amount::fromWhole(money) - stake).toWhole());
    case Outcome::Push:
        break;
    }
    return money;
}
