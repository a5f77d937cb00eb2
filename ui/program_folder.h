#pragma once

#include <QString>

// Where the players and the card back live: the folder the program runs from, as in a build
// folder or a portable copy. When that folder cannot be written (the game is installed for
// the whole system), the user's data folder instead, where the default card back is copied
// the first time.
QString ResolveProgramFolder(const QString& executableFolder);
