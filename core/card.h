#pragma once

#include "one_based_array.h"

#include <QString>
#include <QtGlobal>
#include <array>

// A card is rank * 10 + suit: rank 2..10 pips, 11 jack, 12 queen, 13 king, 14 ace;
// suit 1 hearts, 2 spades, 3 clubs, 4 diamonds. 0 marks an empty place and is never a card.
using CardCode = quint8;

constexpr int kCardCount = 52;
constexpr CardCode kNoCard = 0;
constexpr int kAceRank = 14;

using CardTableArray = OneBasedArray<CardCode, kCardCount>;

constexpr int CardRank(int code)
{
    return code / 10;
}
constexpr int CardSuit(int code)
{
    return code % 10;
}
constexpr CardCode MakeCardCode(int rank, int suit)
{
    return CardCode(rank * 10 + suit);
}
constexpr bool IsAce(int code)
{
    return CardRank(code) == kAceRank;
}
constexpr bool IsRedSuit(int suit)
{
    return suit == 1 || suit == 4;
}

// A value for each code a byte can hold, worked out when compiled. Cards come in no order a
// processor could guess, so a look-up in such a table beats comparisons on the card.
template <typename T, typename ValueOf> constexpr std::array<T, 256> ByCardCode(ValueOf valueOf)
{
    std::array<T, 256> table{};
    for (int code = 0; code < 256; ++code)
        table[std::size_t(code)] = T(valueOf(code));
    return table;
}

namespace card_points {

// Point value of a rank: pips at face value, faces 10, an ace 11 (a hand may count it as 1).
constexpr int OfRank(int rank)
{
    if (rank >= 11 && rank <= 13)
        return 10;
    if (rank == kAceRank)
        return 11;
    return rank;
}

inline constexpr std::array<quint8, 256> kByCode =
    ByCardCode<quint8>([](int code) { return OfRank(CardRank(code)); });

} // namespace card_points

// Point value of a card, looked up.
constexpr int CardPoints(int code)
{
    if (code >= 0 && code < 256)
        return card_points::kByCode[std::size_t(code)];
    return card_points::OfRank(CardRank(code));
}

// The 52 codes suit by suit, each suit from 2 to ace.
CardTableArray BuildCardTable();

// What a card shows for its rank: "2".."10", "В", "Д", "К", "Т".
QString RankLetter(int rank);

// The rank letter left-aligned in a field of two characters ("7 ", "10", "Т ").
QString RankText(int code);

// The card in Russian words, as a screen reader says it: "пятёрка пик", "туз червей".
QString CardName(int code);

// Every valid card code is one of these 52.
constexpr bool IsValidCardCode(int code)
{
    const int rank = CardRank(code);
    const int suit = CardSuit(code);
    return rank >= 2 && rank <= kAceRank && suit >= 1 && suit <= 4;
}

namespace card_bits {

// Each card's own bit among 52, 0 for a code that is no card, looked up rather than worked out
// from the rank and suit: the simulation checks every fresh deck and shoe.
inline constexpr std::array<quint64, 256> kBits = ByCardCode<quint64>([](int code) {
    return IsValidCardCode(code) ? quint64(1) << (13 * (CardSuit(code) - 1) + CardRank(code) - 2)
                                 : 0;
});

} // namespace card_bits

// Whether the 52 places (a deck, a shoe) hold each of the 52 cards exactly once.
template <typename Places> bool HoldsEveryCardOnce(const Places& places)
{
    quint64 seen = 0;
    int count = 0;
    for (const int code : places) {
        const quint64 bit = code >= 0 && code < 256 ? card_bits::kBits[std::size_t(code)] : 0;
        if (bit == 0 || (seen & bit) != 0)
            return false;
        seen |= bit;
        ++count;
    }
    return count == kCardCount;
}
