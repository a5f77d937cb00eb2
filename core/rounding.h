#pragma once

#include <cmath>

// Rounding half to even, the game's rule wherever it rounds.

// numerator / denominator rounded to the nearest whole number, a tie going to the even one.
// The denominator must not be 0; Integer is qint64 or, where a product may pass it, __int128.
template <typename Integer> constexpr Integer divideHalfEven(Integer numerator, Integer denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Integer quotient = numerator / denominator;
    Integer remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        quotient -= 1;
    }
    // quotient is now the floor; compare the remainder with half the denominator.
    const Integer twice = remainder * 2;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

// The whole number nearest to value, a tie going to the even one, as the default rounding mode
// rounds.
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);
}
