#pragma once

#include "services/event_pump.h"

#include <QString>
#include <deque>
#include <functional>

// Each time play waits, the next scripted player action runs (a cut, a click, a key). A wait
// the script cannot end is a failure: with a way out set, the pump keeps it as failure(),
// reports it to the test (script_failures.h) and takes the way out, so that play unwinds;
// without one, it throws ScriptError, since nothing else could end the wait.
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
    // What ends a wait once the script has run dry: whoever knows what the table waits for (a
    // cut, a click) does it.
    void setWayOut(Action wayOut) { wayOut_ = std::move(wayOut); }
    // The first wait the script could not end, said in words; "" while none.
    const QString& failure() const { return failure_; }

    void waitUntil(const std::function<bool()>& done) override;

private:
    bool runNext();

    std::deque<Action> actions_;
    std::function<bool()> source_;
    Action wayOut_;
    QString failure_;
};
