#pragma once

#include "card_places.h"
#include "core/card.h"
#include "core/one_based_array.h"
#include "hand_total.h"
#include "settlement.h"

// One side's hand: the cards in its places, how many there are, and their total, in which an
// ace counts 11 unless that would take the total over 21.
template <int Places> class Hand
{
public:
    const OneBasedArray<CardCode, Places>& cards() const { return cards_; }
    CardCode card(int place) const { return cards_[place]; }
    int total() const { return total_; }
    int count() const { return count_; }
    // Two cards that make 21, a split hand's two included.
    bool natural() const { return isNatural(total_, count_); }

    // A card drawn into a place; a total over 21 is counted again with its aces as 1.
    void draw(int place, CardCode card)
    {
        total_ = addCardToTotal(total_, card);
        cards_[place] = card;
        count_ += 1;
        if (total_ > 21)
            total_ = recountTotal(cards_, count_);
    }
    // A split hand laid out, its first card and then its second. Only places 1 and 2 change:
    // the others keep what they held, beyond the count. Two cards never pass 21.
    void layOutFirst(CardCode card)
    {
        total_ = cardPoints(card);
        cards_[1] = card;
    }
    void layOutSecond(CardCode card)
    {
        total_ = addCardToTotal(total_, card);
        cards_[2] = card;
        count_ = 2;
    }

private:
    OneBasedArray<CardCode, Places> cards_;
    int total_ = 0;
    int count_ = 0;
};
