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
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Taking a lock is tried again when its file went or changed under the hands, as it does when
// its holder lets go at that moment; this many times, then the player is told.
constexpr int kLockAttempts = 8;

// QSaveFile's temporary file: the file's name, a dot and six letters or digits.
constexpr int kSaveTemporaryLetters = 6;

bool sameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the entry of the folder is the open file itself, links not followed.
bool namesOpenFile(int folderFd, const QByteArray& fileName, int fd)
{
    struct stat entry = {};
    struct stat open = {};
    return fstatat(folderFd, fileName.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &open) == 0 && sameInode(entry, open);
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

// Why a lock could not be made or held, always in Russian: the system's own text never shows.
QString lockFailureReason(int error)
{
    if (error == EBUSY)
        return QStringLiteral("файл места игрока всё время подменяют");
    return fileFailureReason(error, systemErrorNumberText(error));
}

// The seats' folder, opened; -1 and errno when it cannot be. Only a real folder: a link there is
// refused, and one put in its place once it is open is never followed, since every lock is made
// and removed through this very folder. made tells whether this call made the folder.
int openSeatsFolder(const QByteArray& path, bool& made)
{
    made = mkdir(path.constData(), 0777) == 0;
    if (!made && errno != EEXIST)
        return -1;
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A lock file locked in the seats' folder, or the errno of the failure: EWOULDBLOCK when another
// copy holds it.
struct LockedFile
{
    int fd = -1;
    int error = 0;
};

LockedFile lockFileIn(int seatsFd, const QByteArray& fileName)
{
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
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
            return {-1, error == ELOOP ? errno : error};
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            // A file made for a lock that cannot be held would be left empty for nothing.
            if (made && error != EWOULDBLOCK && namesOpenFile(seatsFd, fileName, fd))
                unlinkat(seatsFd, fileName.constData(), 0);
            ::close(fd);
            return {-1, error};
        }
        // The holder before may have removed the file as it let go: a lock on a file that is no
        // longer the folder's holds nothing.
        if (!namesOpenFile(seatsFd, fileName, fd)) {
            ::close(fd);
            continue;
        }
        if (made)
            writeOwner(fd);
        return {fd, 0};
    }
    return {-1, EBUSY};
}

// Removes what saves of the player killed half-way left beside the player's file: regular files
// named as QSaveFile names its temporary file, "<name>.mvg." and six letters or digits. Only
// while the player's seat is held, when no other copy can be saving the player.
void removeDeadSaves(const QString& folder, const QString& name)
{
    const QString prefix = name + kPlayerFileSuffix + QLatin1Char('.');
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (entry.size() != prefix.size() + kSaveTemporaryLetters || !entry.startsWith(prefix))
            continue;
        const QStringView letters = QStringView(entry).mid(prefix.size());
        if (!std::all_of(letters.begin(), letters.end(),
                         [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); })) {
            continue;
        }
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        struct stat status = {};
        if (lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
            unlink(path.constData());
    }
}

} // namespace

// A lock file this copy holds, the seats' folder it was made in, and the player's own file held
// with a second lock. Giving it up removes the lock from that very folder, and only while the
// lock's name still names this file: whatever has been put in its place, or in the folder's
// place, stays as it is.
class SeatLock
{
public:
    SeatLock(QByteArray seatsFolder, QByteArray fileName, QByteArray playerFile, int folderFd,
             int fd)
        : seatsFolder_(std::move(seatsFolder)), fileName_(std::move(fileName)),
          playerFile_(std::move(playerFile)), folderFd_(folderFd), fd_(fd)
    {
    }

    ~SeatLock()
    {
        letGo();
        closePlayerFile();
    }

    SeatLock(const SeatLock&) = delete;
    SeatLock& operator=(const SeatLock&) = delete;

    // Whether the entry of that folder is this lock file.
    bool isAt(int folderFd, const QByteArray& fileName) const
    {
        return namesOpenFile(folderFd, fileName, fd_);
    }

    // Whether the seats' folder, found again by its path, still names this lock.
    bool stillNamed() const
    {
        struct stat entry = {};
        struct stat open = {};
        const QByteArray path = seatsFolder_ + '/' + fileName_;
        return lstat(path.constData(), &entry) == 0 && fstat(fd_, &open) == 0 &&
               sameInode(entry, open);
    }

    // Locks the lock file anew, in the seats' folder as its path finds it now, once the folder or
    // the file was removed or replaced. Why it cannot be done, or "" once it is held again.
    QString renew()
    {
        bool made = false;
        const int folderFd = openSeatsFolder(seatsFolder_, made);
        if (folderFd < 0)
            return errno == ELOOP || errno == ENOTDIR ? notAFolderReason()
                                                      : lockFailureReason(errno);
        const LockedFile locked = lockFileIn(folderFd, fileName_);
        if (locked.fd < 0) {
            ::close(folderFd);
            return locked.error == EWOULDBLOCK
                       ? QStringLiteral("место этого игрока заняла другая копия игры")
                       : lockFailureReason(locked.error);
        }
        letGo();
        folderFd_ = folderFd;
        fd_ = locked.fd;
        return QString();
    }

    // Holds the player's file as it stands now with a lock of its own. Returns false when another
    // copy holds it; heldHere tells a file this copy holds already, under another seat.
    bool holdPlayerFile(const std::function<bool(const struct stat&)>& heldHere)
    {
        closePlayerFile();
        struct stat file = {};
        struct stat lock = {};
        // A link or anything but a regular file is left alone, and so is a hard link of the
        // lock itself, held already.
        if (lstat(playerFile_.constData(), &file) != 0 || !S_ISREG(file.st_mode) ||
            (fstat(fd_, &lock) == 0 && sameInode(file, lock)) || (heldHere && heldHere(file))) {
            return true;
        }
        const int fd =
            ::open(playerFile_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat open = {};
        if (fd < 0 || fstat(fd, &open) != 0 || !sameInode(file, open)) {
            if (fd >= 0)
                ::close(fd);
            return true;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool elsewhere = errno == EWOULDBLOCK;
            ::close(fd);
            return !elsewhere;
        }
        playerFd_ = fd;
        return true;
    }

    // Whether this lock holds the player's file of that inode.
    bool holdsPlayerFile(const struct stat& file) const
    {
        struct stat held = {};
        return playerFd_ >= 0 && fstat(playerFd_, &held) == 0 && sameInode(held, file);
    }

private:
    void letGo()
    {
        if (namesOpenFile(folderFd_, fileName_, fd_))
            unlinkat(folderFd_, fileName_.constData(), 0);
        ::close(fd_);
        ::close(folderFd_);
    }

    void closePlayerFile()
    {
        if (playerFd_ >= 0)
            ::close(playerFd_);
        playerFd_ = -1;
    }

    QByteArray seatsFolder_;
    QByteArray fileName_;
    QByteArray playerFile_;
    int folderFd_;
    int fd_;
    int playerFd_ = -1;
};

Seat::Seat(Seat&& other) noexcept
    : taken_(std::exchange(other.taken_, false)), refusal_(other.refusal_),
      message_(std::move(other.message_)), playerFile_(std::move(other.playerFile_)),
      fileSeen_(std::exchange(other.fileSeen_, std::nullopt)), lock_(std::move(other.lock_))
{
}

Seat& Seat::operator=(Seat&& other) noexcept
{
    if (this != &other) {
        // The seat held until now is given up here, once the new one is in hand.
        taken_ = std::exchange(other.taken_, false);
        refusal_ = other.refusal_;
        message_ = std::move(other.message_);
        playerFile_ = std::move(other.playerFile_);
        fileSeen_ = std::exchange(other.fileSeen_, std::nullopt);
        lock_ = std::move(other.lock_);
    }
    return *this;
}

Seat::~Seat() = default;

QString Seat::saveProblem()
{
    if (!taken_)
        return QString();
    // The folder lost this copy's lock (removed, or another file put in its place): held again
    // unless another copy holds it now.
    if (lock_ && !lock_->stillNamed()) {
        if (QString reason = lock_->renew(); !reason.isEmpty())
            return reason;
    }
    // A file gone since holds nothing a save could lose: it is made anew.
    if (const std::optional<QByteArray> now = playerFileStart(playerFile_); now && now != fileSeen_)
        return QStringLiteral(
            "файл игрока изменила другая копия игры или другая программа, он оставлен как есть");
    return QString();
}

void Seat::ownFileAsItIs()
{
    if (!taken_)
        return;
    fileSeen_ = playerFileStart(playerFile_);
    if (lock_)
        lock_->holdPlayerFile({});
}

PlayerSeats::PlayerSeats(QString folder) : folder_(std::move(folder)) {}

Seat PlayerSeats::take(const QString& name)
{
    Seat seat;
    // A path for a name would lock some other file, perhaps a player's: no lock is made for it,
    // and saving under such a name fails and says why.
    if (staysInFolder(name)) {
        seat = lock(name);
        if (!seat)
            return seat;
    }
    seat.taken_ = true;
    seat.playerFile_ = playerFilePath(folder_, name);
    seat.fileSeen_ = playerFileStart(seat.playerFile_);
    return seat;
}

// A lock named "<name>.mvg", and its folder, are no longer than the player's file and its QSaveFile
// twin "<name>.mvg.XXXXXX": every name that can be saved can be seated.
Seat PlayerSeats::lock(const QString& name)
{
    const QByteArray folder = QFile::encodeName(QDir(folder_).path());
    const QByteArray seatsFolder = folder + '/' + QFile::encodeName(kSeatsFolder);
    const QByteArray fileName = QFile::encodeName(name + kPlayerFileSuffix);
    locks_.erase(std::remove_if(locks_.begin(), locks_.end(),
                                [](const std::weak_ptr<SeatLock>& held) { return held.expired(); }),
                 locks_.end());

    Seat seat;
    bool madeFolder = false;
    const auto refuse = [&](Seat::Refusal refusal, const QString& message) {
        // A folder made for a lock that could not be held goes again, when nothing else is in it.
        if (madeFolder)
            rmdir(seatsFolder.constData());
        seat.refusal_ = refusal;
        seat.message_ = message;
        return std::move(seat);
    };
    const auto failed = [&](const QString& reason) {
        // Where the player's file cannot be saved either, no other copy's winnings are at stake.
        if (faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0) {
            return refuse(
                Seat::Refusal::LockFailed,
                QStringLiteral("Не удалось занять место игрока «%1»: %2.").arg(name, reason));
        }
        seat.taken_ = true;
        return std::move(seat);
    };

    const int seatsFd = openSeatsFolder(seatsFolder, madeFolder);
    if (seatsFd < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            return failed(notAFolderReason());
        return failed(lockFailureReason(errno));
    }
    // Where the file system ignores letter case, another spelling of a name seated here names a
    // lock this copy holds already.
    for (const std::weak_ptr<SeatLock>& held : locks_) {
        if (const std::shared_ptr<SeatLock> lock = held.lock();
            lock && lock->isAt(seatsFd, fileName)) {
            ::close(seatsFd);
            seat.taken_ = true;
            seat.lock_ = lock;
            return seat;
        }
    }
    const LockedFile locked = lockFileIn(seatsFd, fileName);
    if (locked.fd < 0) {
        ::close(seatsFd);
        if (locked.error == EWOULDBLOCK)
            return refuse(Seat::Refusal::SeatedElsewhere, seatedElsewhereText(name));
        return failed(lockFailureReason(locked.error));
    }
    auto lock = std::make_shared<SeatLock>(seatsFolder, fileName,
                                           QFile::encodeName(playerFilePath(folder_, name)),
                                           seatsFd, locked.fd);
    // The seats' folder may have been removed or replaced under another copy that sits: its lock
    // on the player's own file still tells.
    const auto heldHere = [this](const struct stat& file) {
        return std::any_of(locks_.begin(), locks_.end(),
                           [&file](const std::weak_ptr<SeatLock>& held) {
                               const std::shared_ptr<SeatLock> other = held.lock();
                               return other && other->holdsPlayerFile(file);
                           });
    };
    if (!lock->holdPlayerFile(heldHere)) {
        lock.reset();
        return refuse(Seat::Refusal::SeatedElsewhere, seatedElsewhereText(name));
    }
    locks_.push_back(lock);
    seat.taken_ = true;
    seat.lock_ = std::move(lock);
    removeDeadSaves(folder_, name);
    return seat;
}

QString seatedElsewhereText(const QString& name)
{
    return QStringLiteral("Игрок «%1» уже сидит за другим столом.").arg(name);
}
