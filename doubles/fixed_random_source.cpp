/*
 * Takes values from the front of the queue; the repeat value serves only while the queue is empty
 * and is never used up.
 */
#include "fixed_random_source.h"

#include "script_error.h"

float FixedRandomSource::next()
{
    if (values_.empty()) {
        if (hasRepeat_)
            return repeat_;
        throw ScriptError("the random source ran dry");
    }
    const float value = values_.front();
    values_.pop_front();
    return value;
}
