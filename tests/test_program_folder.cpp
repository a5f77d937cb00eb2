// Where the players and the card back live: beside the program, or in the user's data folder
// when the game is installed or its folder cannot be written.

#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_dialogs.h"
#include "screens/rules/start_screen_rules.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "ui/pictures.h"
#include "ui/program_folder.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <pwd.h>
#include <unistd.h>

namespace {

QImage filled(Qt::GlobalColor colour)
{
    QImage picture(4, 6, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QImage cardBackIn(const QString& folder)
{
    return readPictureFile(QDir(folder).filePath(kCardBackFileName))
        .convertToFormat(QImage::Format_RGB32);
}

// An installed game under prefix: the executable's folder, writable here as /usr/games is for
// root, and the data folder beside it with the given default card back. Returns the first.
QString installedLayout(const QTemporaryDir& prefix, const QImage& defaultBack)
{
    const QString games = QDir(prefix.path()).filePath(QStringLiteral("games"));
    const QString installedData = installedDataFolder(games);
    if (!QDir().mkpath(games) || !QDir().mkpath(installedData) ||
        !writePictureFile(defaultBack, QDir(installedData).filePath(kCardBackFileName)))
        return {};
    return games;
}

constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kOpenFolder =
    kReadOnlyFolder | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

const QString kAnnaFile = QStringLiteral("Анна.mvg");
const QString kBorisFile = QStringLiteral("Борис.mvg");
const QByteArray kAnnaInProgramFolder = "250\r\n3\r\n1\r\n";
const QByteArray kBorisInProgramFolder = "10\r\n0\r\n9\r\n";

// Under a root nobody may write, a program folder "bin" that its user cannot write, holding the
// players "Анна" and "Борис" and a blue card back, all three read-only, and the user's empty data
// folder "home/data", which anyone may write. A failed step fails the test that makes it.
struct ReadOnlyInstall
{
    QTemporaryDir root;
    QString bin = root.filePath(QStringLiteral("bin"));
    QString data = root.filePath(QStringLiteral("home/data"));

    ReadOnlyInstall()
    {
        QVERIFY(QFile::setPermissions(root.path(), kReadOnlyFolder));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("home")), kOpenFolder));
        QVERIFY(QFile::setPermissions(data, kOpenFolder));
        writeFile(QDir(bin).filePath(kAnnaFile), kAnnaInProgramFolder, kReadOnlyFile);
        writeFile(QDir(bin).filePath(kBorisFile), kBorisInProgramFolder, kReadOnlyFile);
        QImage back(10, 15, QImage::Format_RGB32);
        back.fill(Qt::blue);
        QVERIFY(back.save(QDir(bin).filePath(kCardBackFileName), "BMP"));
        QVERIFY(QFile::setPermissions(QDir(bin).filePath(kCardBackFileName), kReadOnlyFile));
        QVERIFY(QFile::setPermissions(bin, kReadOnlyFolder));
    }
};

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
    void playersOfAnUnwritableFolderAreCopiedOnce();
    void unwritableDataFolderStillShowsEveryPlayer();
    void relativeDataHomeIsIgnored_data();
    void relativeDataHomeIsIgnored();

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
    QCOMPARE(resolveProgramFolder(folder.path()).folder, folder.path());
    QVERIFY(!QFileInfo::exists(dataFolder()));
}

void TestProgramFolder::unwritableFolderMovesToTheDataFolder()
{
    // A copy in a folder nobody can write keeps its players in the user's data folder, with a
    // card back there from the first start on.
    const QString folder = resolveProgramFolder(QStringLiteral("/nonexistent/bin")).folder;
    QCOMPARE(folder, dataFolder());
    QVERIFY(!readPictureFile(QDir(folder).filePath(kCardBackFileName)).isNull());
}

void TestProgramFolder::installedGameKeepsPlayersInThePrivateDataFolder()
{
    // An installed game keeps the players in the user's data folder even where it could write
    // its own, and no other user can read them there; the installed card back is copied in.
    QTemporaryDir prefix;
    const QString games = installedLayout(prefix, filled(Qt::red));
    QVERIFY(!games.isEmpty());

    const QString folder = resolveProgramFolder(games).folder;
    QCOMPARE(folder, dataFolder());
    QCOMPARE(cardBackIn(folder), filled(Qt::red));
    QCOMPARE(QFileInfo(folder).permissions() &
                 ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QDir(games).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestProgramFolder::cardBackChosenByTheUserIsKept()
{
    // Every start of the installed game provides a card back, but never over the user's own.
    QTemporaryDir prefix;
    const QString games = installedLayout(prefix, filled(Qt::red));
    QVERIFY(!games.isEmpty());
    const QString folder = resolveProgramFolder(games).folder;
    QVERIFY(writePictureFile(filled(Qt::green), QDir(folder).filePath(kCardBackFileName)));

    QCOMPARE(resolveProgramFolder(games).folder, folder);
    QCOMPARE(cardBackIn(folder), filled(Qt::green));
}

void TestProgramFolder::playersOfAnUnwritableFolderAreCopiedOnce()
{
    // To a user who cannot write the program folder, its players stay reachable: each one is
    // copied into the data folder once, never over a player there, and the copied card back
    // and players can be saved over although their sources are read-only.
    const ReadOnlyInstall install;
    if (QTest::currentTestFailed())
        return;
    const QString& bin = install.bin;
    const QString& data = install.data;
    // "Борис" has played on in the data folder already.
    writeFile(QDir(data).filePath(kBorisFile), "7000\r\n20\r\n9\r\n",
              kReadOnlyFile | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);

    const OrdinaryUser user;
    if (!user.unavailable().isEmpty())
        QSKIP(qPrintable(user.unavailable()));
    QCOMPARE(resolveProgramFolder(bin, data).folder, data);

    QCOMPARE(fileBytes(QDir(data).filePath(kAnnaFile)), kAnnaInProgramFolder);
    QCOMPARE(fileBytes(QDir(data).filePath(kBorisFile)), QByteArray("7000\r\n20\r\n9\r\n"));
    QCOMPARE(readPictureFile(QDir(data).filePath(kCardBackFileName)).pixelColor(0, 0),
             QColor(Qt::blue));
    QString problem;
    QVERIFY2(writePictureFile(filled(Qt::green), QDir(data).filePath(kCardBackFileName), &problem),
             qPrintable(problem));
    const FileOutcome saved = writePlayerFile(data, QStringLiteral("Анна"), 300, 4.0, 1);
    QVERIFY2(saved.ok, qPrintable(saved.message));

    // The money of "Анна" runs out and her file goes: the next start does not bring her back.
    QVERIFY(QFile::remove(QDir(data).filePath(kAnnaFile)));
    QCOMPARE(resolveProgramFolder(bin, data).folder, data);
    QVERIFY(!QFileInfo::exists(QDir(data).filePath(kAnnaFile)));
    QCOMPARE(fileBytes(QDir(data).filePath(kBorisFile)), QByteArray("7000\r\n20\r\n9\r\n"));
}

void TestProgramFolder::unwritableDataFolderStillShowsEveryPlayer()
{
    // A read-only program folder and a data folder of the user's own that cannot be written
    // (0500): nothing is copied, the start screen lists the players of both, each read from
    // where it lies (the data folder's first), the problem names the folder and why, and a save,
    // which goes to the data folder, fails and says why.
    const ReadOnlyInstall install;
    if (QTest::currentTestFailed())
        return;
    const QString& bin = install.bin;
    const QString& data = install.data;
    const QByteArray boris = "7000\r\n20\r\n9\r\n";
    writeFile(QDir(data).filePath(QStringLiteral("Борис.mvg")), boris, kReadOnlyFile);
    writeFile(QDir(data).filePath(QStringLiteral("Вера.mvg")), "40\r\n1\r\n1\r\n", kReadOnlyFile);
    // The data folder is the user's own, and its owner may not write it.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        QVERIFY(nobody);
        QCOMPARE(chown(QFile::encodeName(data).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(data, kOpenFolder); });
    const QStringList before =
        QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const OrdinaryUser user;
    if (!user.unavailable().isEmpty())
        QSKIP(qPrintable(user.unavailable()));
    const ProgramFolders folders = resolveProgramFolder(bin, data);

    QCOMPARE(folders.folder, data);
    QCOMPARE(folders.extraPlayers, bin);
    QCOMPARE(folders.problem,
             QStringLiteral("В папку данных «%1» нельзя записывать: нет прав на запись.\r\n"
                            "Игроки видны, но ни игра, ни новые игроки, ни рубашка карт "
                            "не сохранятся.")
                 .arg(QDir::toNativeSeparators(data)));
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    SharedState shared;
    ScriptedDialogs dialogs;
    RecordingScreens screens;
    FixedRandomSource random;
    PlayerSeats seats(folders.folder);
    StartScreenRules start(StartServices{shared, dialogs, screens, random, seats, folders.folder,
                                         QLocale(QLocale::Russian), folders.extraPlayers});
    start.load();
    QCOMPARE(start.controls().playerFiles,
             QStringList({QStringLiteral("Анна.mvg"), QStringLiteral("Борис.mvg"),
                          QStringLiteral("Вера.mvg")}));
    for (const auto& [index, money] : {std::pair{0, 250}, {1, 7000}, {2, 40}}) {
        start.selectEntry(index);
        QCOMPARE(shared.playerMoney, money);
    }
    const FileOutcome saved = writePlayerFile(folders.folder, QStringLiteral("Борис"), 7100, 21, 9);
    QVERIFY(!saved.ok);
    QVERIFY2(saved.message.contains(QStringLiteral(": нет прав на запись.")),
             qPrintable(saved.message));
    QCOMPARE(fileBytes(QDir(data).filePath(QStringLiteral("Борис.mvg"))), boris);
    QVERIFY(dialogs.log().empty());
}

void TestProgramFolder::relativeDataHomeIsIgnored_data()
{
    QTest::addColumn<QString>("dataHome"); // "<abs>" stands for a folder of its own
    QTest::addColumn<bool>("used");
    QTest::newRow("absolute") << QStringLiteral("<abs>") << true;
    QTest::newRow("relative") << QStringLiteral("data") << false;
    QTest::newRow("relative to the working folder") << QStringLiteral("./share") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestProgramFolder::relativeDataHomeIsIgnored()
{
    // A relative XDG_DATA_HOME is ignored, as the base directory rules say: the players live in
    // ~/.local/share/<game> wherever the game was started, and nothing appears in the working
    // folder.
    QFETCH(QString, dataHome);
    QFETCH(bool, used);
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString working = root.filePath(QStringLiteral("working"));
    const QString absolute = root.filePath(QStringLiteral("xdg"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(working));
    if (dataHome == QStringLiteral("<abs>"))
        dataHome = absolute;

    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QString oldWorking = QDir::currentPath();
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(oldWorking);
        qputenv("HOME", oldHome);
        if (hadDataHome)
            qputenv("XDG_DATA_HOME", oldDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        QStandardPaths::setTestModeEnabled(true);
    });
    // Test mode would ignore XDG_DATA_HOME altogether.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    QVERIFY(QDir::setCurrent(working));

    const QString expected = (used ? absolute : home + QStringLiteral("/.local/share")) +
                             QLatin1Char('/') + QCoreApplication::applicationName();
    QCOMPARE(resolveProgramFolder(QStringLiteral("/nonexistent/bin")).folder, expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestProgramFolder)
#include "test_program_folder.moc"
