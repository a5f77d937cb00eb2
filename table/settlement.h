#pragma once

enum class Outcome
{
    Loss,
    Win,
    Push
};

// The outcome of a hand from the player's and the dealer's totals and card counts. A bust loses
// even against a bust dealer; a natural (21 in two cards) beats any 21 but a natural.
Outcome DecideOutcome(int playerTotal, int playerCards, int dealerTotal, int dealerCards);
