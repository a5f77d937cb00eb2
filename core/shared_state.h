#pragma once

#include "card.h"
#include "player_seats.h"

#include <QString>
#include <optional>

// What travels between the screens and lives as long as the program.
struct SharedState
{
    CardTableArray cardTable;
    QString playerName;
    qint32 playerMoney = 0;
    // Hands won: a number, or no value (an empty line in the player file). No value counts as 0.
    std::optional<double> gamesWon;
    qint32 gamesLost = 0;
    // Never saved: off at every start.
    bool hintEnabled = false;
    // Where the player sits: taken by the start screen, moved by a rename at the table, given up
    // when the table is left.
    Seat seat;
};

inline double wonCount(const std::optional<double>& won)
{
    return won.value_or(0.0);
}
