#include "seeded_random_source.h"

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants): a multiply and an add per
// step. Its top bits are the good ones, and only the top 24 are used.
struct Step
{
    quint64 multiplier;
    quint64 increment;

    constexpr quint64 operator()(quint64 state) const { return state * multiplier + increment; }
    // One step that does what this step followed by the next one does.
    constexpr Step then(const Step& next) const
    {
        return {next.multiplier * multiplier, next.multiplier * increment + next.increment};
    }
};

constexpr Step kOne{6364136223846793005ULL, 1442695040888963407ULL};

// 24 bits, like the game's own source: every float in [0, 1) with that spacing, never 1.
float valueOf(quint64 state)
{
    return float(quint32(state >> 40)) * (1.0f / 16777216.0f);
}

} // namespace

float SeededRandomSource::next()
{
    state_ = kOne(state_);
    return valueOf(state_);
}

quint64 skipAhead(quint64 seed, quint64 draws)
{
    // The stride doubles at each bit of draws; each set bit takes one stride.
    Step stride = kOne;
    quint64 state = seed;
    for (; draws != 0; draws >>= 1) {
        if ((draws & 1) != 0)
            state = stride(state);
        stride = stride.then(stride);
    }
    return state;
}
