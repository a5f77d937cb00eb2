/*
 * Runs scripted actions one at a time and tests the awaited condition before each, so actions left
 * over stay queued for a later wait.
 */
#include "scripted_event_pump.h"

#include "script_error.h"
#include "script_failures.h"

namespace {

const QString kRanDry = QStringLiteral("the script ran dry while play was waiting for the player");

} // namespace

bool ScriptedEventPump::runNext()
{
    if (actions_.empty() && !(source_ && source_()))
        return false;
    // The source may return true without having queued anything, so the queue is checked again
    // before its front is used.
    if (actions_.empty())
        return false;
    // Off the queue before it runs, since an action that itself waits would otherwise start itself
    // again.
    Action action = std::move(actions_.front());
    actions_.pop_front();
    action();
    return true;
}

void ScriptedEventPump::waitUntil(const std::function<bool()>& done)
{
    while (!done()) {
        if (runNext())
            continue;
        if (!wayOut_)
            throw ScriptError(kRanDry.toStdString());
        // Later dry waits still take the way out, but only the first is reported.
        if (failure_.isEmpty()) {
            failure_ = kRanDry;
            reportScriptFailure(QStringLiteral("scripted event pump: ") + kRanDry);
        }
        wayOut_();
        if (!done())
            throw ScriptError(kRanDry.toStdString() + ", and the way out did not end the wait");
    }
}
