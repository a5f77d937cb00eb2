#pragma once

#include <QString>
#include <memory>
#include <vector>

// The hidden folder of the seats, inside the program folder.
inline const QString kSeatsFolder = QStringLiteral(".seats");

// Whether a player was seated, and when not, why, in Russian for the player.
struct SeatOutcome
{
    enum class Refusal
    {
        None,
        // Another copy of the game has the player at its table.
        SeatedElsewhere,
        // No lock could be made although the player's file could be saved.
        LockFailed
    };

    Refusal refusal = Refusal::None;
    QString message;

    explicit operator bool() const { return refusal == Refusal::None; }
};

// The players this copy of the game has seated at its table. A player sits at one table at a
// time: each seat is the lock file "<name>.mvg" in the hidden folder ".seats" of the program
// folder, held with an advisory lock (flock) for as long as the player sits, so that another
// copy cannot seat the player and save over this one's winnings, and a file system that ignores
// letter case matches seats as it matches players. A seat is taken exactly while a live process
// holds that lock: the system lets it go when the copy ends, however it ends, and the age of the
// file or the process number written in it never counts.
class PlayerSeats
{
public:
    explicit PlayerSeats(QString folder);
    ~PlayerSeats();
    PlayerSeats(const PlayerSeats&) = delete;
    PlayerSeats& operator=(const PlayerSeats&) = delete;

    // Seats the player. A seat this copy holds already, under that name or under another name of
    // the same lock file, is held once more. Where no lock can be made because the program
    // folder cannot be written, the player is seated without one: nothing could be saved there
    // either. Any other failure to lock refuses the player.
    SeatOutcome take(const QString& name);
    // Gives up one seat taken under the name; the lock goes with the last seat that shares it.
    void release(const QString& name);

private:
    class Lock;
    struct Seat
    {
        QString name;
        std::shared_ptr<Lock> lock; // none where no lock could be made
    };

    SeatOutcome lock(const QString& name);

    QString folder_;
    std::vector<Seat> seats_;
};

// What the player is told when another copy of the game has the player seated, in Russian.
QString seatedElsewhereText(const QString& name);
