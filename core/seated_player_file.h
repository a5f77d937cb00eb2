#pragma once

#include "player_file.h"

class Seat;

// The player file of a seated player, saved or deleted only while this copy still has the right
// to (Seat::saveProblem): otherwise nothing is written or removed and the player is told why,
// in Russian. A save or deletion makes the file as it then stands this copy's. Without a seat
// (a table opened by the tools or the rules' own tests) there is nothing to guard.
FileOutcome saveSeatedPlayer(Seat& seat, const QString& folder, const QString& name, qint32 money,
                             const std::optional<double>& won, qint32 lost);
FileOutcome deleteSeatedPlayer(Seat& seat, const QString& folder, const QString& name);
