/*
 * Draws floats in [0, 1) from a Mersenne Twister, seeded from the clock at construction.
 */
#pragma once

#include "services/random_source.h"

#include <random>

class ClockRandomSource : public RandomSource
{
public:
    ClockRandomSource();

    void seedFromClock() override;
    float next() override;

private:
    std::mt19937 engine_;
};
