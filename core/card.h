#pragma once

#include "one_based_array.h"

#include <QString>
#include <QtGlobal>

// A card is rank * 10 + suit: rank 2..10 pips, 11 jack, 12 queen, 13 king, 14 ace;
// suit 1 hearts, 2 spades, 3 clubs, 4 diamonds. 0 marks an empty place and is never a card.
using CardCode = quint8;

constexpr int kCardCount = 52;
constexpr CardCode kNoCard = 0;
constexpr int kAceRank = 14;

using CardTableArray = OneBasedArray<CardCode, kCardCount>;

constexpr int cardRank(int code)
{
    return code / 10;
}
constexpr int cardSuit(int code)
{
    return code % 10;
}
constexpr CardCode makeCardCode(int rank, int suit)
{
    return CardCode(rank * 10 + suit);
}
constexpr bool isAce(int code)
{
    return cardRank(code) == kAceRank;
}
constexpr bool isRedSuit(int suit)
{
    return suit == 1 || suit == 4;
}

// Point value of a card: pips at face value, faces 10, an ace 11 (a hand may count it as 1).
constexpr int cardPoints(int code)
{
    const int rank = cardRank(code);
    switch (rank) {
    case 11:
    case 12:
    case 13:
        return 10;
    case kAceRank:
        return 11;
    default:
        return rank;
    }
}

// The 52 codes suit by suit, each suit from 2 to ace.
CardTableArray buildCardTable();

// What a card shows for its rank: "2".."10", "В", "Д", "К", "Т".
QString rankLetter(int rank);

// The rank letter left-aligned in a field of two characters ("7 ", "10", "Т ").
QString rankText(int code);

// The card in Russian words, as a screen reader says it: "пятёрка пик", "туз червей".
QString cardName(int code);

// What a screen reader hears for a place that may hold a card: the place alone while it holds
// none, else the place and then the card ("Карта игрока 1: пятёрка пик").
QString cardPlaceName(const QString& place, int code);

// Every valid card code is one of these 52.
constexpr bool isValidCardCode(int code)
{
    const int rank = cardRank(code);
    const int suit = cardSuit(code);
    return rank >= 2 && rank <= kAceRank && suit >= 1 && suit <= 4;
}

// The place of a card in the card table, 1 to 52: suit by suit, each suit from 2 to ace.
constexpr int cardTableIndex(int code)
{
    return 13 * (cardSuit(code) - 1) + cardRank(code) - 1;
}

// Whether the 52 places (a deck, a shoe) hold each of the 52 cards exactly once.
template <typename Places> bool holdsEveryCardOnce(const Places& places)
{
    OneBasedArray<bool, kCardCount> seen;
    int count = 0;
    for (const int code : places) {
        if (!isValidCardCode(code) || seen[cardTableIndex(code)])
            return false;
        seen[cardTableIndex(code)] = true;
        ++count;
    }
    return count == kCardCount;
}
