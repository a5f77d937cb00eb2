#pragma once

#include <QStringList>
#include <optional>

// The game takes no arguments of its own but --help and --version, which desktop programs answer
// on the terminal. They are answered before any application object exists, so they need no
// display, once every argument has passed refuseUnknownArguments. Returns the exit code once
// answered, nothing when the game is to start.
std::optional<int> answerHelpOrVersion(int argc, char* argv[]);

// Refuses, before any application object exists, an argument that is neither --help, --version,
// one of the options Qt documents for every Qt Widgets program (-platform, -style...) nor the
// value of one, so that a wrong one is told on standard error even where no display can be
// opened, and whatever else is given. Returns the exit
// code, or nothing when the game is to start; Qt then takes its options itself.
std::optional<int> refuseUnknownArguments(int argc, char* argv[]);

// The arguments left once Qt has taken its own: anything there is an error (an option Qt takes
// only on another platform, such as -display), told on standard error before any window opens.
// Returns the exit code, or nothing when only the program's name is left.
std::optional<int> refuseLeftoverArguments(const QStringList& arguments);
