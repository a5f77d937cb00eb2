#pragma once

#include "card.h"

#include <QString>
#include <optional>

// What travels between the screens and lives as long as the program.
struct SharedState
{
    CardTableArray CardTable;
    QString PlayerName;
    qint32 PlayerMoney = 0;
    // Hands won: a number, or no value (an empty line in the player file). No value counts as 0.
    std::optional<double> GamesWon;
    qint32 GamesLost = 0;
    // Never saved: off at every start.
    bool HintEnabled = false;
};

inline double WonCount(const std::optional<double>& won)
{
    return won.value_or(0.0);
}
