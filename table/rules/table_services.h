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
    // Seats the new name of a rename; the player's seat itself is the shared state's.
    PlayerSeats& seats;
    QString programFolder;
    QLocale locale;
};
