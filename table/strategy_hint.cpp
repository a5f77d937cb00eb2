#include "strategy_hint.h"

#include <algorithm>
#include <array>

namespace {

// The chart, rule by rule. Each rule looks either at the total or at the first two cards, and at
// the dealer's card; that split lets the whole chart be worked out into two small tables when
// compiled, so that a hint costs a few look-ups and no branch that random cards would foil.

constexpr bool Between(int value, int low, int high)
{
    return value >= low && value <= high;
}

constexpr bool SurrenderOnTotal(int total, int up)
{
    if (up == 11)
        return total == 5 || total == 6 || Between(total, 13, 17);
    return up == 10 && Between(total, 14, 16);
}

constexpr bool HitOnTotal(int total, int up)
{
    return (total < 11 && Between(up, 2, 11)) || (Between(total, 11, 12) && Between(up, 2, 3)) ||
           (total == 11 && Between(up, 4, 6)) || (Between(total, 11, 16) && Between(up, 7, 11));
}

// A double is only ever advised from 11 on; this rule needs no more than the total.
constexpr bool DoubleOnTotal(int total, int up)
{
    return total == 11 && Between(up, 2, 9);
}

constexpr bool SurrenderOnCards(int first, int second, int up)
{
    return up == 9 && first == 8 && second == 8;
}

// Soft doubles: an ace with one of the two named cards.
constexpr bool DoubleOnCards(int first, int second, int up)
{
    const bool aceInHand = first == 11 || second == 11;
    const auto eitherCardIs = [&](int a, int b) {
        return first == a || first == b || second == a || second == b;
    };
    return aceInHand &&
           ((eitherCardIs(2, 3) && Between(up, 5, 6)) ||
            (eitherCardIs(4, 5) && Between(up, 4, 6)) || (eitherCardIs(6, 7) && Between(up, 3, 6)));
}

// Split is offered only for a pair, so the first card names it.
constexpr bool SplitOnCards(int first, int second, int up)
{
    const bool aceInHand = first == 11 || second == 11;
    return (Between(first, 2, 3) && Between(up, 2, 7)) || (first == 4 && Between(up, 5, 6)) ||
           (first == 6 && Between(up, 2, 6)) || (first == 7 && Between(up, 2, 7)) ||
           (first == 8 && Between(up, 2, 9)) || (first == 9 && Between(up, 2, 9) && up != 7) ||
           (aceInHand && Between(up, 2, 10));
}

// Up card values run 0 (no card) to 11, card points 0 (no card) to 11; every rule names points
// below 12, so all higher ones can share one row.
constexpr int kUpValues = 12;
constexpr int kPointRows = 13;
// Totals from 0 to 31, a bit each: a total is never below 0, and no rule advises anything
// above 17.
constexpr int kTotalBits = 32;

// For one up card: the totals on which each rule advises, a bit per total.
struct TotalRules
{
    quint32 surrender = 0;
    quint32 hit = 0;
    quint32 doubleDown = 0;
};

// For two first cards: the up cards against which each rule advises, a bit per up card value.
struct CardRules
{
    quint16 surrender = 0;
    quint16 doubleDown = 0;
    quint16 split = 0;
};

constexpr std::array<TotalRules, kUpValues> MakeTotalRules()
{
    std::array<TotalRules, kUpValues> rules{};
    for (int up = 0; up < kUpValues; ++up) {
        for (int total = 0; total < kTotalBits; ++total) {
            const quint32 bit = quint32(1) << total;
            rules[up].surrender |= SurrenderOnTotal(total, up) ? bit : 0;
            rules[up].hit |= HitOnTotal(total, up) ? bit : 0;
            rules[up].doubleDown |= DoubleOnTotal(total, up) ? bit : 0;
        }
    }
    return rules;
}

using CardRulesTable = std::array<std::array<CardRules, kPointRows>, kPointRows>;

constexpr CardRulesTable MakeCardRules()
{
    CardRulesTable rules{};
    for (int first = 0; first < kPointRows; ++first) {
        for (int second = 0; second < kPointRows; ++second) {
            CardRules& pair = rules[first][second];
            for (int up = 0; up < kUpValues; ++up) {
                const quint16 bit = quint16(1u << up);
                pair.surrender |= SurrenderOnCards(first, second, up) ? bit : 0;
                pair.doubleDown |= DoubleOnCards(first, second, up) ? bit : 0;
                pair.split |= SplitOnCards(first, second, up) ? bit : 0;
            }
        }
    }
    return rules;
}

constexpr std::array<TotalRules, kUpValues> kTotalRules = MakeTotalRules();
constexpr CardRulesTable kCardRules = MakeCardRules();

// Every rule needs an up card of 2 or more, so with no dealer card nothing is advised.
static_assert(kTotalRules[0].surrender == 0 && kTotalRules[0].hit == 0 &&
              kTotalRules[0].doubleDown == 0);

constexpr int UpValueOfRank(int rank)
{
    if (rank <= 10)
        return rank;
    if (rank <= 13)
        return 10;
    return 11;
}

constexpr std::array<quint8, 256> kUpValueByCode =
    ByCardCode<quint8>([](int code) { return UpValueOfRank(CardRank(code)); });

// The row of the card table for each card code: its points, all above 11 in one row.
constexpr std::array<quint8, 256> kPointRowByCode =
    ByCardCode<quint8>([](int code) { return std::min(CardPoints(code), kPointRows - 1); });

} // namespace

int UpCardValue(CardCode code)
{
    return kUpValueByCode[code];
}

HintAdvice AdviseHint(const HintInput& in)
{
    const int up = UpCardValue(in.dealerUpCard);
    const TotalRules& onTotal = kTotalRules[std::size_t(up)];
    const CardRules& onCards =
        kCardRules[kPointRowByCode[in.firstCard]][kPointRowByCode[in.secondCard]];
    const int total = in.playerTotal;
    const quint32 totalBit = total >= 0 && total < kTotalBits ? quint32(1) << total : 0;
    const quint16 upBit = quint16(1u << up);

    // Bitwise rather than logical operators: nothing here is worth a guessed branch.
    const bool surrenderOnTotalOrCards =
        ((onTotal.surrender & totalBit) | (onCards.surrender & upBit)) != 0;
    const bool doubleOnTotalOrCards =
        ((onTotal.doubleDown & totalBit) | (onCards.doubleDown & upBit)) != 0;
    HintAdvice advice;
    advice.surrender = in.surrenderEnabled & surrenderOnTotalOrCards;
    advice.hit = (onTotal.hit & totalBit) != 0;
    advice.doubleDown = in.doubleEnabled & (total >= 11) & doubleOnTotalOrCards;
    advice.split = in.splitEnabled & ((onCards.split & upBit) != 0);
    return advice;
}
