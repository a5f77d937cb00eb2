#include "scripted_event_pump.h"

#include "script_error.h"

bool ScriptedEventPump::runNext()
{
    if (actions_.empty() && !(source_ && source_()))
        return false;
    if (actions_.empty())
        return false;
    Action action = std::move(actions_.front());
    actions_.pop_front();
    action();
    return true;
}

void ScriptedEventPump::processPendingEvents()
{
    runNext();
}

void ScriptedEventPump::waitUntil(const std::function<bool()>& done)
{
    while (!done()) {
        if (!runNext())
            throw ScriptError("the script ran dry while play was waiting for the player");
    }
}
