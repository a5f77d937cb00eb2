#pragma once

#include "services/dialogs.h"

#include <QString>
#include <functional>

class EventPump;

// The moments in which the table hands the event pump on: a modal dialog, or a draw's wait for
// the cut. As each begins, the window is shown the table as it stands, once whoever keeps the
// table's timers has let them tick; as it ends, the timers are told again.
class TableWaits
{
public:
    TableWaits(Dialogs& dialogs, EventPump& pump);

    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }
    void setTimerCallbacks(std::function<void()> handingOn, std::function<void()> handedBack)
    {
        handingOn_ = std::move(handingOn);
        handedBack_ = std::move(handedBack);
    }

    void showMessage(const QString& text, const QString& title);
    QString ask(const QString& text, const QString& title);
    bool askYesNo(const QString& text, MessageIcon icon, const QString& title);
    // Returns once the player has cut; the player's clicks, keys and the timers run meanwhile.
    // Such waits nest, one draw's inside another's.
    void waitForCut(const std::function<bool()>& cut);
    bool waitingForCut() const { return cutWaits_ > 0; }
    // The table paused between two events (a split's hands) and goes on now: the timers, which
    // ticked meanwhile, show it as it ends.
    void resume() { handedBack(); }

private:
    void handingOn();
    void handedBack();

    Dialogs& dialogs_;
    EventPump& pump_;
    std::function<void()> changed_;
    std::function<void()> handingOn_;
    std::function<void()> handedBack_;
    int cutWaits_ = 0;
};
