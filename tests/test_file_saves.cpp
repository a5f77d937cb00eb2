// Saves of the player file and the card back, each through its real writer: one that fails
// leaves the old file byte for byte, leaves nothing beside it and says why in Russian; none ever
// writes outside the folder.

#include "core/player_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "ui/pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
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

// The writer in a child process whose files cannot grow past a few bytes. SIGXFSZ is ignored,
// so the write fails with EFBIG instead of ending the child. The child tells its message through
// a pipe and its success through its exit code.
Save runUnderSizeLimit(Writer writer, const QString& folder)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {true, QStringLiteral("no pipe")};
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const rlimit limit{kFewBytes, kFewBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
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

QTEST_GUILESS_MAIN(TestFileSaves)
#include "test_file_saves.moc"
