#pragma once

#include "core/number_rules.h"
#include "core/shared_state.h"
#include "table_controls.h"
#include "table_state.h"

#include <QLocale>
#include <QString>
#include <functional>

class Dialogs;
class EventPump;
class PlayerSeats;
class RandomSource;
class Screens;

struct TableServices
{
    SharedState& shared;
    Dialogs& dialogs;
    EventPump& pump;
    Screens& screens;
    RandomSource& random;
    // The player's seat, taken by the start screen: given up on leaving, moved by a rename.
    PlayerSeats& seats;
    QString programFolder;
    QLocale locale;
};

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

// All of play at the table, without widgets: the rules change the table's state and its
// controls record and reach dialogs, the event pump and randomness through the services. The
// table window mirrors the controls and forwards every click, key and timer tick here.
class TableRules
{
public:
    explicit TableRules(TableServices services);

    const TableControls& controls() const { return controls_; }
    const TableState& state() const { return state_; }

    // Called before every dialog and every wait, so the window shows the table as it stands.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    // The table opens: a fresh state, a shuffle, and the strips shown for the cut.
    void load();

    // Events of the table window. Clicks on disabled buttons are ignored.
    void clickButton(TableButton button);
    void clickStrip(int index);
    // A mouse-down that reached the table itself (not a control), in twips.
    void mouseDown(int x, int y);
    // A character typed anywhere at the table.
    void keyPress(QChar character);

    // Timer ticks. The money timer (Timer1) and the buttons timer (Timer6, the leave and double
    // buttons) are never switched off; pollTimers() is one tick of both, which stands in for
    // their 10 ms after each event, as a wait or a dialog begins and as it ends. The bust timer
    // is Timer2, the typing timer Timer4.
    void tickMoneyTimer();
    void tickButtonsTimer();
    void pollTimers();
    void tickBustTimer();
    void tickTypingTimer();

    // Whether a tick of the bust timer would settle a bust hand now; lets the window run the 1 ms
    // check only when it has something to do.
    bool bustCheckPending() const;

    // The captions of the money and stake labels: "1000 $", "15,5 $".
    QString moneyCaption() const;
    QString stakeCaption() const;

    HandPhase phase() const
    {
        // Every wait belongs to a hand under way. In a split the stake is 0 only for a moment,
        // before the pause between the hands restores it.
        if (state_.bet.isZero() && !state_.splitMode)
            return HandPhase::BetweenHands;
        if (waitingForCut())
            return HandPhase::CutAwaited;
        if (waitingBetweenSplitHands())
            return HandPhase::BetweenSplitHands;
        return HandPhase::PlayerToAct;
    }
    // Whether a draw is waiting for the cut.
    bool waitingForCut() const { return cutWaits_ > 0; }
    // Whether the table is waiting for a click or a key between the two hands of a split.
    bool waitingBetweenSplitHands() const { return splitWaits_ > 0; }

private:
    // The shoe.
    void shuffle();
    void cutDeck(int index);
    void waitForCut();
    // The draw position has reached the shoe's last card, which is never dealt.
    bool shoeUsedUp() const { return state_.shoePos >= kLastShoePos; }
    // Before every card: a used-up shoe is shuffled, and the draw waits for the cut.
    void readyNextCard()
    {
        if (shoeUsedUp())
            shuffle();
        waitForCut();
    }
    CardCode cardAtShoePos() const;

    // Draws and totals.
    void playerDraw(int slot);
    void dealerDraw(int slot);

    // Dealer play, settlement, end of hand.
    void dealerPlay();
    void settle();
    void endHand();
    void splitBranchOfEndHand();

    // Betting and dealing.
    void placeBet();
    void startRound();
    void dealHand();

    // Player actions.
    void hit();
    void stay();
    void doubleDown();
    void surrender();
    void split();
    void playSplitHand(int hand);
    void leave();
    void closeTable();
    bool agreesToLeaveUnsaved(const QString& failure, const QString& title);

    // Strategy hint and hidden commands.
    void showHint();
    void runHiddenCommand();
    void pickAmount();
    void swapIdentity();

    // A dealer hand whose first card is an ace asks whether the player insures it.
    void offerInsurance(CardCode firstDealerCard);
    void showMessage(const QString& text, const QString& title);
    QString ask(const QString& text, const QString& title);
    void changeMoneyBy(qint64 dollars);
    void setBet(Amount bet);
    void setEnabled(TableButton button, bool enabled)
    {
        controls_.button(button).enabled = enabled;
    }
    bool isEnabled(TableButton button) const { return controls_.button(button).enabled; }
    // Double is offered on the first two cards of a hand that the player may still hit. Its
    // button follows that whenever it changes, through followDoubleOffer, on the buttons timer's
    // every tick too; only a hit takes the offer away before its card comes, until the next tick
    // finds it due again (the card may wait for a cut meanwhile).
    bool doubleOffered() const;
    void followDoubleOffer();
    void disableActions();
    void changed();

    TableServices services_;
    const NumberFormat format_;
    TableState state_;
    TableControls controls_;
    std::function<void()> changed_;
    int cutWaits_ = 0;
    int splitWaits_ = 0;
};
