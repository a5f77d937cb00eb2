// Saves of the player file and the card back, each through its real writer: one that fails
// leaves the old file byte for byte, leaves nothing beside it and says why in Russian; none ever
// writes outside the folder.

#include "app/file_size_limit.h"
#include "core/player_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "ui/pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Writer
{
    PlayerFile,
    CardBack
};

enum class Fault
{
    // The file may grow to a few bytes only, as on a full disk.
    SizeLimit,
    ReadOnlyFolder,
    ReadOnlyFile
};

struct Save
{
    bool ok = false;
    QString message;
};

const QString kPlayer = QStringLiteral("Анна");
const QByteArray kOldBytes = "250\r\n3\r\n1\r\n";
constexpr rlim_t kFewBytes = 4;

QString fileName(Writer writer)
{
    return writer == Writer::PlayerFile ? kPlayer + kPlayerFileSuffix : kCardBackFileName;
}

Save runWriter(Writer writer, const QString& folder)
{
    if (writer == Writer::PlayerFile) {
        const FileOutcome outcome = writePlayerFile(folder, kPlayer, 1000, 0.0, 0);
        return {outcome.ok, outcome.message};
    }
    QImage back(10, 15, QImage::Format_RGB32);
    back.fill(Qt::red);
    Save save;
    save.ok = writePictureFile(back, QDir(folder).filePath(kCardBackFileName), &save.message);
    return save;
}

// The writer in a child process whose files cannot grow past a few bytes, started as the game
// starts: SIGXFSZ as a shell leaves it, then what the game's main() does first. The write then
// fails with EFBIG instead of ending the child. The child tells its message through a pipe and
// its success through its exit code.
Save runUnderSizeLimit(Writer writer, const QString& folder)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {true, QStringLiteral("no pipe")};
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kFewBytes, kFewBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        letWritesPastFileSizeLimitFail();
        const Save save = runWriter(writer, folder);
        const QByteArray message = save.message.toUtf8();
        (void)!write(pipeEnds[1], message.constData(), std::size_t(message.size()));
        _exit(save.ok ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray message;
    char buffer[256];
    ssize_t count = 0;
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, count);
    ::close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {!WIFEXITED(status) || WEXITSTATUS(status) != 1, QString::fromUtf8(message)};
}

// Everything in the folder, hidden files and links included, by name.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kOpenToAll =
    kReadOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kWritableFile =
    kReadOnlyFile | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// The program folder "game" in a scratch root, with a link where the writer's file belongs,
// pointing at target (relative to the root), which holds the old bytes when it exists.
struct LinkedPlace
{
    QTemporaryDir root;
    QString folder = root.filePath(QStringLiteral("game"));
    QString targetPath;
    QString place;

    LinkedPlace(Writer writer, const QString& target, bool targetExists)
        : targetPath(root.filePath(target)), place(QDir(folder).filePath(fileName(writer)))
    {
        QDir().mkpath(folder);
        if (targetExists) {
            QFile file(targetPath);
            if (!file.open(QIODevice::WriteOnly) || file.write(kOldBytes) != kOldBytes.size())
                qFatal("the link's target cannot be written");
        }
        if (!QFile::link(targetPath, place))
            qFatal("no link can be made where the file belongs");
    }
};

// What the game told and how it ended, run as a child by runDrivenGame.
struct GameRun
{
    bool endedByItself = false; // exited, rather than killed by a signal or the deadline
    int exitCode = -1;
    QStringList messages;
};

// The game, its own main() included, in the folder as its program folder, played as
// tests/support/driven_game.cpp's plan says. It is started as a shell with ulimit -f starts it:
// SIGXFSZ at its default, files limited to limit bytes. Its standard error goes to the file
// errors in the folder, which Qt's own messages at start write to, or nowhere when "".
GameRun runDrivenGame(const QString& folder, const QString& plan, rlim_t limit,
                      const QString& errors)
{
    const QString game = QDir(folder).filePath(QStringLiteral("mirtavo"));
    if (!QFile::copy(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/mirtavo-driven-game"),
                     game) ||
        !QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    const QByteArray gamePath = QFile::encodeName(game);
    const QByteArray errorsPath = errors.isEmpty()
                                      ? QByteArray("/dev/null")
                                      : QFile::encodeName(QDir(folder).filePath(errors));
    QList<QByteArray> environment{"QT_QPA_PLATFORM=offscreen", "MIRTAVO_DRIVE=" + plan.toUtf8(),
                                  // Qt tells every plugin it loads: writes the start makes.
                                  "QT_DEBUG_PLUGINS=1", "LC_ALL=C.UTF-8"};
    for (const char* kept : {"HOME", "PATH", "XDG_RUNTIME_DIR"}) {
        if (qEnvironmentVariableIsSet(kept))
            environment << QByteArray(kept) + '=' + qgetenv(kept);
    }
    std::vector<char*> envp;
    for (QByteArray& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(gamePath.constData()), nullptr};

    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int errorsFd = ::open(errorsPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(errorsFd, STDERR_FILENO);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        execve(gamePath.constData(), argv, envp.data());
        _exit(127);
    }
    ::close(out[1]);
    // The child ends by itself once it has played, or is ended at the deadline.
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    constexpr qint64 kDeadlineMs = 60000;
    for (;;) {
        pollfd ready{out[0], POLLIN, 0};
        const qint64 left = kDeadlineMs - clock.elapsed();
        if (left <= 0 || poll(&ready, 1, int(left)) <= 0)
            break;
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, got);
    }
    ::close(out[0]);
    if (clock.elapsed() >= kDeadlineMs)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    GameRun run;
    run.endedByItself = WIFEXITED(status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("message: "))
            run.messages << QString::fromUtf8(line.mid(9));
    }
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

class TestFileSaves : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void linkInTheFilesPlaceIsReplaced_data();
    void linkInTheFilesPlaceIsReplaced();
    void failedSaveOverALinkKeepsTheLink_data();
    void failedSaveOverALinkKeepsTheLink();
    void gameUnderAFileSizeLimitTellsAndKeepsTheFile_data();
    void gameUnderAFileSizeLimitTellsAndKeepsTheFile();
};

void TestFileSaves::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");

    const QString tooLarge = QStringLiteral("файл слишком большой");
    const QString noRights = QStringLiteral("нет прав на запись");
    QTest::newRow("player file, size limit") << Writer::PlayerFile << Fault::SizeLimit << tooLarge;
    QTest::newRow("card back, size limit") << Writer::CardBack << Fault::SizeLimit << tooLarge;
    QTest::newRow("player file, read-only folder")
        << Writer::PlayerFile << Fault::ReadOnlyFolder << noRights;
    QTest::newRow("card back, read-only folder")
        << Writer::CardBack << Fault::ReadOnlyFolder << noRights;
    QTest::newRow("player file, read-only file")
        << Writer::PlayerFile << Fault::ReadOnlyFile << noRights;
    QTest::newRow("card back, read-only file")
        << Writer::CardBack << Fault::ReadOnlyFile << noRights;
}

void TestFileSaves::failedSaveKeepsTheOldFile()
{
    QFETCH(Writer, writer);
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("game"));
    const QString target = QDir(folder).filePath(fileName(writer));
    QVERIFY(QDir().mkpath(folder));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(kOldBytes), kOldBytes.size());
    }
    // The ordinary user reaches the folder and may write the folder and the file, except the one
    // that is at fault.
    QVERIFY(QFile::setPermissions(root.path(), kReadOnly));
    QVERIFY(QFile::setPermissions(folder, fault == Fault::ReadOnlyFolder ? kReadOnly : kOpenToAll));
    QVERIFY(QFile::setPermissions(target,
                                  fault == Fault::ReadOnlyFile ? kReadOnlyFile : kWritableFile));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, kOpenToAll); });

    Save save;
    if (fault == Fault::SizeLimit) {
        save = runUnderSizeLimit(writer, folder);
    } else {
        const OrdinaryUser user;
        if (!user.unavailable().isEmpty())
            QSKIP(qPrintable(user.unavailable()));
        save = runWriter(writer, folder);
    }

    QVERIFY(!save.ok);
    QVERIFY2(save.message.contains(QStringLiteral(": ") + reason + QLatin1Char('.')),
             qPrintable(save.message));
    QCOMPARE(fileBytes(target), kOldBytes);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{fileName(writer)});
}

void TestFileSaves::linkInTheFilesPlaceIsReplaced_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("target"); // relative to the root; the program folder is "game"
    QTest::addColumn<bool>("targetExists");

    for (const Writer writer : {Writer::PlayerFile, Writer::CardBack}) {
        const char* name = writer == Writer::PlayerFile ? "player file" : "card back";
        QTest::addRow("%s, link to a file outside", name)
            << writer << QStringLiteral("outside.txt") << true;
        QTest::addRow("%s, link to a missing file outside", name)
            << writer << QStringLiteral("missing.txt") << false;
        QTest::addRow("%s, link to another file in the folder", name)
            << writer << QStringLiteral("game/other.mvg") << true;
    }
}

void TestFileSaves::linkInTheFilesPlaceIsReplaced()
{
    // A link where the file belongs is itself replaced by the new file; whatever it points to
    // stays as it was, and a missing target is not made.
    QFETCH(Writer, writer);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    const LinkedPlace linked(writer, target, targetExists);

    const mode_t umaskBefore = umask(022);
    const Save save = runWriter(writer, linked.folder);
    umask(umaskBefore);

    QVERIFY2(save.ok, qPrintable(save.message));
    const QFileInfo written(linked.place);
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    // As every new file of a save: what the umask leaves of read and write for all.
    struct stat status = {};
    QCOMPARE(lstat(QFile::encodeName(linked.place).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0644));
    QVERIFY(fileBytes(linked.place).startsWith(writer == Writer::PlayerFile ? "1000\r\n" : "BM"));
    if (targetExists)
        QCOMPARE(fileBytes(linked.targetPath), kOldBytes);
    else
        QVERIFY(!QFileInfo(linked.targetPath).isSymLink() && !QFileInfo::exists(linked.targetPath));
    QStringList left{fileName(writer)};
    if (target.startsWith(QStringLiteral("game/")))
        left.prepend(QFileInfo(target).fileName());
    QCOMPARE(entries(linked.folder), left);
}

void TestFileSaves::failedSaveOverALinkKeepsTheLink_data()
{
    linkInTheFilesPlaceIsReplaced_data();
}

void TestFileSaves::failedSaveOverALinkKeepsTheLink()
{
    // A save over a link that fails half-way (a full disk) leaves the link where it was, pointing
    // where it did, its target as it was, and nothing beside it: the player stays in the list.
    QFETCH(Writer, writer);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    const LinkedPlace linked(writer, target, targetExists);
    const QStringList before = entries(linked.folder);

    const Save save = runUnderSizeLimit(writer, linked.folder);

    QVERIFY(!save.ok);
    QVERIFY2(save.message.contains(QStringLiteral(": файл слишком большой.")),
             qPrintable(save.message));
    QVERIFY(QFileInfo(linked.place).isSymLink());
    QCOMPARE(QFileInfo(linked.place).symLinkTarget(), linked.targetPath);
    if (targetExists)
        QCOMPARE(fileBytes(linked.targetPath), kOldBytes);
    else
        QVERIFY(!QFileInfo::exists(linked.targetPath));
    QCOMPARE(entries(linked.folder), before);
}

void TestFileSaves::gameUnderAFileSizeLimitTellsAndKeepsTheFile_data()
{
    QTest::addColumn<QString>("plan");   // of tests/support/driven_game.cpp
    QTest::addColumn<int>("limit");      // bytes a file may grow to
    QTest::addColumn<QString>("errors"); // the file standard error goes to, "" for none
    QTest::addColumn<QStringList>("told");

    const QString exit = QStringLiteral("Выйти?! Точно?");
    QTest::newRow("Анна leaves after SMALLCHIPSPLEASE, 10 bytes")
        << "leave-after-chips" << 10 << QString()
        << QStringList{QStringLiteral("Не удалось сохранить игрока «Анна»: файл слишком "
                                      "большой.\\nУйти из-за стола без сохранения?"),
                       exit};
    // The start's own messages fill the file standard error goes to before any window opens.
    QTest::newRow("a write at start, then a new player, 6 bytes")
        << "new-player" << 6 << QStringLiteral("errors.txt")
        << QStringList{QStringLiteral("Не удалось сохранить игрока «Вера»: файл слишком большой."),
                       exit};
}

void TestFileSaves::gameUnderAFileSizeLimitTellsAndKeepsTheFile()
{
    // The game started from a shell whose ulimit -f is a few bytes, the signal SIGXFSZ as the
    // shell leaves it: a write past the limit, at start or on a save, never ends the game. A
    // save that fails is told as a full disk is, and Анна's file keeps her 1000 $. The game
    // ends by its own exit button.
    QFETCH(QString, plan);
    QFETCH(int, limit);
    QFETCH(QString, errors);
    QFETCH(QStringList, told);
    QTemporaryDir folder;
    const QString anna = QDir(folder.path()).filePath(QStringLiteral("Анна.mvg"));
    {
        QFile file(anna);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("1000\r\n0\r\n0\r\n"), qint64(12));
    }

    const GameRun run = runDrivenGame(folder.path(), plan, rlim_t(limit), errors);

    QCOMPARE(run.messages, told);
    QVERIFY(run.endedByItself);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileBytes(anna), QByteArray("1000\r\n0\r\n0\r\n"));
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.mvg*")}, QDir::Files),
             QStringList{QStringLiteral("Анна.mvg")});
    if (!errors.isEmpty())
        QCOMPARE(QFileInfo(QDir(folder.path()).filePath(errors)).size(), qint64(limit));
}

QTEST_GUILESS_MAIN(TestFileSaves)
#include "test_file_saves.moc"
