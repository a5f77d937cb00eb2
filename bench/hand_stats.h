#pragma once

#include <QtGlobal>
#include <array>

// How a hand ended. A split is one hand: won, lost or pushed by the sum of its two halves.
enum class HandOutcome
{
    Won,
    Lost,
    Pushed,
    Surrendered,
    Insured
};
constexpr int kHandOutcomeCount = 5;

struct HandResult
{
    // The money the hand won or lost, in stakes.
    double result = 0;
    HandOutcome outcome = HandOutcome::Pushed;
    bool split = false;
    bool doubled = false;
    bool insuranceOffered = false;
    // Hits the table ignored because the player's row was full.
    int ignoredHits = 0;
};

// Running totals over the hands played: the mean result with its 95% confidence interval and
// the shares of each kind of hand.
class HandStats
{
public:
    void add(const HandResult& hand);
    // Adds the hands of another tally, as from another table of the same run.
    void merge(const HandStats& other);

    qint64 hands() const { return hands_; }
    double mean() const;
    // Half the width of the 95% confidence interval of the mean: 1.96 sd / sqrt(n).
    double halfWidth95() const;
    double share(HandOutcome outcome) const { return shareOf(outcomes_[std::size_t(outcome)]); }
    double splitShare() const { return shareOf(splits_); }
    double doubledShare() const { return shareOf(doubles_); }
    double insuranceOfferedShare() const { return shareOf(insuranceOffers_); }
    qint64 ignoredHits() const { return ignoredHits_; }

private:
    double shareOf(qint64 count) const;

    qint64 hands_ = 0;
    double sum_ = 0;
    double sumOfSquares_ = 0;
    std::array<qint64, kHandOutcomeCount> outcomes_{};
    qint64 splits_ = 0;
    qint64 doubles_ = 0;
    qint64 insuranceOffers_ = 0;
    qint64 ignoredHits_ = 0;
};
