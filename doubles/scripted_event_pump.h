#pragma once

#include "services/event_pump.h"

#include <deque>
#include <functional>

// Each time play waits, the next scripted player action runs (a cut, a click, a key); a wait
// with nothing left to run fails the test.
class ScriptedEventPump : public EventPump
{
public:
    using Action = std::function<void()>;

    void then(Action action) { actions_.push_back(std::move(action)); }
    bool exhausted() const { return actions_.empty(); }
    std::size_t pending() const { return actions_.size(); }
    // When set, an empty script is filled by asking this for one more action; it returns false
    // when it has none either.
    void setSource(std::function<bool()> source) { source_ = std::move(source); }

    void processPendingEvents() override;
    void waitUntil(const std::function<bool()>& done) override;

private:
    bool runNext();

    std::deque<Action> actions_;
    std::function<bool()> source_;
};
