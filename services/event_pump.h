#pragma once

#include <functional>

// Where play waits for the player (the cut, the click between split hands), every other event
// goes on inside the wait.
class EventPump
{
public:
    virtual ~EventPump() = default;

    // Hands events on until done() holds. Returns at once when it already holds.
    virtual void waitUntil(const std::function<bool()>& done) = 0;
};
