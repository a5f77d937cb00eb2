/*
 * Keeps only sums and counts, so tallies merge by plain addition and the mean, interval and shares
 * are worked out on request.
 */
#include "hand_stats.h"

#include <cmath>

void HandStats::add(const HandResult& hand)
{
    ++hands_;
    sum_ += hand.result;
    sumOfSquares_ += hand.result * hand.result;
    // The outcome is the index, so kHandOutcomeCount must grow with the enum.
    ++outcomes_[std::size_t(hand.outcome)];
    splits_ += hand.split;
    doubles_ += hand.doubled;
    insuranceOffers_ += hand.insuranceOffered;
    ignoredHits_ += hand.ignoredHits;
}

void HandStats::merge(const HandStats& other)
{
    hands_ += other.hands_;
    sum_ += other.sum_;
    sumOfSquares_ += other.sumOfSquares_;
    for (std::size_t i = 0; i < outcomes_.size(); ++i)
        outcomes_[i] += other.outcomes_[i];
    splits_ += other.splits_;
    doubles_ += other.doubles_;
    insuranceOffers_ += other.insuranceOffers_;
    ignoredHits_ += other.ignoredHits_;
}

double HandStats::mean() const
{
    return hands_ == 0 ? 0.0 : sum_ / double(hands_);
}

double HandStats::halfWidth95() const
{
    // The variance divides by n - 1, which needs at least two hands.
    if (hands_ < 2)
        return 0.0;
    const double n = double(hands_);
    // Rounding could push the difference just below zero, and the root would then be NaN. Results
    // 1, -1, 1, -1 give a variance of 4/3 and a half width of about 1.13.
    const double variance = std::max(0.0, (sumOfSquares_ - sum_ * sum_ / n) / (n - 1));
    return 1.96 * std::sqrt(variance / n);
}

double HandStats::shareOf(qint64 count) const
{
    return hands_ == 0 ? 0.0 : double(count) / double(hands_);
}
