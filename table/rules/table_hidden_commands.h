#pragma once

#include "core/card.h"
#include "core/number_rules.h"

#include <QChar>
#include <QString>
#include <optional>

class TableSeat;
class TableWaits;
struct TableControls;
struct TableServices;

// What the table lets a hidden word see at the moment it is typed.
struct CardsToPeekAt
{
    // The dealer's second card, while the card back covers it.
    std::optional<CardCode> coveredCard;
    // The card the next draw will deal, once a shoe is cut and not used up.
    std::optional<CardCode> nextCard;
    // A stake stands: the hand under way keeps the player at the table.
    bool stakeStanding = false;
};

// Words typed at the table that add or set money, rename the player or show a covered card. The
// letters typed toward them are forgotten by the typing timer (Timer4).
class TableHiddenCommands
{
public:
    TableHiddenCommands(TableServices& services, const NumberFormat& format, TableWaits& waits,
                        TableSeat& seat, TableControls& controls);

    // The table opens: nothing typed, the typing timer stopped.
    void reset();

    void keyPress(QChar character, const CardsToPeekAt& cards);
    void tickTypingTimer();

    const QString& typedKeys() const { return typedKeys_; }
    bool typingTimerRunning() const { return typingTimerRunning_; }

private:
    void runHiddenCommand(const CardsToPeekAt& cards);
    void pickAmount();
    void swapIdentity(const CardsToPeekAt& cards);
    void runTypingTimer(bool running);
    void changeMoneyBy(qint64 dollars);

    TableServices& services_;
    const NumberFormat& format_;
    TableWaits& waits_;
    TableSeat& seat_;
    TableControls& controls_;
    QString typedKeys_;
    bool typingTimerRunning_ = false;
};
