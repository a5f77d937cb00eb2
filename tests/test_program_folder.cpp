// Where the players and the card back live: beside the program, or in the user's data folder
// when the game is installed or its folder cannot be written.

#include "ui/pictures.h"
#include "ui/program_folder.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage Filled(Qt::GlobalColor colour)
{
    QImage picture(4, 6, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QImage CardBackIn(const QString& folder)
{
    return ReadPictureFile(QDir(folder).filePath(kCardBackFileName))
        .convertToFormat(QImage::Format_RGB32);
}

// An installed game under prefix: the executable's folder, writable here as /usr/games is for
// root, and the data folder beside it with the given default card back. Returns the first.
QString InstalledLayout(const QTemporaryDir& prefix, const QImage& defaultBack)
{
    const QString games = QDir(prefix.path()).filePath(QStringLiteral("games"));
    const QString installedData = InstalledDataFolder(games);
    if (!QDir().mkpath(games) || !QDir().mkpath(installedData) ||
        !WritePictureFile(defaultBack, QDir(installedData).filePath(kCardBackFileName)))
        return {};
    return games;
}

} // namespace

class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QDir(dataFolder()).removeRecursively(); }
    void cleanup() { QDir(dataFolder()).removeRecursively(); }
    void writableFolderIsUsedAsItIs();
    void unwritableFolderMovesToTheDataFolder();
    void installedGameKeepsPlayersInThePrivateDataFolder();
    void cardBackChosenByTheUserIsKept();

private:
    static QString dataFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
};

void TestProgramFolder::writableFolderIsUsedAsItIs()
{
    // A build folder or a portable copy keeps everything beside the program.
    QTemporaryDir folder;
    QCOMPARE(ResolveProgramFolder(folder.path()), folder.path());
    QVERIFY(!QFileInfo::exists(dataFolder()));
}

void TestProgramFolder::unwritableFolderMovesToTheDataFolder()
{
    // A copy in a folder nobody can write keeps its players in the user's data folder, with a
    // card back there from the first start on.
    const QString folder = ResolveProgramFolder(QStringLiteral("/nonexistent/bin"));
    QCOMPARE(folder, dataFolder());
    QVERIFY(!ReadPictureFile(QDir(folder).filePath(kCardBackFileName)).isNull());
}

void TestProgramFolder::installedGameKeepsPlayersInThePrivateDataFolder()
{
    // An installed game keeps the players in the user's data folder even where it could write
    // its own, and no other user can read them there; the installed card back is copied in.
    QTemporaryDir prefix;
    const QString games = InstalledLayout(prefix, Filled(Qt::red));
    QVERIFY(!games.isEmpty());

    const QString folder = ResolveProgramFolder(games);
    QCOMPARE(folder, dataFolder());
    QCOMPARE(CardBackIn(folder), Filled(Qt::red));
    QCOMPARE(QFileInfo(folder).permissions() &
                 ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QDir(games).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestProgramFolder::cardBackChosenByTheUserIsKept()
{
    // Every start of the installed game provides a card back, but never over the user's own.
    QTemporaryDir prefix;
    const QString games = InstalledLayout(prefix, Filled(Qt::red));
    QVERIFY(!games.isEmpty());
    const QString folder = ResolveProgramFolder(games);
    QVERIFY(WritePictureFile(Filled(Qt::green), QDir(folder).filePath(kCardBackFileName)));

    QCOMPARE(ResolveProgramFolder(games), folder);
    QCOMPARE(CardBackIn(folder), Filled(Qt::green));
}

QTEST_MAIN(TestProgramFolder)
#include "test_program_folder.moc"
