#include "player_seats.h"

#include "player_file.h"
#include "same_file.h"

#include <QDir>
#include <QLockFile>
#include <algorithm>

namespace {

// A lock that names no owner was cut short while it was written, by a crash or a power cut: it
// belongs to nobody. With no age that makes a lock stale, QLockFile would keep it for good.
bool takeOverOwnerless(QLockFile& lock)
{
    return lock.error() == QLockFile::LockFailedError &&
           !lock.getLockInfo(nullptr, nullptr, nullptr) && lock.removeStaleLockFile() &&
           lock.tryLock(0);
}

} // namespace

PlayerSeats::PlayerSeats(QString folder) : folder_(std::move(folder)) {}

PlayerSeats::~PlayerSeats() = default;

bool PlayerSeats::take(const QString& name)
{
    // A path for a name would lock some other file, perhaps a player's: no lock is made for it,
    // and saving under such a name fails and says why.
    if (!staysInFolder(name)) {
        seats_.push_back({name, nullptr});
        return true;
    }
    const QString path = lockPath(name);
    for (const Seat& seat : seats_) {
        if (seat.name == name || (seat.lock && sameFile(seat.lock->fileName(), path))) {
            seats_.push_back({name, seat.lock});
            return true;
        }
    }
    QDir(folder_).mkdir(kSeatsFolder);
    auto lock = std::make_shared<QLockFile>(path);
    // A player sits for hours: only an owner that is gone makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    const bool locked = lock->tryLock(0) || takeOverOwnerless(*lock);
    if (!locked && lock->error() == QLockFile::LockFailedError)
        return false;
    seats_.push_back({name, locked ? std::move(lock) : nullptr});
    return true;
}

void PlayerSeats::release(const QString& name)
{
    const auto seat = std::find_if(seats_.begin(), seats_.end(),
                                   [&name](const Seat& held) { return held.name == name; });
    if (seat != seats_.end())
        seats_.erase(seat);
}

// A folder of its own, hidden, so that no list of the program folder shows a seat and no "*.mvg"
// file there is ever one. A lock named "<name>.mvg" in it, and the "<name>.mvg.rmlock" that
// QLockFile makes beside it to take over a stale lock, are no longer than the player's file and
// its QSaveFile twin "<name>.mvg.XXXXXX": every name that can be saved can be seated. Joined by
// hand, as the player's file is, so that a name starting with ":" stays a file name.
QString PlayerSeats::lockPath(const QString& name) const
{
    return QDir(folder_).path() + QLatin1Char('/') + kSeatsFolder + QLatin1Char('/') + name +
           kPlayerFileSuffix;
}

QString seatedElsewhereText(const QString& name)
{
    return QStringLiteral("Игрок «%1» уже сидит за другим столом.").arg(name);
}
