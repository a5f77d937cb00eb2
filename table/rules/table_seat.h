#pragma once

#include <QString>

class TableWaits;
struct TableServices;

// The player's seat at the table: leaving saves the player, or deletes the file of a player
// whose money is gone, and gives the seat up for another copy of the game to take.
class TableSeat
{
public:
    TableSeat(TableServices& services, TableWaits& waits);

    void leave();
    void closeTable();
    // A save that keeps failing must not hold the player at the table for good: asks whether to
    // go all the same, the file keeping what it held before.
    bool agreesToLeaveUnsaved(const QString& failure, const QString& title);

private:
    TableServices& services_;
    TableWaits& waits_;
};
