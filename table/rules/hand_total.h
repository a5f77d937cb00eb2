#pragma once

#include "core/card.h"
#include "core/one_based_array.h"

// A card added to a hand total: an ace counts 11 unless that would pass 21, then 1.
constexpr int addCardToTotal(int total, CardCode card)
{
    const int added = total + cardPoints(card);
    return isAce(card) && added > 21 ? total + 1 : added;
}

// The total of a hand that has passed 21, counted again: every ace as 11 at first, then one ace
// after another down to 1 while the total stays above 21.
template <int N> int recountTotal(const OneBasedArray<CardCode, N>& cards, int count)
{
    int total = 0;
    int aces = 0;
    for (int slot = 1; slot <= count; ++slot) {
        total += cardPoints(cards[slot]);
        if (isAce(cards[slot]))
            ++aces;
    }
    while (aces > 0 && total > 21) {
        total -= 10;
        --aces;
    }
    return total;
}
