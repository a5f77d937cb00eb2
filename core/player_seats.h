#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The hidden folder of the seats, inside the program folder.
inline const QString kSeatsFolder = QStringLiteral(".seats");

class SeatLock;

// A player seated at this copy's table, or why not. A seat is given up when it ends, on every
// road: nothing is given up by hand. Moved, never copied; a seat taken twice under one lock
// file (a rename to the same name) keeps the lock until the last of the two ends.
class Seat
{
public:
    enum class Refusal
    {
        None,
        // Another copy of the game has the player at its table.
        SeatedElsewhere,
        // No lock could be made although the player's file could be saved.
        LockFailed
    };

    // No seat: a table opened without the start screen (the rules' own tests, the tools).
    Seat() = default;
    Seat(Seat&& other) noexcept;
    Seat& operator=(Seat&& other) noexcept;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat();

    explicit operator bool() const { return taken_; }
    Refusal refusal() const { return refusal_; }
    // Why the player was not seated, in Russian for the player.
    const QString& message() const { return message_; }

    // Why this copy may no longer save or delete the player's file, in Russian words that follow
    // a colon, or "" when it may: its lock is still the one the seats' folder names (or, where
    // the folder lost it, a new one could be made), and the file is what this copy last read or
    // saved, or gone. So neither of two copies ever saves over what the other saved, whatever is
    // done to the seats' folder while they sit.
    QString saveProblem();
    // The player's file as it stands now, just saved or deleted by this copy, is this copy's.
    void ownFileAsItIs();

private:
    friend class PlayerSeats;

    bool taken_ = false;
    Refusal refusal_ = Refusal::None;
    QString message_;
    QString playerFile_;
    // The player's file as this copy last read or saved it; nothing while there was none.
    std::optional<QByteArray> fileSeen_;
    // None where no lock could be made because nothing could be saved either.
    std::shared_ptr<SeatLock> lock_;
};

// Seats players at this copy's table. A player sits at one table at a time: each seat is the
// lock file "<name>.mvg" in the hidden folder ".seats" of the program folder, held with an
// advisory lock (flock) for as long as the player sits, so that another copy cannot seat the
// player and save over this one's winnings, and a file system that ignores letter case matches
// seats as it matches players. The player's own file is held with a second lock, so that a seats'
// folder removed or replaced while the player sits seats nobody else. A seat is taken exactly while
// a live process holds that lock: the system lets it go when the copy ends, however it ends, and
// the age of the file or the process number written in it never counts.
class PlayerSeats
{
public:
    explicit PlayerSeats(QString folder);

    // Seats the player. A seat this copy holds already, under that name or under another name of
    // the same lock file, is held once more. Where no lock can be made because the program
    // folder cannot be written, the player is seated without one: nothing could be saved there
    // either. Any other failure to lock refuses the player, and leaves no lock file behind. Once
    // seated, what a save of the player killed half-way left beside the player's file goes.
    Seat take(const QString& name);

private:
    Seat lock(const QString& name);

    QString folder_;
    // The locks this copy holds, to find one a second seat shares.
    std::vector<std::weak_ptr<SeatLock>> locks_;
};

// What the player is told when another copy of the game has the player seated, in Russian.
QString seatedElsewhereText(const QString& name);
