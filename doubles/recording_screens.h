/*
 * Appends every request to show, close or end to one log and does nothing else, so a test can read
 * afterwards what was asked and in what order.
 */
#pragma once

#include "services/screens.h"

#include <vector>

// Records what play asked of the window system.
class RecordingScreens : public Screens
{
public:
    enum class Call
    {
        Show,
        Close,
        EndProgram
    };
    struct Record
    {
        Call call;
        Screen screen;
    };

    void showScreen(Screen screen) override { log_.push_back({Call::Show, screen}); }
    void closeScreen(Screen screen) override { log_.push_back({Call::Close, screen}); }
    // Ending concerns no screen; Start merely fills the field, so check call before reading
    // screen.
    void endProgram() override { log_.push_back({Call::EndProgram, Screen::Start}); }

    const std::vector<Record>& log() const { return log_; }
    // Stays true once the screen was closed, even if it was shown again later.
    bool closed(Screen screen) const
    {
        for (const Record& r : log_)
            if (r.call == Call::Close && r.screen == screen)
                return true;
        return false;
    }

private:
    std::vector<Record> log_;
};
