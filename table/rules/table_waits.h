#pragma once

#include "services/dialogs.h"

#include <QString>
#include <array>
#include <functional>

class EventPump;

// What the table waits for while it hands the event pump on to the player.
enum class TableWait
{
    // A draw waits for the player to cut a fresh shoe.
    Cut,
    // The first hand of a split is over; a click or a key lays out the second.
    NextSplitHand
};

// The moments in which the table hands the event pump on: a modal dialog, or a wait for the
// player. Whoever keeps the table's timers is told as each moment begins and as it ends; the
// window is then shown the table as it stands.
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
    // Returns once done() holds; the player's clicks, keys and the timers run meanwhile.
    void waitUntil(TableWait what, const std::function<bool()>& done);
    // Whether a wait for this is under way; waits nest, one inside another.
    bool waiting(TableWait what) const { return waits_[std::size_t(what)] > 0; }

private:
    void handingOn();
    void handedBack();

    Dialogs& dialogs_;
    EventPump& pump_;
    std::function<void()> changed_;
    std::function<void()> handingOn_;
    std::function<void()> handedBack_;
    std::array<int, 2> waits_{};
};
