// A player's seat: one copy of the game at a time, a crashed copy's seat taken over, every name
// that can be saved seated, and a folder that cannot hold a lock.

#include "core/player_file.h"
#include "core/player_seats.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/seat_in_child.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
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
    QVERIFY(mine.take(QStringLiteral("Другой")));
    other.crash();
    QVERIFY(mine.take(name));

    QStringList held{QStringLiteral("Другой.mvg"), name + kPlayerFileSuffix};
    held.sort();
    QCOMPARE(seatFiles(folder.path()), held);
    mine.release(name);
    mine.release(QStringLiteral("Другой"));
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

    QVERIFY(mine.take(QStringLiteral("Игрок")));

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

    QVERIFY(mine.take(name));
    QVERIFY(mine.take(name));
    QVERIFY(!other.take(name));
    mine.release(name);
    QVERIFY(!other.take(name));
    mine.release(name);
    QVERIFY(other.take(name));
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
    QVERIFY(mine.take(QStringLiteral("Анна")));
    const QString seats = QDir(folder.path()).filePath(kSeatsFolder);
    QCOMPARE(link(QFile::encodeName(seats + QStringLiteral("/Анна.mvg")).constData(),
                  QFile::encodeName(seats + QStringLiteral("/анна.mvg")).constData()),
             0);

    QVERIFY(mine.take(QStringLiteral("анна")));
    mine.release(QStringLiteral("Анна"));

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

    QVERIFY(mine.take(QStringLiteral("Анна")));
    QVERIFY(other.take(QStringLiteral("Анна")));

    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(TestPlayerSeats)
#include "test_player_seats.moc"
