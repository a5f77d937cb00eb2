#pragma once

#include "services/random_source.h"

#include <deque>
#include <vector>

// Hands out the values it was given, in order; running dry fails the test unless a value to
// repeat was set.
class FixedRandomSource : public RandomSource
{
public:
    FixedRandomSource() = default;
    explicit FixedRandomSource(std::vector<float> values) { add(values); }

    void add(const std::vector<float>& values)
    {
        values_.insert(values_.end(), values.begin(), values.end());
    }
    void repeatWhenDry(float value)
    {
        repeat_ = value;
        hasRepeat_ = true;
    }
    std::size_t pending() const { return values_.size(); }
    int seeds() const { return seeds_; }

    void seedFromClock() override { ++seeds_; }
    float next() override;

private:
    std::deque<float> values_;
    float repeat_ = 0;
    bool hasRepeat_ = false;
    int seeds_ = 0;
};
