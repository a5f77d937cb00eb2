#pragma once

#include "core/card.h"

// What the basic-strategy chart looks at.
struct HintInput
{
    int playerTotal = 0;
    CardCode firstCard = kNoCard;
    CardCode secondCard = kNoCard;
    CardCode dealerUpCard = kNoCard; // kNoCard while the dealer has no card
    bool surrenderEnabled = false;
    bool doubleEnabled = false;
    bool splitEnabled = false;
};

// The buttons the chart advises; Stay is never advised.
struct HintAdvice
{
    bool hit = false;
    bool surrender = false;
    bool doubleDown = false;
    bool split = false;

    bool operator==(const HintAdvice& o) const
    {
        return hit == o.hit && surrender == o.surrender && doubleDown == o.doubleDown &&
               split == o.split;
    }
};

// The dealer's face-up card as the chart counts it: 2..10, faces 10, an ace 11, no card 0.
int upCardValue(CardCode code);

HintAdvice adviseHint(const HintInput& input);
