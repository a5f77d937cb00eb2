#pragma once

#include "core/shared_state.h"

#include <QLocale>
#include <QString>

class Dialogs;
class EventPump;
class PlayerSeats;
class RandomSource;
class Screens;

// What the table's rules reach outside themselves.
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
