#pragma once

#include "core/amount.h"

#include <QtGlobal>

enum class Outcome
{
    Loss,
    Win,
    Push
};

// Two cards that make 21. A split hand of two cards counts too.
constexpr bool isNatural(int total, int cards)
{
    return cards == 2 && total == 21;
}

// The outcome of a hand from the player's and the dealer's totals and card counts. A bust loses
// even against a bust dealer; a natural (21 in two cards) beats any 21 but a natural.
Outcome decideOutcome(int playerTotal, int playerCards, int dealerTotal, int dealerCards);

// The money rules of a hand. The stake is not taken when it is placed: it moves when the hand is
// settled or surrendered.

// The stake a hand is settled for. A natural pays 3:2, so its stake counts half as much again:
// a natural is only ever settled from Stay, since a double or a hit gives a third card.
Amount settledStake(Amount stake, bool playerNatural);
// The insurance costs half the stake in whole dollars: the stake rounded half to even, then
// halved with the remainder dropped. It is charged on the stake the hand is settled for, raised
// for a natural or doubled.
qint64 insuranceCharge(Amount stake);
// Surrender costs half the stake, rounded half to even.
qint64 surrenderCharge(Amount stake);
// The money after a hand won or lost: the stake added or taken exactly, then rounded half to
// even to whole dollars. A push moves nothing.
qint32 moneyAfter(Outcome outcome, qint32 money, Amount stake);
