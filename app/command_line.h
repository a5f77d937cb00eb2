#pragma once

#include <QStringList>
#include <optional>

// The game takes no arguments of its own but --help and --version, which desktop programs answer
// on the terminal. They are answered before any application object exists, so they need no
// display. Returns the exit code once answered, nothing when the game is to start.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]);

// The arguments left once Qt has taken its own (-platform, -style...): anything there is an error,
// told on standard error before any window opens. Returns the exit code, or nothing when only the
// program's name is left.
std::optional<int> RefuseLeftoverArguments(const QStringList& arguments);
