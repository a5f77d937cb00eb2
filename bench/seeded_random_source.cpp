#include "seeded_random_source.h"

float SeededRandomSource::next()
{
    // A 64-bit linear congruential step (Knuth's MMIX constants): a multiply and an add. Its top
    // bits are the good ones, and only the top 24 are used.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // 24 bits, like the game's own source: every float in [0, 1) with that spacing, never 1.
    return float(quint32(state_ >> 40)) * (1.0f / 16777216.0f);
}
