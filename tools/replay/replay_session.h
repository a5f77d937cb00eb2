#pragma once

#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_event_pump.h"
#include "event_dialogs.h"
#include "script_event.h"
#include "table/rules/table_driver.h"
#include "table/rules/table_rules.h"

#include <QTemporaryDir>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

// Plays a script, one event a line, through the table's rules with the tests' scripted
// services, and writes the table's state as one JSON line after each event.
class ReplaySession
{
public:
    ReplaySession(std::istream& script, std::ostream& states);

    // Plays the whole script. Returns "" when it ran to its end, else which line failed and why.
    QString run();

private:
    struct RunningEvent
    {
        int line = 0;
        std::vector<ScriptedDialogs::Record> dialogs;
    };

    // The next line of the script, nothing at its end.
    std::optional<QByteArray> readLine();
    // Plays one line and writes the state it leaves.
    void playLine(int number, const QByteArray& line);
    void play(const ScriptEvent& event);
    // Whether the table pauses between the two hands of a split.
    bool pausing() const;
    void waitOutPause(bool pausedBefore);
    void endPause();
    void openTable(const PlayerLine& player);
    TableDriver& table();
    void writeState(const RunningEvent& event);

    std::istream& script_;
    std::ostream& states_;
    int lineCount_ = 0;
    // Innermost last: an event fed into a wait runs on top of the event that waits.
    std::vector<RunningEvent> running_;

    QTemporaryDir folder_;
    SharedState shared_;
    EventDialogs dialogs_;
    ScriptedEventPump pump_;
    RecordingScreens screens_;
    FixedRandomSource random_;
    PlayerSeats seats_{folder_.path()};
    std::unique_ptr<TableRules> rules_;
    // The script says when each timer ticks.
    std::unique_ptr<TableDriver> driver_;
};
