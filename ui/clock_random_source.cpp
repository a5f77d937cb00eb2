#include "clock_random_source.h"

#include <chrono>

ClockRandomSource::ClockRandomSource()
{
    seedFromClock();
}

void ClockRandomSource::seedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(std::mt19937::result_type(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

float ClockRandomSource::next()
{
    // 24 random bits give every float in [0, 1) with that spacing; never 1.
    return float(engine_() >> 8) * (1.0f / 16777216.0f);
}
