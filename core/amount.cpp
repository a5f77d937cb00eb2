/*
 * Rounds exact ticks half to even, using 128 bits where a product could overflow 64.
 */
#include "amount.h"

#include "rounding.h"

qint64 Amount::toWhole() const
{
    return divideHalfEven(ticks_, kTicksPerUnit);
}

qint64 Amount::toWholeDividedBy(qint64 divisor) const
{
    // 2.5 by 5 is 25000 / 50000, a tie giving 0.
    return qint64(divideHalfEven(__int128(ticks_), __int128(kTicksPerUnit) * divisor));
}

Amount Amount::scaled(qint64 numerator, qint64 denominator) const
{
    const __int128 product = static_cast<__int128>(ticks_) * numerator;
    return Amount(static_cast<qint64>(divideHalfEven(product, __int128(denominator))));
}
