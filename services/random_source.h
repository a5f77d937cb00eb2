#pragma once

// Uniform values in [0, 1). Only the shuffle draws from it.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void seedFromClock() = 0;
    virtual float next() = 0;
};
