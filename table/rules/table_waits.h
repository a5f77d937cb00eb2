#pragma once

#include "services/dialogs.h"

#include <QString>
#include <functional>

class EventPump;

// The moments in which the table hands the event pump on: a modal dialog, or a wait for the
// player. The window is first shown the table as it stands; the 10 ms timers, which go on
// ticking in there, tick once more as the moment ends.
class TableWaits
{
public:
    TableWaits(Dialogs& dialogs, EventPump& pump, std::function<void()> tickPollingTimers);

    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    void showMessage(const QString& text, const QString& title);
    QString ask(const QString& text, const QString& title);
    bool askYesNo(const QString& text, MessageIcon icon, const QString& title);
    // Returns once done() holds; the player's clicks, keys and the timers run meanwhile.
    void waitUntil(const std::function<bool()>& done);

private:
    void changed();

    Dialogs& dialogs_;
    EventPump& pump_;
    std::function<void()> tickPollingTimers_;
    std::function<void()> changed_;
};
