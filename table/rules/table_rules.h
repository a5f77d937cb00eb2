#pragma once

#include "core/number_rules.h"
#include "shoe.h"
#include "table_controls.h"
#include "table_hidden_commands.h"
#include "table_round.h"
#include "table_seat.h"
#include "table_services.h"
#include "table_split.h"
#include "table_switches.h"
#include "table_waits.h"

#include <QString>
#include <functional>

// Where a hand stands, worked out from the table's state.
enum class HandPhase
{
    // No stake stands: a click in the betting area starts a hand, and the table may be left.
    BetweenHands,
    // A hand is under way and waits for the player's next action.
    PlayerToAct,
    // A draw waits for the player to cut a fresh shoe.
    CutAwaited,
    // The first hand of a split is over; a click or a key lays out the second.
    BetweenSplitHands
};

// All of play at the table, without widgets: the face that the table window and the driver
// talk to. Each event goes to the part of the table it concerns (the shoe, the round, the split,
// the hidden commands, the seat), and the hand's end is decided here. The parts keep their own
// facts and write the controls record, which the window only mirrors.
class TableRules
{
public:
    explicit TableRules(TableServices services);
    TableRules(const TableRules&) = delete;
    TableRules& operator=(const TableRules&) = delete;

    const TableControls& controls() const { return controls_; }
    const Shoe& shoe() const { return shoe_; }
    const TableRound& round() const { return round_; }
    const TableSplit& split() const { return split_; }
    const TableHiddenCommands& hiddenCommands() const { return hiddenCommands_; }

    // Called before every dialog and every wait, so the window shows the table as it stands.
    void setChangedCallback(std::function<void()> changed)
    {
        waits_.setChangedCallback(std::move(changed));
    }
    // Called as a click or a key ends the pause between a split's hands, before the second is
    // laid out: the replay tool shows that event's state first, as it does for one in a wait.
    void setPauseEndCallback(std::function<void()> ending) { pauseEnding_ = std::move(ending); }
    // Called as every dialog and every wait begins, before the window is shown the table, and as
    // it ends: the table's driver keeps the timers (TableDriver).
    void setTimerCallbacks(std::function<void()> handingOn, std::function<void()> handedBack)
    {
        waits_.setTimerCallbacks(std::move(handingOn), std::move(handedBack));
    }

    // The table opens: a fresh state, a shuffle, and the strips shown for the cut.
    void load();

    // Events of the table window. Clicks on disabled buttons are ignored.
    void clickButton(TableButton button);
    void clickStrip(int index);
    // A mouse-down that reached the table itself (not a control), in twips.
    void mouseDown(int x, int y);
    // A character typed anywhere at the table.
    void keyPress(QChar character);

    // Timer ticks; when they tick is the driver's (TableDriver). The money timer (Timer1) and
    // the buttons timer (Timer6, the leave and double buttons) are never switched off;
    // pollTimers() is one tick of both. The bust timer is Timer2, the typing timer Timer4.
    void tickMoneyTimer();
    void tickButtonsTimer();
    void pollTimers();
    void tickBustTimer();
    void tickTypingTimer();
    bool bustTimerRunning() const { return switches_.bustCheckRunning(); }
    bool typingTimerRunning() const { return hiddenCommands_.typingTimerRunning(); }

    // Whether a tick of the bust timer would settle a bust hand now; lets the window run the 1 ms
    // check only when it has something to do.
    bool bustCheckPending() const;

    // The captions of the money and stake labels: "1000 $", "15,5 $".
    QString moneyCaption() const;
    QString stakeCaption() const;

    // The stake that stands: the hand in play's, in the pause of a split the second hand's; 0
    // between hands.
    Amount stake() const
    {
        if (split_.pausing())
            return split_.hand(2).stake;
        return round_.standingStake();
    }

    // No hand is in play and none is due: a click in the betting area starts one, and the table
    // may be left.
    bool betweenHands() const { return round_.betweenHands() && !split_.pausing(); }

    HandPhase phase() const
    {
        // Every wait belongs to a hand under way.
        if (betweenHands())
            return HandPhase::BetweenHands;
        if (split_.pausing())
            return HandPhase::BetweenSplitHands;
        if (waitingForCut())
            return HandPhase::CutAwaited;
        return HandPhase::PlayerToAct;
    }
    // Whether a draw is waiting for the cut.
    bool waitingForCut() const { return waits_.waitingForCut(); }
    // Whether the table is waiting for a click or a key between the two hands of a split.
    bool waitingBetweenSplitHands() const { return split_.pausing(); }

private:
    // A hand has been settled or given up: it closes. The round is over unless the second hand
    // of a split is still to come, after a pause; then a player whose money is gone leaves.
    void endHand();
    // A mouse-down or a key has ended the pause: the split's second hand.
    void endPause();
    // The table may be left between hands only.
    void followLeaveOffer();

    TableServices services_;
    const NumberFormat format_;
    TableControls controls_;
    TableWaits waits_;
    TableSwitches switches_;
    Shoe shoe_;
    TableRound round_;
    TableSplit split_;
    TableSeat seat_;
    TableHiddenCommands hiddenCommands_;
    std::function<void()> pauseEnding_;
};
