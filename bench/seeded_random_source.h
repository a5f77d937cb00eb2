#pragma once

#include "services/random_source.h"

#include <QtGlobal>

// A fast random source that never looks at the clock: the same seed plays the same hands.
class SeededRandomSource : public RandomSource
{
public:
    explicit SeededRandomSource(quint64 seed) : state_(seed) {}

    // The table reseeds each time it opens; a run stays reproducible only if that changes nothing.
    void seedFromClock() override {}
    float next() override;

private:
    quint64 state_;
};

// The seed whose values start where those of `seed` would be after `draws` of them: the values
// of `seed` with the first `draws` skipped, worked out in 64 steps at most.
quint64 skipAhead(quint64 seed, quint64 draws);
