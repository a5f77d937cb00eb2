#pragma once

#include "table_narration.h"

#include <QString>

class TableRules;

// What a screen reader is to be given, and where the keyboard's focus is to rest, as the rules
// decide them; the window only mirrors this record, acting on each move once.
struct ReaderControls
{
    // The sentence the last move brought: what one event told, or the summary asked for.
    QString sentence;
    // Each sentence is given out by bringing the focus to rest on the table's summary, which
    // holds it: the focus never rests by itself on a control whose press changes the money or
    // leaves the table, so a second tap of Space or Enter lands where it does nothing.
    int focusMoves = 0;
};

// Gathers what one event of the table tells the player and gives it out once: as the event ends,
// the bust it leads to settled (the pause between split hands begins as an event ends), or just
// before the rules wait for the player to cut, so that a screen reader hears one sentence, never
// one that another replaces or cuts off. A dialog's own speech cuts off whatever was said just
// before it, so what comes before a dialog is told with what follows it.
class TableNarrator
{
public:
    enum class Moment
    {
        EventEnds,
        WaitBegins,
        DialogOpens
    };

    // Tells what changed since the last sentence; nothing when nothing a player hears did.
    void tell(const TableScene& now, Moment moment);
    // The player asks how the table stands.
    void tellSummary(const TableScene& now);

    const ReaderControls& controls() const { return controls_; }

private:
    void giveOut(const QString& sentence);

    // The table as last told, and as the last event ended.
    TableScene told_;
    TableScene ended_;
    // The insurance question is open: its answer is told with the next sentence.
    bool insuranceAsked_ = false;
    ReaderControls controls_;
};

// Whether the rules go on with an event once it has been handled: a bust waits to be settled,
// or the event was the cut that a draw waits for, and the draw goes on from there. Its sentence
// is then part of what follows.
bool eventGoesOn(const TableRules& rules);

// The moment at which the rules hand the event pump on: the wait for the cut, or a dialog.
TableNarrator::Moment handingOnMoment(const TableRules& rules);
