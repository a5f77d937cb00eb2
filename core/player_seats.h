#pragma once

#include <QString>
#include <memory>
#include <vector>

class QLockFile;

// The hidden folder of the seats, inside the program folder.
inline const QString kSeatsFolder = QStringLiteral(".seats");

// The players this copy of the game has seated at its table. A player sits at one table at a
// time: each seat is a lock file in the hidden folder ".seats" of the program folder, named as
// the player's file is, so that another copy cannot seat the player and save over this one's
// winnings, and a file system that ignores letter case matches seats as it matches players. A
// copy that crashed or was killed leaves its lock behind; the next copy to seat that player
// finds its owner gone and takes it over.
class PlayerSeats
{
public:
    explicit PlayerSeats(QString folder);
    ~PlayerSeats();
    PlayerSeats(const PlayerSeats&) = delete;
    PlayerSeats& operator=(const PlayerSeats&) = delete;

    // Seats the player; false when another copy of the game has that player seated. A seat this
    // copy holds already, under that name or under another name of the same lock file, is held
    // once more. Where no lock can be made at all (a folder that cannot be written), the player
    // is seated without one: nothing could be saved there either.
    bool take(const QString& name);
    // Gives up one seat taken under the name; the lock goes with the last seat that shares it.
    void release(const QString& name);

private:
    struct Seat
    {
        QString name;
        std::shared_ptr<QLockFile> lock; // none where no lock could be made
    };

    QString lockPath(const QString& name) const;

    QString folder_;
    std::vector<Seat> seats_;
};

// What the player is told when another copy of the game has the player seated, in Russian.
QString seatedElsewhereText(const QString& name);
