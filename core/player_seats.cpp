#include "player_seats.h"

#include "file_failure.h"
#include "player_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Taking a lock is tried again when its file went or changed under the hands, as it does when
// its holder lets go at that moment; this many times, then the player is told.
constexpr int kLockAttempts = 8;

// Whether the entry of the folder is the open file itself, links not followed.
bool namesOpenFile(int folderFd, const QByteArray& fileName, int fd)
{
    struct stat entry = {};
    struct stat open = {};
    return fstatat(folderFd, fileName.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &open) == 0 && entry.st_dev == open.st_dev && entry.st_ino == open.st_ino;
}

// Who holds a lock this copy made, for a person who finds it: the process number, the program
// and the machine, one a line. Nothing reads it back; a copy that cannot write it holds the lock
// all the same.
void writeOwner(int fd)
{
    const QByteArray owner = QByteArray::number(qint64(getpid())) + '\n' +
                             QCoreApplication::applicationName().toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    (void)!write(fd, owner.constData(), std::size_t(owner.size()));
}

QString notAFolderReason()
{
    return QStringLiteral("«%1» в папке программы — не папка").arg(kSeatsFolder);
}

} // namespace

// A lock file this copy opened and holds, and the seats' folder it was opened in. Giving it up
// removes the lock from that very folder, and only while the lock's name still names this file:
// whatever has been put in its place, or in the folder's place, stays as it is.
class PlayerSeats::Lock
{
public:
    Lock(int folderFd, int fd, QByteArray fileName)
        : folderFd_(folderFd), fd_(fd), fileName_(std::move(fileName))
    {
    }

    ~Lock()
    {
        if (namesOpenFile(folderFd_, fileName_, fd_))
            unlinkat(folderFd_, fileName_.constData(), 0);
        ::close(fd_);
        ::close(folderFd_);
    }

    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    // Whether the entry of that folder is this lock file.
    bool isAt(int folderFd, const QByteArray& fileName) const
    {
        return namesOpenFile(folderFd, fileName, fd_);
    }

private:
    int folderFd_;
    int fd_;
    QByteArray fileName_;
};

PlayerSeats::PlayerSeats(QString folder) : folder_(std::move(folder)) {}

PlayerSeats::~PlayerSeats() = default;

SeatOutcome PlayerSeats::take(const QString& name)
{
    // A path for a name would lock some other file, perhaps a player's: no lock is made for it,
    // and saving under such a name fails and says why.
    if (!staysInFolder(name)) {
        seats_.push_back({name, nullptr});
        return {};
    }
    for (const Seat& seat : seats_) {
        if (seat.name == name) {
            seats_.push_back({name, seat.lock});
            return {};
        }
    }
    return lock(name);
}

// A lock named "<name>.mvg", and its folder, are no longer than the player's file and its QSaveFile
// twin "<name>.mvg.XXXXXX": every name that can be saved can be seated.
SeatOutcome PlayerSeats::lock(const QString& name)
{
    const QByteArray folder = QFile::encodeName(QDir(folder_).path());
    const QByteArray seatsFolder = folder + '/' + QFile::encodeName(kSeatsFolder);
    const QByteArray fileName = QFile::encodeName(name + kPlayerFileSuffix);

    const auto failed = [&](const QString& reason) -> SeatOutcome {
        // Where the player's file cannot be saved either, no other copy's winnings are at stake.
        if (faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
            seats_.push_back({name, nullptr});
            return {};
        }
        return {SeatOutcome::Refusal::LockFailed,
                QStringLiteral("Не удалось занять место игрока «%1»: %2.").arg(name, reason)};
    };
    const auto failedWith = [&](int error) { return failed(fileFailureReason(error, QString())); };

    if (mkdir(seatsFolder.constData(), 0777) != 0 && errno != EEXIST)
        return failedWith(errno);
    // Only a real folder: a link there is refused, and one put in its place once it is open is
    // never followed, since every lock is made and removed through this very folder.
    const int seatsFd =
        ::open(seatsFolder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (seatsFd < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            return failed(notAFolderReason());
        return failedWith(errno);
    }

    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // Where the file system ignores letter case, another spelling of a name seated here
        // names a lock this copy holds already.
        for (const Seat& seat : seats_) {
            if (seat.lock && seat.lock->isAt(seatsFd, fileName)) {
                ::close(seatsFd);
                seats_.push_back({name, seat.lock});
                return {};
            }
        }
        bool made = true;
        int fd = openat(seatsFd, fileName.constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            // Left by a copy that has gone, or held by one that plays: only the lock tells. Read
            // only and never written, in case it is some other file.
            made = false;
            fd = openat(seatsFd, fileName.constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        }
        struct stat status = {};
        if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(fd);
            fd = -1;
            errno = ELOOP;
        }
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT)
                continue; // gone between the two tries
            // A link, a FIFO or a device is no lock the game ever made: the entry goes, never
            // the file a link points to.
            if (error == ELOOP && unlinkat(seatsFd, fileName.constData(), 0) == 0)
                continue;
            const int removeError = errno;
            ::close(seatsFd);
            return failedWith(error == ELOOP ? removeError : error);
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            ::close(seatsFd);
            if (error == EWOULDBLOCK)
                return {SeatOutcome::Refusal::SeatedElsewhere, seatedElsewhereText(name)};
            return failedWith(error);
        }
        // The holder before may have removed the file as it let go: a lock on a file that is no
        // longer the folder's holds nothing.
        if (!namesOpenFile(seatsFd, fileName, fd)) {
            ::close(fd);
            continue;
        }
        if (made)
            writeOwner(fd);
        seats_.push_back({name, std::make_shared<Lock>(seatsFd, fd, fileName)});
        return {};
    }
    ::close(seatsFd);
    return failedWith(EBUSY);
}

void PlayerSeats::release(const QString& name)
{
    const auto seat = std::find_if(seats_.begin(), seats_.end(),
                                   [&name](const Seat& held) { return held.name == name; });
    if (seat != seats_.end())
        seats_.erase(seat);
}

QString seatedElsewhereText(const QString& name)
{
    return QStringLiteral("Игрок «%1» уже сидит за другим столом.").arg(name);
}
