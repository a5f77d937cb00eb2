#pragma once

#include <QString>

// Where the game keeps its files, as found when it starts.
struct ProgramFolders
{
    // Where the players and the card back are read and saved.
    QString folder;
    // Set when folder is a data folder that cannot be written, so that the players of the
    // program's own folder could not be copied there: that folder, whose players are listed and
    // read where they are, and why, in Russian, to be told once.
    QString extraPlayers = {};
    QString problem = {};
};

// Where the players and the card back live. An installed game keeps them in each user's own data
// folder, which it makes private to that user and where it copies the default card back the first
// time; so does a copy whose folder cannot be written. A build folder or a portable copy keeps
// them beside the program.
ProgramFolders resolveProgramFolder(const QString& executableFolder);

// The same, with the data folder given. The players of the program folder stay reachable from
// the data folder: each is copied there once, never over a player already there, so a player
// deleted there later does not come back. The copies may be written by their owner. A data
// folder that exists but cannot be written takes no copies: the program folder's players are
// read from where they are, and every save fails and says why.
ProgramFolders resolveProgramFolder(const QString& executableFolder, const QString& dataFolder);

// The user's data folder for the game: $XDG_DATA_HOME/<application name>, or
// ~/.local/share/<application name> when XDG_DATA_HOME is unset, empty or relative.
QString userDataFolder();

// Where an installed game carries its data (the default card back), found from the folder the
// executable runs from: /usr/share/mirtavo for /usr/games/mirtavo. Found this way rather than
// through the system's data folders, an unpacked or relocated copy finds it too.
QString installedDataFolder(const QString& executableFolder);
