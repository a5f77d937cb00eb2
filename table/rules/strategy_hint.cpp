/*
 * Advises the player from the hand, the dealer's up card and the moves on offer. upCardValue()
 * turns the up card into 2 to 11, and adviseHint() runs it and the total through separate rules
 * for surrender, hit, double and split. Each rule only sets its own flag, so several can be
 * advised at once: 11 against a 6 gives both hit and double.
 */
#include "strategy_hint.h"

namespace {

bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

int upCardValue(CardCode code)
{
    const int rank = cardRank(code);
    if (rank <= 10)
        return rank;
    // Ranks 11 to 13 count 10, and the rank above them is the ace, 11.
    if (rank <= 13)
        return 10;
    return 11;
}

HintAdvice adviseHint(const HintInput& in)
{
    HintAdvice advice;
    const int up = upCardValue(in.dealerUpCard);
    // Every rule needs an up card of 2 or more, so the deal's first draws are advised nothing.
    if (up == 0)
        return advice;

    const int total = in.playerTotal;
    // Holds up to a total of 10, where even 11 more points cannot pass 21.
    const bool lowTotal = total + 11 < 22;
    const int first = cardPoints(in.firstCard);
    const int second = cardPoints(in.secondCard);
    const bool aceInHand = first == 11 || second == 11;
    const auto eitherCardIs = [&](int a, int b) {
        return first == a || first == b || second == a || second == b;
    };

    if (in.surrenderEnabled) {
        if (up == 11 && (total == 5 || total == 6 || between(total, 13, 17)))
            advice.surrender = true;
        if (up == 10 && between(total, 14, 16))
            advice.surrender = true;
        if (up == 9 && first == 8 && second == 8)
            advice.surrender = true;
    }

    if (lowTotal && between(up, 2, 11))
        advice.hit = true;
    // From 11 up the limit follows the up card: hit up to 12 against 2 or 3, only 11 against 4 to
    // 6, up to 16 against 7 or more.
    if (total >= 11 && total < 13 && between(up, 2, 3))
        advice.hit = true;
    if (total >= 11 && total < 12 && between(up, 4, 6))
        advice.hit = true;
    if (total >= 11 && total < 17 && between(up, 7, 11))
        advice.hit = true;

    if (in.doubleEnabled && !lowTotal) {
        if (total == 11 && between(up, 2, 9))
            advice.doubleDown = true;
        // The ace may be either card: ace and 3 doubles against 5 or 6, ace and 7 already from 3.
        if (aceInHand && eitherCardIs(2, 3) && between(up, 5, 6))
            advice.doubleDown = true;
        if (aceInHand && eitherCardIs(4, 5) && between(up, 4, 6))
            advice.doubleDown = true;
        if (aceInHand && eitherCardIs(6, 7) && between(up, 3, 6))
            advice.doubleDown = true;
    }

    if (!in.splitEnabled)
        return advice;
    // Split is offered only for a pair, so the first card names it.
    if (between(first, 2, 3) && between(up, 2, 7))
        advice.split = true;
    if (first == 4 && between(up, 5, 6))
        advice.split = true;
    if (first == 6 && between(up, 2, 6))
        advice.split = true;
    if (first == 7 && between(up, 2, 7))
        advice.split = true;
    if (first == 8 && between(up, 2, 9))
        advice.split = true;
    // Nines stay together against a 7, though 8 and 9 split them.
    if (first == 9 && between(up, 2, 9) && up != 7)
        advice.split = true;
    if (aceInHand && between(up, 2, 10))
        advice.split = true;
    return advice;
}
