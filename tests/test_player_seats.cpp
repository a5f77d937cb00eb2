// A player's seat: one copy of the game at a time, a crashed copy's seat taken over, every name
// that can be saved seated, a folder that cannot hold a lock, and a seats' folder tampered with
// while a player sits.

#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/seated_player_file.h"
#include "core/whole_file_save.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/seat_in_child.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the system's own flock and fsync do in this process, set by a test: every flock fails with
// g_flockError when it is not 0, as on a network share without a lock service, and an fsync
// never returns while g_fsyncHangs, as a save does that is killed half-way.
int g_flockError = 0;
bool g_fsyncHangs = false;

} // namespace

// These stand in for the C library's own, for the whole test program, the game's code included.
extern "C" int flock(int fd, int operation)
{
    if (g_flockError != 0) {
        errno = g_flockError;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    return real(fd, operation);
}

extern "C" int fsync(int fd)
{
    while (g_fsyncHangs)
        pause();
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

// The longest name playerNameProblem accepts in the folder, made of the letter and filled up
// with "a" to the last byte.
QString longestName(const QString& folder, const QString& letter)
{
    QString name;
    while (playerNameProblem(folder, name + letter).isEmpty())
        name += letter;
    while (playerNameProblem(folder, name + QLatin1Char('a')).isEmpty())
        name += QLatin1Char('a');
    return name;
}

// What the seats' folder holds, in order.
QStringList seatFiles(const QString& folder)
{
    QStringList files =
        QDir(QDir(folder).filePath(kSeatsFolder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    files.sort();
    return files;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPlayerSeats : public QObject
{
    Q_OBJECT

private slots:
    void seatOfACrashedCopyIsTakenOver_data();
    void seatOfACrashedCopyIsTakenOver();
    void lockThatNamesNoOwnerIsTakenOver_data();
    void lockThatNamesNoOwnerIsTakenOver();
    void oneCopyMaySeatAPlayerTwice();
    void anotherNameOfTheHeldLockIsTheSameSeat();
    void folderThatCannotHoldALockSeatsWithoutOne();
    void seatsFolderThatIsNoRealFolderRefuses_data();
    void seatsFolderThatIsNoRealFolderRefuses();
    void linkPutInTheFoldersPlaceLaterIsNeverFollowed();
    void fileThatTookTheLocksPlaceIsKept();
    void lockThatNoProcessHoldsIsNoSeat_data();
    void lockThatNoProcessHoldsIsNoSeat();
    void heldSeatNeverGoesStaleByAge();
    void seatsFolderTamperedWithSeatsNobodyElse_data();
    void seatsFolderTamperedWithSeatsNobodyElse();
    void saveNeverOverwritesWhatAnotherSaved_data();
    void saveNeverOverwritesWhatAnotherSaved();
    void lockTheSystemRefusesIsToldInRussian_data();
    void lockTheSystemRefusesIsToldInRussian();
    void saveKilledHalfWayIsClearedOnceSeated();
};

void TestPlayerSeats::seatOfACrashedCopyIsTakenOver_data()
{
    QTest::addColumn<QString>("letter"); // "" for the name "Игрок"
    QTest::newRow("a short name") << QString();
    QTest::newRow("the longest name, Latin, one byte") << QStringLiteral("a");
    QTest::newRow("the longest name, Cyrillic, two bytes") << QStringLiteral("Ж");
    QTest::newRow("the longest name, emoji, four bytes") << QStringLiteral("😀");
}

void TestPlayerSeats::seatOfACrashedCopyIsTakenOver()
{
    // A second process holds the seat: this one cannot seat the player while it lives, and
    // takes the seat over once it is killed, whatever the length of a name that can be saved.
    QFETCH(QString, letter);
    QTemporaryDir folder;
    const QString name =
        letter.isEmpty() ? QStringLiteral("Игрок") : longestName(folder.path(), letter);
    SeatInChild other(folder.path(), name);
    QVERIFY(other.seated());
    PlayerSeats mine(folder.path());

    QVERIFY(!mine.take(name));
    std::optional<Seat> another = mine.take(QStringLiteral("Другой"));
    QVERIFY(*another);
    other.crash();
    std::optional<Seat> seat = mine.take(name);
    QVERIFY(*seat);

    QStringList held{QStringLiteral("Другой.mvg"), name + kPlayerFileSuffix};
    held.sort();
    QCOMPARE(seatFiles(folder.path()), held);
    seat.reset();
    another.reset();
    QCOMPARE(seatFiles(folder.path()), QStringList());
    // No list of the program folder shows a seat.
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.mvg")}, QDir::Files), QStringList());
}

void TestPlayerSeats::lockThatNamesNoOwnerIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty, cut short as it was made") << QByteArray();
    QTest::newRow("no process number") << QByteArray("\nmirtavo\nhost\n");
}

void TestPlayerSeats::lockThatNamesNoOwnerIsTakenOver()
{
    // A lock left without its owner's process number belongs to nobody: the player is seated.
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(kSeatsFolder));
    QFile lock(QDir(folder.path()).filePath(kSeatsFolder + QStringLiteral("/Игрок.mvg")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QCOMPARE(lock.write(contents), contents.size());
    lock.close();
    PlayerSeats mine(folder.path());
    PlayerSeats other(folder.path());

    const Seat seat = mine.take(QStringLiteral("Игрок"));
    QVERIFY(seat);

    QVERIFY(!other.take(QStringLiteral("Игрок")));
}

void TestPlayerSeats::oneCopyMaySeatAPlayerTwice()
{
    // A rename to the same name takes the seat it holds once more; the seat stays until the last
    // of the two is given up.
    QTemporaryDir folder;
    PlayerSeats mine(folder.path());
    PlayerSeats other(folder.path());
    const QString name = QStringLiteral("Анна");

    std::optional<Seat> first = mine.take(name);
    std::optional<Seat> second = mine.take(name);
    QVERIFY(*first);
    QVERIFY(*second);
    QVERIFY(!other.take(name));
    first.reset();
    QVERIFY(!other.take(name));
    second.reset();
    const Seat others = other.take(name);
    QVERIFY(others);
    QVERIFY(!mine.take(name));
}

void TestPlayerSeats::anotherNameOfTheHeldLockIsTheSameSeat()
{
    // Where the file system ignores letter case, "анна" is the lock "Анна" holds already; a hard
    // link stands in for that here. The copy seats the player under the new name without
    // mistaking its own lock for another copy's.
    QTemporaryDir folder;
    PlayerSeats mine(folder.path());
    PlayerSeats other(folder.path());
    std::optional<Seat> anna = mine.take(QStringLiteral("Анна"));
    QVERIFY(*anna);
    const QString seats = QDir(folder.path()).filePath(kSeatsFolder);
    QCOMPARE(link(QFile::encodeName(seats + QStringLiteral("/Анна.mvg")).constData(),
                  QFile::encodeName(seats + QStringLiteral("/анна.mvg")).constData()),
             0);

    const Seat renamed = mine.take(QStringLiteral("анна"));
    QVERIFY(renamed);
    anna.reset();

    QVERIFY(!other.take(QStringLiteral("Анна")));
    QVERIFY(!other.take(QStringLiteral("анна")));
}

void TestPlayerSeats::folderThatCannotHoldALockSeatsWithoutOne()
{
    // Where no lock can be made, nothing could be saved either: the player is seated, and play
    // goes on, with nothing written.
    QTemporaryDir folder;
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::ExeOther));
    const OrdinaryUser user;
    if (!user.unavailable().isEmpty())
        QSKIP(qPrintable(user.unavailable()));
    PlayerSeats mine(folder.path());
    PlayerSeats other(folder.path());

    const Seat seat = mine.take(QStringLiteral("Анна"));
    const Seat others = other.take(QStringLiteral("Анна"));
    QVERIFY(seat);
    QVERIFY(others);

    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestPlayerSeats::seatsFolderThatIsNoRealFolderRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a plain file") << "file";
    QTest::newRow("a link to the program folder itself") << "link to itself";
    QTest::newRow("a link into another folder") << "link elsewhere";
    QTest::newRow("a link to nowhere") << "dangling link";
}

void TestPlayerSeats::seatsFolderThatIsNoRealFolderRefuses()
{
    // Where the seats' folder is not a real folder, no lock can be held, while the player's file
    // could be saved: the player is refused with the reason, and no file anywhere is written or
    // removed, a player's file beginning with a byte-order mark included.
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString seats = QDir(folder.path()).filePath(kSeatsFolder);
    const QByteArray player = "\xEF\xBB\xBF"
                              "3000\r\n1\r\n2\r\n";
    QVERIFY(writeBytes(QDir(folder.path()).filePath(QStringLiteral("Анна.mvg")), player));
    if (kind == QLatin1String("file"))
        QVERIFY(writeBytes(seats, "not a folder"));
    else if (kind == QLatin1String("link to itself"))
        QVERIFY(QFile::link(QStringLiteral("."), seats));
    else if (kind == QLatin1String("link elsewhere"))
        QVERIFY(QFile::link(elsewhere.path(), seats));
    else
        QVERIFY(QFile::link(QDir(elsewhere.path()).filePath(QStringLiteral("gone")), seats));
    PlayerSeats mine(folder.path());

    const Seat seated = mine.take(QStringLiteral("Анна"));
    QVERIFY(!seated);
    QCOMPARE(seated.refusal(), Seat::Refusal::LockFailed);
    QCOMPARE(seated.message(), QStringLiteral("Не удалось занять место игрока «Анна»: «.seats» в "
                                              "папке программы — не папка."));
    QVERIFY(!mine.take(QStringLiteral("Борис")));

    QCOMPARE(fileBytes(QDir(folder.path()).filePath(QStringLiteral("Анна.mvg"))), player);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Анна.mvg"});
    QCOMPARE(
        QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void TestPlayerSeats::linkPutInTheFoldersPlaceLaterIsNeverFollowed()
{
    // The seats' folder is swapped for a link to the program folder while a player sits: giving
    // the seat up removes the lock from the folder it was made in, never the player's file the
    // link now leads to, and the next seat is refused rather than made through the link.
    QTemporaryDir folder;
    QDir program(folder.path());
    PlayerSeats mine(folder.path());
    std::optional<Seat> seat = mine.take(QStringLiteral("Анна"));
    QVERIFY(*seat);
    QVERIFY(program.rename(kSeatsFolder, QStringLiteral("old seats")));
    QVERIFY(QFile::link(QStringLiteral("."), program.filePath(kSeatsFolder)));
    const QByteArray player = "3000\r\n1\r\n2\r\n";
    QVERIFY(writeBytes(program.filePath(QStringLiteral("Анна.mvg")), player));

    QVERIFY(!mine.take(QStringLiteral("Борис")));
    seat.reset();

    QCOMPARE(fileBytes(program.filePath(QStringLiteral("Анна.mvg"))), player);
    QCOMPARE(program.entryList(QDir::Files), QStringList{"Анна.mvg"});
    QCOMPARE(QDir(program.filePath(QStringLiteral("old seats"))).entryList(QDir::Files),
             QStringList());
}

void TestPlayerSeats::fileThatTookTheLocksPlaceIsKept()
{
    // A file put in the lock's place while the player sits is not this copy's lock: giving the
    // seat up leaves it as it is.
    QTemporaryDir folder;
    PlayerSeats mine(folder.path());
    std::optional<Seat> seat = mine.take(QStringLiteral("Анна"));
    QVERIFY(*seat);
    const QString lock = QDir(folder.path()).filePath(kSeatsFolder + QStringLiteral("/Анна.mvg"));
    const QString other = QDir(folder.path()).filePath(QStringLiteral("other"));
    QVERIFY(writeBytes(other, "someone else's"));
    QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(lock).constData()),
             0);

    seat.reset();

    QCOMPARE(fileBytes(lock), QByteArray("someone else's"));
}

void TestPlayerSeats::lockThatNoProcessHoldsIsNoSeat_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("naming this running process") << "running process";
    QTest::newRow("a link to the player's file") << "link";
    QTest::newRow("a hard link of the player's file") << "hard link";
    QTest::newRow("a link to nowhere") << "dangling link";
}

void TestPlayerSeats::lockThatNoProcessHoldsIsNoSeat()
{
    // What lies at the lock's path seats nobody unless a live process holds it: the player is
    // seated, and then held against other copies. The player's file is neither written nor
    // removed, when the seat is taken or when it is given up.
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QDir program(folder.path());
    QVERIFY(program.mkdir(kSeatsFolder));
    const QString playerFile = program.filePath(QStringLiteral("Анна.mvg"));
    const QByteArray player = "3000\r\n1\r\n2\r\n";
    QVERIFY(writeBytes(playerFile, player));
    const QString lock = program.filePath(kSeatsFolder + QStringLiteral("/Анна.mvg"));
    if (kind == QLatin1String("running process")) {
        // As a lock that only names its owner would be written.
        QVERIFY(writeBytes(lock, QByteArray::number(qint64(getpid())) + '\n' +
                                     QCoreApplication::applicationName().toUtf8() + "\nhost\n"));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(playerFile, lock));
    } else if (kind == QLatin1String("hard link")) {
        QCOMPARE(
            link(QFile::encodeName(playerFile).constData(), QFile::encodeName(lock).constData()),
            0);
    } else {
        QVERIFY(QFile::link(program.filePath(QStringLiteral("gone")), lock));
    }
    PlayerSeats mine(folder.path());
    PlayerSeats other(folder.path());

    std::optional<Seat> seat = mine.take(QStringLiteral("Анна"));
    QVERIFY(*seat);
    QVERIFY(!other.take(QStringLiteral("Анна")));
    QCOMPARE(fileBytes(playerFile), player);
    seat.reset();

    QCOMPARE(fileBytes(playerFile), player);
    QCOMPARE(program.entryList(QDir::Files), QStringList{"Анна.mvg"});
    QVERIFY(other.take(QStringLiteral("Анна")));
}

void TestPlayerSeats::heldSeatNeverGoesStaleByAge()
{
    // A player may sit for days: a lock held by a live process stays taken however old its file.
    QTemporaryDir folder;
    SeatInChild other(folder.path(), QStringLiteral("Анна"));
    QVERIFY(other.seated());
    QFile lock(QDir(folder.path()).filePath(kSeatsFolder + QStringLiteral("/Анна.mvg")));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    const QDateTime longAgo = QDateTime::currentDateTime().addYears(-1);
    QVERIFY(lock.setFileTime(longAgo, QFileDevice::FileModificationTime));
    QVERIFY(lock.setFileTime(longAgo, QFileDevice::FileAccessTime));
    lock.close();
    PlayerSeats mine(folder.path());

    const Seat seated = mine.take(QStringLiteral("Анна"));

    QCOMPARE(seated.refusal(), Seat::Refusal::SeatedElsewhere);
    QCOMPARE(seated.message(), QStringLiteral("Игрок «Анна» уже сидит за другим столом."));
    other.crash();
    QVERIFY(mine.take(QStringLiteral("Анна")));
}

void TestPlayerSeats::seatsFolderTamperedWithSeatsNobodyElse_data()
{
    QTest::addColumn<QString>("tampering"); // done to the seats' folder while the child sits
    QTest::newRow("the seats' folder removed") << "remove";
    QTest::newRow("the seats' folder swapped for an empty one") << "swap";
    QTest::newRow("a file renamed over the lock") << "file";
    QTest::newRow("a link renamed over the lock") << "link";
}

void TestPlayerSeats::seatsFolderTamperedWithSeatsNobodyElse()
{
    // A second process sits as Анна, and her lock is removed or replaced under it, as a user
    // cleaning hidden folders does: this copy still cannot seat her. The child wins and leaves,
    // its winnings saved, and then she is seated here with them.
    QFETCH(QString, tampering);
    QTemporaryDir folder;
    QDir program(folder.path());
    const QString playerFile = program.filePath(QStringLiteral("Анна.mvg"));
    QVERIFY(writeBytes(playerFile, "1000\r\n0\r\n0\r\n"));
    SeatInChild other(folder.path(), QStringLiteral("Анна"));
    QVERIFY(other.seated());
    const QString seats = program.filePath(kSeatsFolder);
    const QString lock = seats + QStringLiteral("/Анна.mvg");
    const QString aside = program.filePath(QStringLiteral("aside"));
    if (tampering == QLatin1String("remove")) {
        QVERIFY(QDir(seats).removeRecursively());
    } else if (tampering == QLatin1String("swap")) {
        QVERIFY(program.rename(kSeatsFolder, QStringLiteral("old seats")));
        QVERIFY(program.mkdir(kSeatsFolder));
    } else {
        if (tampering == QLatin1String("file"))
            QVERIFY(writeBytes(aside, "a file of its own"));
        else
            QVERIFY(QFile::link(playerFile, aside));
        QCOMPARE(
            std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(lock).constData()),
            0);
    }
    PlayerSeats mine(folder.path());

    const Seat refused = mine.take(QStringLiteral("Анна"));

    QVERIFY(!refused);
    QCOMPARE(refused.message(), QStringLiteral("Игрок «Анна» уже сидит за другим столом."));
    QCOMPARE(fileBytes(playerFile), QByteArray("1000\r\n0\r\n0\r\n"));
    QCOMPARE(other.leave(3000), QString());
    QCOMPARE(fileBytes(playerFile), QByteArray("3000\r\n0\r\n0\r\n"));
    const Seat seat = mine.take(QStringLiteral("Анна"));
    QVERIFY(seat);
}

void TestPlayerSeats::saveNeverOverwritesWhatAnotherSaved_data()
{
    QTest::addColumn<QString>("meanwhile"); // while the child sits as Анна with 1000 $
    QTest::addColumn<QString>("told");      // the child on leaving with 1500 $, "" once saved
    QTest::addColumn<QByteArray>("kept");   // in her file afterwards

    const QString another = QStringLiteral("Не удалось сохранить игрока «Анна»: место этого игрока "
                                           "заняла другая копия игры.");
    const QString changed =
        QStringLiteral("Не удалось сохранить игрока «Анна»: файл игрока изменила другая копия "
                       "игры или другая программа, он оставлен как есть.");
    QTest::newRow("another copy sat down and saved, the seats and her file replaced")
        << "another copy" << another << QByteArray("3000\r\n0\r\n0\r\n");
    QTest::newRow("another program rewrote her file")
        << "rewritten" << changed << QByteArray("5000\r\n7\r\n3\r\n");
    QTest::newRow("the seats' folder removed, nobody else there")
        << "removed" << QString() << QByteArray("1500\r\n0\r\n0\r\n");
}

void TestPlayerSeats::saveNeverOverwritesWhatAnotherSaved()
{
    // Whatever was done while a second process sat as Анна, its save on leaving never replaces
    // what another copy or another program saved: it says why, and her file stays as it is.
    // Where only the seats' folder went and nobody else sat down, the save is made.
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    QFETCH(QByteArray, kept);
    QTemporaryDir folder;
    QDir program(folder.path());
    const QString playerFile = program.filePath(QStringLiteral("Анна.mvg"));
    QVERIFY(writeBytes(playerFile, "1000\r\n0\r\n0\r\n"));
    SeatInChild other(folder.path(), QStringLiteral("Анна"));
    QVERIFY(other.seated());
    PlayerSeats mine(folder.path());
    Seat seat;
    if (meanwhile == QLatin1String("another copy")) {
        // Both of her locks gone: the seats' folder removed and her file saved anew by hand.
        QVERIFY(QDir(program.filePath(kSeatsFolder)).removeRecursively());
        QVERIFY(writePlayerFile(folder.path(), QStringLiteral("Анна"), 1000, 0.0, 0).ok);
        seat = mine.take(QStringLiteral("Анна"));
        QVERIFY(seat);
        QVERIFY(saveSeatedPlayer(seat, folder.path(), QStringLiteral("Анна"), 3000, 0.0, 0).ok);
    } else if (meanwhile == QLatin1String("rewritten")) {
        QVERIFY(writePlayerFile(folder.path(), QStringLiteral("Анна"), 5000, 7.0, 3).ok);
    } else {
        QVERIFY(QDir(program.filePath(kSeatsFolder)).removeRecursively());
    }

    QCOMPARE(other.leave(1500), told);

    QCOMPARE(fileBytes(playerFile), kept);
    QCOMPARE(program.entryList(QDir::Files), QStringList{"Анна.mvg"});
}

void TestPlayerSeats::lockTheSystemRefusesIsToldInRussian_data()
{
    QTest::addColumn<int>("error"); // of every flock
    QTest::addColumn<bool>("seatsFolderThere");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no lock service, a network share")
        << ENOLCK << false << QStringLiteral("файловая система папки не даёт блокировать файлы");
    QTest::newRow("no lock service, the seats' folder there")
        << ENOLCK << true << QStringLiteral("файловая система папки не даёт блокировать файлы");
    QTest::newRow("locks not supported")
        << EOPNOTSUPP << false
        << QStringLiteral("файловая система папки не умеет блокировать файлы");
    QTest::newRow("an error without words of its own")
        << EDOM << false << QStringLiteral("непредвиденная ошибка системы (код %1)").arg(EDOM);
}

void TestPlayerSeats::lockTheSystemRefusesIsToldInRussian()
{
    // Where the file system keeps no locks, the player is refused with the reason in Russian,
    // and the refusal leaves neither a lock file nor a seats' folder it made.
    QFETCH(int, error);
    QFETCH(bool, seatsFolderThere);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QDir program(folder.path());
    QVERIFY(writeBytes(program.filePath(QStringLiteral("Анна.mvg")), "1000\r\n0\r\n0\r\n"));
    if (seatsFolderThere)
        QVERIFY(program.mkdir(kSeatsFolder));
    PlayerSeats mine(folder.path());

    g_flockError = error;
    const Seat refused = mine.take(QStringLiteral("Анна"));
    g_flockError = 0;

    QVERIFY(!refused);
    QCOMPARE(refused.refusal(), Seat::Refusal::LockFailed);
    QCOMPARE(refused.message(),
             QStringLiteral("Не удалось занять место игрока «Анна»: %1.").arg(reason));
    QStringList expected{QStringLiteral("Анна.mvg")};
    if (seatsFolderThere)
        expected.prepend(kSeatsFolder);
    QCOMPARE(program.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
    QCOMPARE(seatFiles(folder.path()), QStringList());
}

void TestPlayerSeats::saveKilledHalfWayIsClearedOnceSeated()
{
    // A copy is killed while it saves Анна over a link, her new file written beside the link
    // under a temporary name. Once she is seated again, that file goes; nothing else that only
    // looks like one does: another player's, a link, a folder, other names.
    QTemporaryDir folder;
    QDir program(folder.path());
    const QString playerFile = program.filePath(QStringLiteral("Анна.mvg"));
    QVERIFY(writeBytes(program.filePath(QStringLiteral("saved")), "1000\r\n0\r\n0\r\n"));
    QVERIFY(QFile::link(QStringLiteral("saved"), playerFile));
    const pid_t child = fork();
    if (child == 0) {
        g_fsyncHangs = true;
        saveWholeFile(playerFile, "3000\r\n0\r\n0\r\n");
        _exit(0);
    }
    QVERIFY(child > 0);
    const auto deadSaves = [&] {
        return program.entryList({QStringLiteral("Анна.mvg.??????")}, QDir::Files);
    };
    QTRY_COMPARE(deadSaves().size(), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const QString dead = deadSaves().first();
    QCOMPARE(fileBytes(program.filePath(dead)), QByteArray("3000\r\n0\r\n0\r\n"));
    const QStringList kept{QStringLiteral("Анна.mvg.notes"), QStringLiteral("Анна.mvg.abc-12"),
                           QStringLiteral("Анна.mvg.Abc1234"), QStringLiteral("Борис.mvg.Abc123"),
                           QStringLiteral("xАнна.mvg.Abc123")};
    for (const QString& name : kept)
        QVERIFY(writeBytes(program.filePath(name), "kept"));
    QVERIFY(
        QFile::link(QStringLiteral("saved"), program.filePath(QStringLiteral("Анна.mvg.Lnk123"))));
    QVERIFY(program.mkdir(QStringLiteral("Анна.mvg.Dir123")));
    PlayerSeats mine(folder.path());

    const Seat seat = mine.take(QStringLiteral("Анна"));

    QVERIFY(seat);
    QVERIFY(!QFile::exists(program.filePath(dead)));
    for (const QString& name : kept)
        QCOMPARE(fileBytes(program.filePath(name)), QByteArray("kept"));
    QVERIFY(QFileInfo(program.filePath(QStringLiteral("Анна.mvg.Lnk123"))).isSymLink());
    QVERIFY(QFileInfo(program.filePath(QStringLiteral("Анна.mvg.Dir123"))).isDir());
    QCOMPARE(fileBytes(playerFile), QByteArray("1000\r\n0\r\n0\r\n"));
}

QTEST_GUILESS_MAIN(TestPlayerSeats)
#include "test_player_seats.moc"
