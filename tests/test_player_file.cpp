#include "core/look_alike_names.h"
#include "core/player_file.h"
#include "core/same_file.h"
#include "core/shared_state.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::optional<double>)

namespace QTest {
template <> char* toString(const std::optional<double>& value)
{
    return value ? QTest::toString(*value) : qstrdup("no value");
}
} // namespace QTest

namespace {

const std::optional<double> kNoValue;

// The values a player holds before a file is read over them.
SharedState playerWithHistory()
{
    SharedState state;
    state.playerMoney = 100;
    state.gamesWon = 3;
    state.gamesLost = 2;
    return state;
}

// A temporary root with the program folder "game" inside it, so that anything written beside
// the folder can be seen.
struct Folders
{
    QTemporaryDir root;
    QString game;

    Folders() : game(root.filePath(QStringLiteral("game"))) { QDir().mkpath(game); }

    QString inGame(const QString& fileName) const { return QDir(game).filePath(fileName); }

    QStringList filesUnderRoot() const
    {
        QStringList files;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // Every file under the root with its contents.
    QStringList snapshot() const
    {
        QStringList files = filesUnderRoot();
        for (QString& file : files) {
            QFile contents(root.filePath(file));
            file += QLatin1Char('=') + QString::fromLatin1(contents.open(QIODevice::ReadOnly)
                                                               ? contents.readAll()
                                                               : "<unreadable>");
        }
        return files;
    }
};

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void writeRow(const char* name, qint32 money, const std::optional<double>& won, qint32 lost,
              const QByteArray& bytes)
{
    QTest::newRow(name) << money << won << lost << bytes;
}

void readRow(const char* name, const QByteArray& bytes, qint32 money,
             const std::optional<double>& won, qint32 lost)
{
    QTest::newRow(name) << true << bytes << money << won << lost;
}

} // namespace

class PlayerFileTest : public QObject
{
    Q_OBJECT

private slots:
    void newPlayerFile();
    void writtenLines_data();
    void writtenLines();
    void readPlayerFile_data();
    void readPlayerFile();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void hugeFileReadsLikeASmallOne();
    void garbageNeverGivesAnUnwritableWonCount();
    void emptyWonLineSurvivesSaving();
    void playerNameProblem_data();
    void playerNameProblem();
    void lookAlikePlayer_data();
    void lookAlikePlayer();
    void typedNamesThatLookAlike_data();
    void typedNamesThatLookAlike();
    void typedNameFindsTheSavedSpelling_data();
    void typedNameFindsTheSavedSpelling();
    void namesAtTheLimitSaveAgainAndAgain_data();
    void namesAtTheLimitSaveAgainAndAgain();
    void listedNameTooLongToSaveAgainSaysSo();
    void writeIntoMissingFolderFails();
    void writeReplacesTheWholeFile();
    void pathNamesAreRefused_data();
    void pathNamesAreRefused();
    void deleteRemovesExactlyThatFile();
    void nameStartingWithAColonStaysInTheFolder();
    void deleteOfAFileAlreadyGoneSucceeds();
    void deleteInAReadOnlyFolderSaysWhy();
    void deleteRemovesALinkNotItsTarget();
    void sameFileIsOneFileUnderTwoNames_data();
    void sameFileIsOneFileUnderTwoNames();
};

void PlayerFileTest::newPlayerFile()
{
    // A new player's file is named after the player and holds the starting purse and no hands.
    Folders folders;
    const QString name = QStringLiteral("Анна");
    QCOMPARE(playerFilePath(folders.game, name), folders.inGame(QStringLiteral("Анна.mvg")));

    const FileOutcome outcome = writePlayerFile(folders.game, name, 1000, 0.0, 0);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    QCOMPARE(folders.filesUnderRoot(), QStringList{QStringLiteral("game/Анна.mvg")});
    QCOMPARE(fileBytes(folders.inGame(QStringLiteral("Анна.mvg"))),
             QByteArray("1000\r\n0\r\n0\r\n"));
}

void PlayerFileTest::writtenLines_data()
{
    QTest::addColumn<qint32>("money");
    QTest::addColumn<std::optional<double>>("won");
    QTest::addColumn<qint32>("lost");
    QTest::addColumn<QByteArray>("bytes");

    writeRow("plain", 250, 3, 1, "250\r\n3\r\n1\r\n");
    writeRow("won without value", -5, kNoValue, 7, "-5\r\n\r\n7\r\n");
    writeRow("fractional won", 0, 2.5, 0, "0\r\n2.5\r\n0\r\n");
    writeRow("32-bit edges", 2147483647, 1e15, -2147483647 - 1,
             "2147483647\r\n1000000000000000\r\n-2147483648\r\n");
    writeRow("won exactly as held, no exponent", 1, 123456789012345678.0, 0,
             "1\r\n123456789012345680\r\n0\r\n");
    writeRow("the largest won count reads back", 1, std::numeric_limits<double>::max(), 0,
             "1\r\n" + QByteArray("17976931348623157") + QByteArray(292, '0') + "\r\n0\r\n");
    writeRow("the smallest won count, no exponent", 1, std::numeric_limits<double>::denorm_min(), 0,
             "1\r\n0." + QByteArray(323, '0') + "5\r\n0\r\n");
    writeRow("a won count of minus zero loses its sign", 1, -0.0, 0, "1\r\n0\r\n0\r\n");
}

void PlayerFileTest::writtenLines()
{
    // Three CR LF lines, the won count in its shortest decimal form with a period whatever the
    // user's locale, or an empty line when it has no value.
    QFETCH(qint32, money);
    QFETCH(std::optional<double>, won);
    QFETCH(qint32, lost);
    QFETCH(QByteArray, bytes);
    Folders folders;
    QVERIFY(writePlayerFile(folders.game, QStringLiteral("Пётр"), money, won, lost).ok);
    QCOMPARE(fileBytes(folders.inGame(QStringLiteral("Пётр.mvg"))), bytes);
    QCOMPARE(playerFileContents(money, won, lost), bytes);
}

void PlayerFileTest::readPlayerFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint32>("money");
    QTest::addColumn<std::optional<double>>("won");
    QTest::addColumn<qint32>("lost");

    // The player read over has 100 in money, 3 won and 2 lost.
    const std::optional<double> kept = 3;
    const QByteArray nines(400, '9');
    const QByteArray tiny = "0." + QByteArray(400, '0') + "1\r\n";
    const QByteArray hugeLine(8 << 20, 'x');

    QTest::newRow("missing file") << false << QByteArray() << 100 << kept << 2;
    readRow("whole file", "500\r\n7\r\n4\r\n", 500, 7, 4);
    readRow("LF only", "500\n7\n4\n", 500, 7, 4);
    readRow("no line end at all", "500\r\n7\r\n4", 500, 7, 4);
    readRow("empty file", "", 100, kept, 2);
    readRow("only money", "500", 500, kept, 2);
    readRow("only money line", "500\r\n", 500, kept, 2);
    readRow("lost missing", "500\r\n9\r\n", 500, 9, 2);
    readRow("leading blanks", "  500\r\n   7\r\n\t4\r\n", 500, 7, 4);
    readRow("text after the number", "500 coins\r\n7x\r\n4;\r\n", 500, 7, 4);
    readRow("empty lines", "\r\n\r\n\r\n", 0, kNoValue, 0);
    readRow("blank lines", "   \r\n   \r\n   \r\n", 0, kNoValue, 0);
    readRow("no numbers", "abc\r\nxyz\r\n-\r\n", 0, kNoValue, 0);
    readRow("negative", "-50\r\n-1\r\n-3\r\n", -50, -1, -3);
    readRow("fractions, ties to even", "12.5\r\n2.5\r\n13.5\r\n", 12, 2.5, 14);
    readRow("32-bit edges", "2147483647\r\n1\r\n-2147483648\r\n", 2147483647, 1, -2147483647 - 1);
    readRow("beyond 32 bits", "2147483648\r\n5\r\n-2147483649\r\n", 100, 5, 2);
    readRow("far beyond 32 bits", "99999999999999999999\r\n5\r\n-99999999999999999999\r\n", 100, 5,
            2);
    readRow("beyond every number", nines + "\r\n" + nines + "\r\n-" + nines + "\r\n", 100, kept, 2);
    readRow("too small for a double", tiny + tiny + tiny, 0, 0, 0);
    static const char withNul[] = "7\0\0\r\n\0\r\n3\r\n";
    readRow("NUL bytes", QByteArray(withNul, sizeof withNul - 1), 7, kNoValue, 3);
    readRow("only NUL bytes", QByteArray(1000, '\0'), 0, kept, 2);
    // Only the file's first 12 KiB can hold the three lines: the rest is never read.
    readRow("overlong first line hides the others", hugeLine + "\r\n7\r\n4\r\n", 0, kept, 2);
    readRow("long first line within the first 12 KiB", QByteArray(12000, 'x') + "\r\n7\r\n4\r\n", 0,
            7, 4);
    readRow("byte-order mark",
            "\xEF\xBB\xBF"
            "500\r\n7\r\n4\r\n",
            500, 7, 4);
    readRow("byte-order mark alone", "\xEF\xBB\xBF", 100, kept, 2);
    readRow("byte-order mark on the second line",
            "500\r\n\xEF\xBB\xBF"
            "7\r\n4\r\n",
            500, kNoValue, 4);
    readRow("huge file without line ends", hugeLine, 0, kept, 2);
    readRow("huge number", QByteArray(8 << 20, '7'), 100, kept, 2);
}

void PlayerFileTest::readPlayerFile()
{
    // Each of the three values is read on its own; a missing line or a number too large keeps
    // the old value, a line without a number clears it.
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(qint32, money);
    QFETCH(std::optional<double>, won);
    QFETCH(qint32, lost);
    Folders folders;
    const QString path = folders.inGame(QStringLiteral("Анна.mvg"));
    if (present)
        QVERIFY(writeBytes(path, bytes));

    SharedState state = playerWithHistory();
    ::readPlayerFile(path, state);
    QCOMPARE(state.playerMoney, money);
    QCOMPARE(state.gamesWon, won);
    QCOMPARE(state.gamesLost, lost);
}

void PlayerFileTest::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

void PlayerFileTest::onlyRegularFilesAreRead()
{
    // A FIFO or device where a player file should be is not opened at all: reading returns at
    // once, as for a file that cannot be read, instead of waiting for a writer for good.
    QFETCH(QString, kind);
    Folders folders;
    const QString path = folders.inGame(QStringLiteral("Анна.mvg"));
    const QString fifo = folders.inGame(QStringLiteral("fifo"));
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("link to fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folders.game).mkdir(QStringLiteral("Анна.mvg")));
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }

    SharedState state = playerWithHistory();
    ::readPlayerFile(path, state);
    QCOMPARE(state.playerMoney, 100);
    QCOMPARE(state.gamesWon, std::optional<double>(3));
    QCOMPARE(state.gamesLost, 2);
}

void PlayerFileTest::hugeFileReadsLikeASmallOne()
{
    // A gigabyte file (sparse, so it takes no room) is read from its first bytes only.
    Folders folders;
    const QString path = folders.inGame(QStringLiteral("Анна.mvg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("500\r\n7"), qint64(6));
    QVERIFY(file.resize(qint64(1) << 30));
    file.close();

    SharedState state = playerWithHistory();
    ::readPlayerFile(path, state);
    QCOMPARE(state.playerMoney, 500);
    QCOMPARE(state.gamesWon, std::optional<double>(7));
    QCOMPARE(state.gamesLost, 2);
}

void PlayerFileTest::garbageNeverGivesAnUnwritableWonCount()
{
    // Whatever a damaged file holds, the won count read from it is a finite number or none, so
    // it can always be written back.
    Folders folders;
    const QString path = folders.inGame(QStringLiteral("x.mvg"));
    QRandomGenerator random(20240611);
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes(int(random.bounded(1, 1 << 16)), '\0');
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        // Lines of digits, signs and periods now and then, the stuff numbers are made of.
        if (round % 2 == 0) {
            for (char& byte : bytes)
                byte = "0123456789+-.e \r\n"[static_cast<unsigned char>(byte) % 17];
        }
        QVERIFY(writeBytes(path, bytes));
        SharedState state = playerWithHistory();
        ::readPlayerFile(path, state);
        if (state.gamesWon)
            QVERIFY2(std::isfinite(*state.gamesWon), qPrintable(QString::number(round)));
    }
}

void PlayerFileTest::emptyWonLineSurvivesSaving()
{
    // A won count without a value stays without one when saved, and a won hand makes it 1.
    Folders folders;
    const QString name = QStringLiteral("Анна");
    const QString path = playerFilePath(folders.game, name);
    QVERIFY(writeBytes(path, "700\r\n\r\n4\r\n"));

    SharedState state = playerWithHistory();
    ::readPlayerFile(path, state);
    QCOMPARE(state.gamesWon, kNoValue);
    QVERIFY(
        writePlayerFile(folders.game, name, state.playerMoney, state.gamesWon, state.gamesLost).ok);
    QCOMPARE(fileBytes(path), QByteArray("700\r\n\r\n4\r\n"));

    state.gamesWon = wonCount(state.gamesWon) + 1;
    QVERIFY(
        writePlayerFile(folders.game, name, state.playerMoney, state.gamesWon, state.gamesLost).ok);
    QCOMPARE(fileBytes(path), QByteArray("700\r\n1\r\n4\r\n"));
}

void PlayerFileTest::playerNameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("slash") << "a/b" << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("dot") << "." << true;
    QTest::newRow("two dots") << ".." << true;
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << true;
    QTest::newRow("newline") << "a\nb" << true;
    QTest::newRow("carriage return") << "a\r" << true;
    QTest::newRow("tab") << "\t" << true;
    QTest::newRow("DEL") << "a\x7f" << true;
    QTest::newRow("C1 control") << QString(QStringLiteral("a") + QChar(0x85)) << true;
    QTest::newRow("300 letters") << QString(300, QLatin1Char('a')) << true;
    QTest::newRow("252 letters, 256 bytes with .mvg") << QString(252, QLatin1Char('a')) << true;
    QTest::newRow("126 Cyrillic, 256 bytes with .mvg") << QString(126, QChar(0x0416)) << true;
    // Saved once, the file could never be saved again: its temporary twin's name is too long.
    QTest::newRow("251 letters, 255 bytes with .mvg") << QString(251, QLatin1Char('a')) << true;
    QTest::newRow("245 letters, no room for the temporary file")
        << QString(245, QLatin1Char('a')) << true;
    QTest::newRow("123 Cyrillic, no room for the temporary file")
        << QString(123, QChar(0x0416)) << true;
    // Hidden files, which the list never shows.
    QTest::newRow("leading dot") << ".Анна" << true;
    QTest::newRow("three dots") << "..." << true;

    QTest::newRow("blanks only, a blank at the end") << "  " << true;

    QTest::newRow("Cyrillic") << QStringLiteral("Анна") << false;
    QTest::newRow("dot inside") << "a.b" << false;
    QTest::newRow("dot at the end") << "Анна." << false;
    QTest::newRow("star") << "*" << false;
    QTest::newRow("244 letters") << QString(244, QLatin1Char('a')) << false;
    QTest::newRow("122 Cyrillic") << QString(122, QChar(0x0416)) << false;
}

void PlayerFileTest::playerNameProblem()
{
    // A typed name must make one plain file name in the program folder; the reason for a
    // refusal is told to the player in Russian.
    QFETCH(QString, name);
    QFETCH(bool, refused);
    Folders folders;
    const QString problem = ::playerNameProblem(folders.game, name);
    QCOMPARE(!problem.isEmpty(), refused);
    if (refused)
        QVERIFY2(problem.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
                 qPrintable(problem));
}

void PlayerFileTest::typedNamesThatLookAlike_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // the name the player gets, or "" when it is refused

    const QString brevedI = QStringLiteral("\u0438\u0306"); // "и" and a combining breve
    QTest::newRow("й typed as и and a breve") << brevedI << QStringLiteral("\u0439");
    QTest::newRow("й typed as one letter") << QStringLiteral("\u0439") << QStringLiteral("\u0439");
    QTest::newRow("ё typed as е and a diaeresis, inside a name")
        << QStringLiteral("Пе\u0308тр") << QStringLiteral("Пётр");
    QTest::newRow("zero-width space") << QStringLiteral("Ан\u200Bна") << QString();
    QTest::newRow("zero-width joiner") << QStringLiteral("Анна\u200D") << QString();
    QTest::newRow("right-to-left override") << QStringLiteral("\u202Eанна") << QString();
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFАнна") << QString();
    QTest::newRow("soft hyphen") << QStringLiteral("Ан\u00ADна") << QString();
    QTest::newRow("line separator") << QStringLiteral("Анна\u2028Петровна") << QString();
    QTest::newRow("paragraph separator") << QStringLiteral("Анна\u2029") << QString();
    QTest::newRow("a format character beyond the first plane")
        << QStringLiteral("Анна\U000E0001") << QString();
    QTest::newRow("half of a surrogate pair")
        << QString(QStringLiteral("Анна") + QChar(0xD83D)) << QString();
    QTest::newRow("a space at the end") << QStringLiteral("Анна ") << QString();
    QTest::newRow("a no-break space at the end") << QStringLiteral("Анна\u00A0") << QString();
    QTest::newRow("an ideographic space at the end") << QStringLiteral("Анна\u3000") << QString();
    // Shown as nothing, though of no formatting category.
    QTest::newRow("combining grapheme joiner") << QStringLiteral("Ан\u034Fна") << QString();
    QTest::newRow("Hangul filler") << QStringLiteral("Анна\u3164") << QString();
    QTest::newRow("halfwidth Hangul filler") << QStringLiteral("\uFFA0Анна") << QString();
    QTest::newRow("Hangul choseong filler") << QStringLiteral("Ан\u115Fна") << QString();
    QTest::newRow("variation selector") << QStringLiteral("Анна\uFE0F") << QString();
    QTest::newRow("Hangul jungseong filler") << QStringLiteral("Ан\u1160на") << QString();
    // Symbols that fonts draw blank.
    QTest::newRow("the blank braille pattern alone") << QStringLiteral("\u2800") << QString();
    QTest::newRow("Анна and the blank braille pattern")
        << QStringLiteral("Анна\u2800") << QString();
    QTest::newRow("the null notehead") << QStringLiteral("Ан\U0001D159на") << QString();
    // Blanks of other widths than the plain space, or of none.
    QTest::newRow("a no-break space inside") << QStringLiteral("Анна\u00A0Мария") << QString();
    QTest::newRow("a thin space inside") << QStringLiteral("Анна\u2009Мария") << QString();
    QTest::newRow("an ideographic space alone") << QStringLiteral("\u3000") << QString();

    QTest::newRow("Cyrillic with a space inside")
        << QStringLiteral("Анна Петровна") << QStringLiteral("Анна Петровна");
    QTest::newRow("Latin with spaces inside") << "John Ronald Smith"
                                              << "John Ronald Smith";
    QTest::newRow("a space in front") << " Анна"
                                      << " Анна";
    QTest::newRow("a letter beyond the first plane, a surrogate pair")
        << QStringLiteral("Анна\U0001D538") << QStringLiteral("Анна\U0001D538");
}

void PlayerFileTest::typedNamesThatLookAlike()
{
    // A typed name is kept in NFC, so that the same letters typed either way name one player;
    // one with invisible or line-breaking characters, or a blank at the end, which would look
    // like another player or like nothing, is refused in Russian.
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Folders folders;
    const QString name = typedPlayerName(typed);
    const QString problem = ::playerNameProblem(folders.game, name);
    if (stored.isEmpty()) {
        QVERIFY2(problem.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
                 qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(name, stored);
    QVERIFY(writePlayerFile(folders.game, name, 1000, 0.0, 0).ok);
    QCOMPARE(QDir(folders.game).entryList(QDir::Files), QStringList{stored + kPlayerFileSuffix});
}

void PlayerFileTest::typedNameFindsTheSavedSpelling_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // the player it names
    const QString brevedI = QStringLiteral("\u0438\u0306");
    QTest::newRow("й as one letter, saved as и and a breve")
        << QStringLiteral("Й\u043E\u0441\u0438\u0444") << QStringLiteral("\u0418\u0306осиф");
    QTest::newRow("и and a breve, saved so") << brevedI << brevedI;
    QTest::newRow("ё as е and a diaeresis, saved as one letter")
        << QStringLiteral("Пе\u0308тр") << QStringLiteral("Пётр");
    QTest::newRow("a new name, kept in NFC")
        << QStringLiteral("Се\u0308ма") << QStringLiteral("Сёма");
    QTest::newRow("another letter case is another name")
        << QStringLiteral("пётр") << QStringLiteral("пётр");
}

void PlayerFileTest::typedNameFindsTheSavedSpelling()
{
    // A typed name that is a saved player's in Unicode's canonical sense names that player as
    // the file spells it, so that no second player who looks the same is made, and no look-alike
    // refusal names two names that look the same.
    QFETCH(QString, typed);
    QFETCH(QString, name);
    const QStringList saved{QStringLiteral("\u0418\u0306осиф.mvg"), QStringLiteral("Пётр.mvg"),
                            QStringLiteral("\u0438\u0306.mvg"), QStringLiteral("notes.txt")};
    const QString found = typedPlayerName(typed, saved);
    QCOMPARE(found, name);
    QCOMPARE(::lookAlikePlayer(saved, found), QString());
}

void PlayerFileTest::lookAlikePlayer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("except");
    QTest::addColumn<QString>("found"); // the saved player it looks like, or ""

    QTest::newRow("a Latin A for the Cyrillic А")
        << QStringLiteral("Aнна") << QString() << QStringLiteral("Анна");
    QTest::newRow("all Latin") << QStringLiteral("Bepa") << QString() << QStringLiteral("Вера");
    QTest::newRow("a Latin l for a capital I")
        << QStringLiteral("lgor") << QString() << QStringLiteral("Igor");
    QTest::newRow("the very same name") << QStringLiteral("Анна") << QString() << QString();
    QTest::newRow("another letter case") << QStringLiteral("анна") << QString() << QString();
    QTest::newRow("another name") << QStringLiteral("Анника") << QString() << QString();
    QTest::newRow("the player's own name, in a rename")
        << QStringLiteral("Aнна") << QStringLiteral("Анна") << QString();
}

void PlayerFileTest::lookAlikePlayer()
{
    // A name is a look-alike of a saved player when the confusable skeletons agree and the names
    // differ.
    QFETCH(QString, name);
    QFETCH(QString, except);
    QFETCH(QString, found);
    const QStringList saved{QStringLiteral("Igor.mvg"), QStringLiteral("Анна.mvg"),
                            QStringLiteral("Вера.mvg")};
    QCOMPARE(::lookAlikePlayer(saved, name, except), found);
}

void PlayerFileTest::namesAtTheLimitSaveAgainAndAgain_data()
{
    QTest::addColumn<QString>("letter");
    QTest::newRow("Latin, one byte") << QStringLiteral("a");
    QTest::newRow("Cyrillic, two bytes") << QStringLiteral("Ж");
    QTest::newRow("Chinese, three bytes") << QStringLiteral("語");
    QTest::newRow("emoji, four bytes") << QStringLiteral("😀");
}

void PlayerFileTest::namesAtTheLimitSaveAgainAndAgain()
{
    // The longest name accepted, made of the letter and filled up with "a" to the last byte the
    // folder's file system allows, is saved over its own file and over a link in its place; one
    // byte more is refused.
    QFETCH(QString, letter);
    Folders folders;
    const long nameMax = pathconf(QFile::encodeName(folders.game).constData(), _PC_NAME_MAX);
    QVERIFY(nameMax > 0);
    // The longest name whose file and whose temporary twin ("<file>.XXXXXX") both fit.
    const int budget = int(nameMax) - int(kPlayerFileSuffix.size()) - 7;
    QString name;
    while (QFile::encodeName(name + letter).size() <= budget)
        name += letter;
    while (QFile::encodeName(name).size() < budget)
        name += QLatin1Char('a');

    QCOMPARE(::playerNameProblem(folders.game, name), QString());
    QVERIFY(!::playerNameProblem(folders.game, name + QLatin1Char('a')).isEmpty());
    for (const qint32 money : {1000, 1200}) {
        const FileOutcome outcome = writePlayerFile(folders.game, name, money, 1.0, 2);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(fileBytes(playerFilePath(folders.game, name)),
                 QByteArray::number(money) + "\r\n1\r\n2\r\n");
    }
    // A link in the file's place is replaced through a temporary file of the same length.
    const QString place = playerFilePath(folders.game, name);
    QVERIFY(QFile::remove(place));
    QVERIFY(QFile::link(folders.root.filePath(QStringLiteral("gone.mvg")), place));
    const FileOutcome overLink = writePlayerFile(folders.game, name, 1400, 1.0, 2);
    QVERIFY2(overLink.ok, qPrintable(overLink.message));
    QVERIFY(!QFileInfo(place).isSymLink());
    QCOMPARE(fileBytes(place), QByteArray("1400\r\n1\r\n2\r\n"));
    QCOMPARE(folders.filesUnderRoot(),
             QStringList{QStringLiteral("game/") + name + kPlayerFileSuffix});
}

void PlayerFileTest::listedNameTooLongToSaveAgainSaysSo()
{
    // A file whose name leaves no room for the temporary twin (made by an older version, or by
    // hand) is read but cannot be saved over; the message names the reason.
    Folders folders;
    const QString name(250, QLatin1Char('b'));
    const QString path = playerFilePath(folders.game, name);
    QVERIFY(writeBytes(path, "250\r\n3\r\n1\r\n"));

    const FileOutcome outcome = writePlayerFile(folders.game, name, 1000, 0.0, 0);

    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.message.endsWith(QStringLiteral(": слишком длинное имя файла.")),
             qPrintable(outcome.message));
    QCOMPARE(fileBytes(path), QByteArray("250\r\n3\r\n1\r\n"));
    QCOMPARE(folders.filesUnderRoot(),
             QStringList{QStringLiteral("game/") + name + kPlayerFileSuffix});
}

void PlayerFileTest::writeIntoMissingFolderFails()
{
    // A folder that cannot be written gives a Russian message instead of silently losing the
    // player.
    Folders folders;
    const QString missing = folders.root.filePath(QStringLiteral("no such folder"));
    const FileOutcome outcome = writePlayerFile(missing, QStringLiteral("Анна"), 1000, 0.0, 0);
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.message.contains(QStringLiteral("Анна")), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains(QRegularExpression(QStringLiteral("[а-яА-Я]{4}"))),
             qPrintable(outcome.message));
    QCOMPARE(folders.filesUnderRoot(), QStringList());
}

void PlayerFileTest::writeReplacesTheWholeFile()
{
    // Saving replaces the old, longer file entirely and leaves no temporary file behind.
    Folders folders;
    const QString path = folders.inGame(QStringLiteral("Анна.mvg"));
    QVERIFY(writeBytes(path, "123456789\r\n123456789\r\n123456789\r\nextra\r\n"));
    QVERIFY(writePlayerFile(folders.game, QStringLiteral("Анна"), 5, 1.0, 2).ok);
    QCOMPARE(fileBytes(path), QByteArray("5\r\n1\r\n2\r\n"));
    QCOMPARE(folders.filesUnderRoot(), QStringList{QStringLiteral("game/Анна.mvg")});
}

void PlayerFileTest::pathNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");

    QTest::newRow("parent folder") << "../outside" << QStringLiteral("outside.mvg");
    QTest::newRow("sub folder") << "sub/inside" << QStringLiteral("game/sub/inside.mvg");
    QTest::newRow("absolute") << "<root>/absolute" << QStringLiteral("absolute.mvg");
    // A NUL ends the name where the file system reads it.
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                         << QStringLiteral("game/a");
}

void PlayerFileTest::pathNamesAreRefused()
{
    // A name that is a path neither writes nor deletes the file it points at, nor any other.
    QFETCH(QString, name);
    QFETCH(QString, target);
    Folders folders;
    name.replace(QStringLiteral("<root>"), folders.root.path());
    QDir(folders.game).mkdir(QStringLiteral("sub"));
    QVERIFY(writeBytes(folders.root.filePath(target), "1\r\n2\r\n3\r\n"));
    const QStringList before = folders.snapshot();

    const FileOutcome written = writePlayerFile(folders.game, name, 1000, 0.0, 0);
    QVERIFY(!written.ok);
    QVERIFY(!written.message.isEmpty());
    QCOMPARE(folders.snapshot(), before);

    const FileOutcome deleted = deletePlayerFile(folders.game, name);
    QVERIFY(!deleted.ok);
    QVERIFY(!deleted.message.isEmpty());
    QCOMPARE(folders.snapshot(), before);
}

void PlayerFileTest::deleteRemovesExactlyThatFile()
{
    // Deleting a player removes that one file; a name like "*" is a name, not a pattern.
    Folders folders;
    for (const QString& file : {QStringLiteral("*.mvg"), QStringLiteral("Анна.mvg"),
                                QStringLiteral("Анна.mvg.bak"), QStringLiteral("Анна")})
        QVERIFY(writeBytes(folders.inGame(file), "1\r\n2\r\n3\r\n"));

    QVERIFY(deletePlayerFile(folders.game, QStringLiteral("*")).ok);
    QCOMPARE(folders.filesUnderRoot(),
             (QStringList{QStringLiteral("game/Анна"), QStringLiteral("game/Анна.mvg"),
                          QStringLiteral("game/Анна.mvg.bak")}));

    QVERIFY(deletePlayerFile(folders.game, QStringLiteral("Анна")).ok);
    QCOMPARE(folders.filesUnderRoot(),
             (QStringList{QStringLiteral("game/Анна"), QStringLiteral("game/Анна.mvg.bak")}));
}

void PlayerFileTest::nameStartingWithAColonStaysInTheFolder()
{
    // Qt reads a path that starts with ":" as a resource; a player of such a name is still a
    // file in the program folder, not one in the working folder.
    Folders folders;
    const QString elsewhere = folders.root.filePath(QStringLiteral("working folder"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString before = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(elsewhere));
    const QString name = QStringLiteral(":Борис");
    QCOMPARE(::playerNameProblem(folders.game, name), QString());

    QVERIFY(writePlayerFile(folders.game, name, 700, 1.0, 2).ok);
    QCOMPARE(folders.filesUnderRoot(), QStringList{QStringLiteral("game/:Борис.mvg")});
    SharedState state;
    ::readPlayerFile(playerFilePath(folders.game, name), state);
    QCOMPARE(state.playerMoney, 700);
    QVERIFY(deletePlayerFile(folders.game, name).ok);
    QCOMPARE(folders.filesUnderRoot(), QStringList());
}

void PlayerFileTest::deleteOfAFileAlreadyGoneSucceeds()
{
    // Another copy of the game may have deleted the player first; that is not an error.
    Folders folders;
    const FileOutcome outcome = deletePlayerFile(folders.game, QStringLiteral("Анна"));
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
}

void PlayerFileTest::deleteInAReadOnlyFolderSaysWhy()
{
    // A player who cannot be deleted stays, and the player is told why in Russian.
    Folders folders;
    const QString path = folders.inGame(QStringLiteral("Анна.mvg"));
    QVERIFY(writeBytes(path, "0\r\n1\r\n2\r\n"));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(folders.root.path(), readOnly));
    QVERIFY(QFile::setPermissions(folders.game, readOnly));
    const OrdinaryUser user;
    if (!user.unavailable().isEmpty())
        QSKIP(qPrintable(user.unavailable()));

    const FileOutcome outcome = deletePlayerFile(folders.game, QStringLiteral("Анна"));

    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.message,
             QStringLiteral("Не удалось удалить файл игрока «Анна»: нет прав на запись."));
    QCOMPARE(fileBytes(path), QByteArray("0\r\n1\r\n2\r\n"));
}

void PlayerFileTest::deleteRemovesALinkNotItsTarget()
{
    // A player file that is a link goes as a link, dangling or not; what it points to stays.
    Folders folders;
    const QString outside = folders.root.filePath(QStringLiteral("outside.mvg"));
    QVERIFY(writeBytes(outside, "5\r\n0\r\n0\r\n"));
    QVERIFY(QFile::link(outside, folders.inGame(QStringLiteral("Анна.mvg"))));
    QVERIFY(QFile::link(folders.root.filePath(QStringLiteral("gone.mvg")),
                        folders.inGame(QStringLiteral("Борис.mvg"))));

    QVERIFY(deletePlayerFile(folders.game, QStringLiteral("Анна")).ok);
    QVERIFY(deletePlayerFile(folders.game, QStringLiteral("Борис")).ok);

    QCOMPARE(QDir(folders.game).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(fileBytes(outside), QByteArray("5\r\n0\r\n0\r\n"));
}

void PlayerFileTest::sameFileIsOneFileUnderTwoNames_data()
{
    QTest::addColumn<QString>("second"); // a name beside "Анна.mvg"
    QTest::addColumn<QString>("made");   // what is put there first: "hard link", "symbolic link",
                                         // "file" or ""
    QTest::addColumn<bool>("same");
    QTest::newRow("the same name") << "Анна.mvg"
                                   << "" << true;
    QTest::newRow("a hard link") << "Борис.mvg"
                                 << "hard link" << true;
    QTest::newRow("a symbolic link") << "Борис.mvg"
                                     << "symbolic link" << false;
    QTest::newRow("nothing there") << "Борис.mvg"
                                   << "" << false;
    // This file system tells letter case apart: the name in other letters is another file.
    QTest::newRow("other letter case, another file here") << "анна.mvg"
                                                          << "file" << false;
}

void PlayerFileTest::sameFileIsOneFileUnderTwoNames()
{
    // Two names are one file when they lead to one inode, links not followed: what a rename
    // must know before it deletes the old name.
    QFETCH(QString, second);
    QFETCH(QString, made);
    QFETCH(bool, same);
    Folders folders;
    const QString first = folders.inGame(QStringLiteral("Анна.mvg"));
    const QString other = folders.inGame(second);
    QVERIFY(writeBytes(first, "1\r\n2\r\n3\r\n"));
    if (made == QLatin1String("hard link"))
        QCOMPARE(link(QFile::encodeName(first).constData(), QFile::encodeName(other).constData()),
                 0);
    else if (made == QLatin1String("symbolic link"))
        QVERIFY(QFile::link(first, other));
    else if (made == QLatin1String("file"))
        QVERIFY(writeBytes(other, "1\r\n2\r\n3\r\n"));

    QCOMPARE(sameFile(first, other), same);
    QCOMPARE(sameFile(other, first), same);
}

QTEST_GUILESS_MAIN(PlayerFileTest)

#include "test_player_file.moc"
