#include "settlement.h"

Outcome DecideOutcome(int playerTotal, int playerCards, int dealerTotal, int dealerCards)
{
    const bool playerNatural = playerCards == 2 && playerTotal == 21;
    const bool dealerNatural = dealerCards == 2 && dealerTotal == 21;

    const bool loss = (playerTotal > 21 && playerCards > 2) ||
                      (playerTotal < dealerTotal && dealerTotal <= 21) ||
                      (playerTotal == 21 && playerCards > 2 && dealerNatural);
    if (loss)
        return Outcome::Loss;
    if (playerTotal > dealerTotal || dealerTotal > 21 || (playerNatural && !dealerNatural))
        return Outcome::Win;
    return Outcome::Push;
}
