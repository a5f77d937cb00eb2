#pragma once

#include <QtGlobal>

// Money with four decimal places, held as a signed count of ten-thousandths so that sums and
// comparisons are exact.
class Amount
{
public:
    static constexpr qint64 kTicksPerUnit = 10000;

    constexpr Amount() = default;
    static constexpr Amount fromTicks(qint64 ticks) { return Amount(ticks); }
    static constexpr Amount fromWhole(qint64 whole) { return Amount(whole * kTicksPerUnit); }

    constexpr qint64 ticks() const { return ticks_; }
    constexpr bool isZero() const { return ticks_ == 0; }

    // The whole number nearest to the amount, a tie going to the even number.
    qint64 toWhole() const;

    // amount / divisor rounded straight to a whole number, half to even, with no rounding of
    // the quotient to four decimals on the way.
    qint64 toWholeDividedBy(qint64 divisor) const;

    // amount * numerator / denominator, rounded half to even to four decimals.
    Amount scaled(qint64 numerator, qint64 denominator) const;

    constexpr Amount operator+(Amount other) const { return Amount(ticks_ + other.ticks_); }
    constexpr Amount operator-(Amount other) const { return Amount(ticks_ - other.ticks_); }
    constexpr bool operator==(Amount other) const { return ticks_ == other.ticks_; }
    constexpr bool operator!=(Amount other) const { return ticks_ != other.ticks_; }
    constexpr bool operator<(Amount other) const { return ticks_ < other.ticks_; }
    constexpr bool operator<=(Amount other) const { return ticks_ <= other.ticks_; }
    constexpr bool operator>(Amount other) const { return ticks_ > other.ticks_; }
    constexpr bool operator>=(Amount other) const { return ticks_ >= other.ticks_; }

private:
    constexpr explicit Amount(qint64 ticks) : ticks_(ticks) {}

    qint64 ticks_ = 0;
};
