#pragma once

#include <QtGlobal>

// The table's limits, in whole dollars: a stake of 10 to 5000, and never more than the player's
// money; an entry the table refuses costs the fine.
constexpr qint64 kMinimumStake = 10;
constexpr qint64 kMaximumStake = 5000;
constexpr qint64 kFineDollars = 10;
