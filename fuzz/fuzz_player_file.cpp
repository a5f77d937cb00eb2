// A player file of any bytes: reading it never fails, and whatever it gave is written and read
// back as the same values.

#include "core/player_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kFuzzedName = QStringLiteral("fuzzed");
const QString kSavedName = QStringLiteral("saved");

// One folder for the whole run: a new folder for every input would cost more than the reading.
const QString& folder()
{
    static const QTemporaryDir folder;
    static const QString path = folder.path();
    return path;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_player_file: %s\n", what);
    std::abort();
}

SharedState stateWith(qint32 money, std::optional<double> won, qint32 lost)
{
    SharedState state;
    state.playerMoney = money;
    state.gamesWon = won;
    state.gamesLost = lost;
    return state;
}

// Writes the values and reads them back, each time over a state holding other values, so that
// a value the file failed to set shows as the old one. Returns the won count as read.
std::optional<double> roundTrip(const SharedState& values)
{
    const FileOutcome written = writePlayerFile(folder(), kSavedName, values.playerMoney,
                                                values.gamesWon, values.gamesLost);
    if (!written.ok)
        fail("a player file could not be written");
    const QString path = playerFilePath(folder(), kSavedName);
    SharedState a = stateWith(-7, std::nullopt, -7);
    SharedState b = stateWith(7, 0.5, 7);
    readPlayerFile(path, a);
    readPlayerFile(path, b);
    for (const SharedState* read : {&a, &b}) {
        if (read->playerMoney != values.playerMoney)
            fail("the money did not survive writing and reading");
        if (read->gamesLost != values.gamesLost)
            fail("the lost count did not survive writing and reading");
        if (read->gamesWon.has_value() != values.gamesWon.has_value())
            fail("the won count lost or gained a value in writing and reading");
    }
    if (!values.gamesWon)
        return std::nullopt;
    if (*a.gamesWon != *b.gamesWon)
        fail("the won count read back depends on the state read into");
    // The count is written in the shortest form that reads back as the same number.
    if (*a.gamesWon != *values.gamesWon)
        fail("the won count changed in writing and reading");
    return a.gamesWon;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = playerFilePath(folder(), kFuzzedName);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            fail("the input could not be written to the player file");
    }

    SharedState state = stateWith(1000, 3.0, 2);
    readPlayerFile(path, state);
    // A count that is no number would be written as an empty line and come back as none.
    if (state.gamesWon && !std::isfinite(*state.gamesWon))
        fail("the won count read is not a finite number");

    const std::optional<double> won = roundTrip(state);
    const SharedState again = stateWith(state.playerMoney, won, state.gamesLost);
    if (roundTrip(again) != won)
        fail("the won count changed on a second trip through the file");
    return 0;
}
