#pragma once

#include "core/card.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "fixed_random_source.h"
#include "recording_screens.h"
#include "rigged_shuffle.h"
#include "scripted_dialogs.h"
#include "scripted_event_pump.h"
#include "table/rules/table_driver.h"
#include "table/rules/table_rules.h"

#include <QLocale>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// A table with scripted services, a temporary program folder and a deck stacked so that the
// given cards are dealt first, in order.
class TableFixture
{
public:
    explicit TableFixture(const std::vector<CardCode>& firstCards = {}, qint32 money = 1000,
                          const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia));

    TableRules& rules() { return *rules_; }
    TableDriver& driver() { return *driver_; }
    const Shoe& shoe() const { return rules_->shoe(); }
    const TableRound& round() const { return rules_->round(); }
    const TableSplit& split() const { return rules_->split(); }
    const TableHiddenCommands& hiddenCommands() const { return rules_->hiddenCommands(); }
    const TableControls& controls() const { return rules_->controls(); }

    // The events below reach the table through its driver. Its timers tick only when the test
    // ticks them, so that it can look at the table between an event and the next tick; this
    // lets them follow every event, as at the window.
    void letTimersFollowEachEvent() { driver_->setTimers(TableDriver::Timers::FollowEachEvent); }

    void cut() { driver_->clickStrip(1); }
    // A mouse-down in the middle of the betting area, the stake prompt answered, then the
    // messages that follow (the fine, the insurance question).
    void bet(const QString& answer, const QStringList& thenAnswers = {});
    void click(TableButton button) { driver_->clickButton(button); }
    bool enabled(TableButton button) const { return controls().button(button).enabled; }
    void typeKeys(const QString& keys);

    QString playerFile() const;
    bool playerFileExists() const;

    QTemporaryDir folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    ScriptedEventPump pump;
    RecordingScreens screens;
    FixedRandomSource random;
    // Empty until a test seats the player, as the start screen would.
    PlayerSeats seats{folder.path()};

private:
    std::unique_ptr<TableRules> rules_;
    std::unique_ptr<TableDriver> driver_;
};

// The card of a rank and suit: card(14, 1) is the ace of hearts.
constexpr CardCode card(int rank, int suit)
{
    return makeCardCode(rank, suit);
}
