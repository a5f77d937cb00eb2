#pragma once

// Uniform values in [0, 1). Only the shuffle draws from it.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void seedFromClock() = 0;
    virtual float next() = 0;
    // The next count values, as that many calls of next() would give them. A shuffle takes a
    // few hundred at once, and one call for all of them costs far less than one call each.
    virtual void fill(float* values, int count)
    {
        for (int i = 0; i < count; ++i)
            values[i] = next();
    }
};
