// A player's seat: one copy of the game at a time, a crashed copy's seat taken over, every name
// that can be saved seated, and a folder that cannot hold a lock.

#include "core/player_file.h"
#include "core/player_seats.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/seat_in_child.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <optional>
#include <unistd.h>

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

QTEST_GUILESS_MAIN(TestPlayerSeats)
#include "test_player_seats.moc"
