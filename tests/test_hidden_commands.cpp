// The words typed at the table: money, the rename, the peeks, and the letter buffer itself.

#include "core/player_file.h"
#include "core/player_seats.h"
#include "doubles/shoe_walk.h"
#include "doubles/table_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripts_followed.h"

#include <QFile>
#include <QtTest>
#include <limits>
#include <unistd.h>

namespace {

using B = TableButton;

} // namespace

class TestHiddenCommands : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void moneyWordsAddMoney_data();
    void moneyWordsAddMoney();
    void lettersTypedBeforeAWordSpoilIt();
    void nineteenthLetterEmptiesTheBuffer();
    void everyKeyGoesOnAndSwitchesTheTimer();
    void pickYourAmountSetsTheMoney_data();
    void pickYourAmountSetsTheMoney();
    void peekAtDealerShowsTheCoveredCard_data();
    void peekAtDealerShowsTheCoveredCard();
    void peekAtDealerDoesNothingWhileTheCardShows();
    void peekUpcomingShowsTheNextCard();
    void peekUpcomingDoesNothingWhileACutIsAwaited();
    void peekUpcomingDoesNothingAtTheLastPlace();
    void swapIdentityRenamesThePlayer_data();
    void swapIdentityRenamesThePlayer();
    void swapIdentityMovesTheSeat_data();
    void swapIdentityMovesTheSeat();
    void swapIdentityKeepsEverythingWhenRefused_data();
    void swapIdentityKeepsEverythingWhenRefused();
    void swapIdentityOntoASavedPlayerAsksFirst_data();
    void swapIdentityOntoASavedPlayerAsksFirst();
    void swapIdentityToALookAlikeIsRefused_data();
    void swapIdentityToALookAlikeIsRefused();
    void swapIdentityThatCannotSaveAsksWhetherToLeave_data();
    void swapIdentityThatCannotSaveAsksWhetherToLeave();
};

void TestHiddenCommands::moneyWordsAddMoney_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint32>("money");
    QTest::addColumn<qint32>("after");
    const qint32 largest = std::numeric_limits<qint32>::max();
    QTest::newRow("small chips") << "SMALLCHIPSPLEASE" << 1000 << 3000;
    QTest::newRow("small chips in lower case") << "smallchipsplease" << 1000 << 3000;
    QTest::newRow("heaps of chips") << "HeapsOfChipsPlease" << -40 << 9960;
    QTest::newRow("small chips stop at the largest money")
        << "SMALLCHIPSPLEASE" << largest - 5 << largest;
    QTest::newRow("heaps stop at the largest money") << "HEAPSOFCHIPSPLEASE" << largest << largest;
}

void TestHiddenCommands::moneyWordsAddMoney()
{
    // The two adding words, typed in either case, saturating at the largest money.
    QFETCH(QString, typed);
    QFETCH(qint32, money);
    QFETCH(qint32, after);
    TableFixture table({}, money);
    table.typeKeys(typed);
    QCOMPARE(table.shared.playerMoney, after);
    QVERIFY(table.hiddenCommands().typedKeys().isEmpty());
}

void TestHiddenCommands::lettersTypedBeforeAWordSpoilIt()
{
    // Words are not searched inside longer text; a key that is no kept letter starts afresh.
    TableFixture table;
    table.typeKeys(QStringLiteral("ASMALLCHIPSPLEASE"));
    QCOMPARE(table.shared.playerMoney, 1000);
    QCOMPARE(table.hiddenCommands().typedKeys(), QStringLiteral("ASMALLCHIPSPLEASE"));
    table.typeKeys(QStringLiteral("1SMALLCHIPSPLEASE"));
    QCOMPARE(table.shared.playerMoney, 3000);
    table.typeKeys(QStringLiteral("SMALL CHIPSPLEASE"));
    QCOMPARE(table.shared.playerMoney, 3000);
    QCOMPARE(table.hiddenCommands().typedKeys(), QStringLiteral("CHIPSPLEASE"));
    table.typeKeys(QStringLiteral("ЯSMALLCHIPSPLEASE"));
    QCOMPARE(table.shared.playerMoney, 5000);
}

void TestHiddenCommands::nineteenthLetterEmptiesTheBuffer()
{
    // No more than 18 letters are ever kept.
    TableFixture table;
    table.typeKeys(QStringLiteral("AAAAAAAAAAAAAAAAAA"));
    QCOMPARE(table.hiddenCommands().typedKeys().size(), 18);
    table.typeKeys(QStringLiteral("A"));
    QVERIFY(table.hiddenCommands().typedKeys().isEmpty());
}

void TestHiddenCommands::everyKeyGoesOnAndSwitchesTheTimer()
{
    // A key sets tablePressed; the first of a run stops the clearing timer, the next starts it, and
    // its tick empties the buffer.
    TableFixture table;
    table.rules().keyPress(QLatin1Char('p'));
    QVERIFY(table.split().tablePressed());
    QVERIFY(!table.controls().typingTimerEnabled);
    table.rules().keyPress(QLatin1Char('e'));
    QVERIFY(table.controls().typingTimerEnabled);
    table.rules().tickTypingTimer();
    QVERIFY(table.hiddenCommands().typedKeys().isEmpty());
    QVERIFY(!table.controls().typingTimerEnabled);
}

void TestHiddenCommands::pickYourAmountSetsTheMoney_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint32>("money");
    QTest::newRow("12,5 goes to the even 12") << "12,5" << 12;
    QTest::newRow("13,5 goes to the even 14") << "13,5" << 14;
    QTest::newRow("negative") << "-300" << -300;
    QTest::newRow("cancel keeps the money") << "cancel" << 1000;
    QTest::newRow("letters keep the money") << "много" << 1000;
    QTest::newRow("beyond 32 bits keeps the money") << "2147483648" << 1000;
    QTest::newRow("the largest money") << "2147483647" << std::numeric_limits<qint32>::max();
}

void TestHiddenCommands::pickYourAmountSetsTheMoney()
{
    // The amount typed, rounded half to even; nothing that is no 32-bit amount changes money.
    QFETCH(QString, answer);
    QFETCH(qint32, money);
    TableFixture table;
    table.dialogs.expectPrompt(QStringLiteral("Сколько денег ВЫ хотите?"), answer);
    table.typeKeys(QStringLiteral("PICKYOURAMOUNT"));
    QCOMPARE(table.dialogs.log().front().text, QStringLiteral("Сколько денег ВЫ хотите?"));
    QCOMPARE(table.dialogs.log().front().title, QStringLiteral("Cheater"));
    QCOMPARE(table.shared.playerMoney, money);
    QVERIFY(table.hiddenCommands().typedKeys().isEmpty());
}

void TestHiddenCommands::peekAtDealerShowsTheCoveredCard_data()
{
    QTest::addColumn<CardCode>("hole");
    QTest::addColumn<QString>("text");
    QTest::newRow("seven") << card(7, 3) << "Карта дилера - 7 ";
    QTest::newRow("ten") << card(10, 3) << "Карта дилера - 10";
    QTest::newRow("queen") << card(12, 3) << "Карта дилера - Д ";
}

void TestHiddenCommands::peekAtDealerShowsTheCoveredCard()
{
    // The rank of the card under the card back, in a field of two characters.
    QFETCH(CardCode, hole);
    QFETCH(QString, text);
    TableFixture table({card(10, 1), card(9, 1), card(5, 2), hole});
    table.cut();
    table.bet(QStringLiteral("10"));
    table.dialogs.expectMessage(QStringLiteral("Карта дилера"));
    table.typeKeys(QStringLiteral("peekatdealer"));
    QCOMPARE(table.dialogs.log().back().text, text);
    QCOMPARE(table.dialogs.log().back().title, QStringLiteral("Cheater"));
    QVERIFY(table.hiddenCommands().typedKeys().isEmpty());
}

void TestHiddenCommands::peekAtDealerDoesNothingWhileTheCardShows()
{
    // With the card back hidden the word stays typed and the next keys extend it.
    TableFixture table;
    table.typeKeys(QStringLiteral("PEEKATDEALER"));
    QVERIFY(table.dialogs.log().empty());
    QCOMPARE(table.hiddenCommands().typedKeys(), QStringLiteral("PEEKATDEALER"));
    table.typeKeys(QStringLiteral("S"));
    QCOMPARE(table.hiddenCommands().typedKeys(), QStringLiteral("PEEKATDEALERS"));
}

void TestHiddenCommands::peekUpcomingShowsTheNextCard()
{
    // The rank of the card the next draw will take, which that draw then deals.
    TableFixture table({card(10, 1), card(9, 1), card(5, 2), card(7, 2), card(14, 3)});
    table.cut();
    table.bet(QStringLiteral("10"));
    table.dialogs.expectMessage(QStringLiteral("Следующая карта"));
    table.typeKeys(QStringLiteral("PEEKUPCOMING"));
    QCOMPARE(table.dialogs.log().back().text, QStringLiteral("Следующая карта - Т "));
    table.click(B::Hit);
    QCOMPARE(table.round().player().cards()[3], card(14, 3));
}

void TestHiddenCommands::peekUpcomingDoesNothingWhileACutIsAwaited()
{
    // Before the cut the next card is not known: nothing is shown and the word stays typed.
    TableFixture table;
    table.typeKeys(QStringLiteral("PEEKUPCOMING"));
    QVERIFY(table.dialogs.log().empty());
    QCOMPARE(table.hiddenCommands().typedKeys(), QStringLiteral("PEEKUPCOMING"));
}

void TestHiddenCommands::peekUpcomingDoesNothingAtTheLastPlace()
{
    // At shoe place 52 the next draw reshuffles, so there is no next card to show.
    const ShoeWalk walk(48);
    TableFixture table(walk.deck({card(10, 2), card(9, 2), card(10, 3), card(8, 3)}));
    table.cut();
    walk.play(table);
    table.bet(QStringLiteral("10"));
    QCOMPARE(table.shoe().shoePos(), 52);
    table.dialogs.clearLog();
    table.typeKeys(QStringLiteral("PEEKUPCOMING"));
    QVERIFY(table.dialogs.log().empty());
    QCOMPARE(table.hiddenCommands().typedKeys(), QStringLiteral("PEEKUPCOMING"));
}

void TestHiddenCommands::swapIdentityRenamesThePlayer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored"); // the name the player then has
    QTest::addColumn<bool>("linked");    // the new name made a hard link of the old file first
    QTest::newRow("another name") << "Борис"
                                  << "Борис" << false;
    QTest::newRow("typed with a combining breve, kept precomposed")
        << QStringLiteral("Йосиф").normalized(QString::NormalizationForm_D)
        << QStringLiteral("Йосиф") << false;
    // The old name is the very file just written: deleting it would lose the player.
    QTest::newRow("the same name") << "Анна"
                                   << "Анна" << false;
    QTest::newRow("a name that is a hard link of the old file") << "Борис"
                                                                << "Борис" << true;
}

void TestHiddenCommands::swapIdentityRenamesThePlayer()
{
    // The new file keeps the money with no games won or lost; the old name is gone unless it
    // names the new file.
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    QFETCH(bool, linked);
    TableFixture table;
    table.shared.playerMoney = 777;
    table.shared.gamesWon = 3.0;
    table.shared.gamesLost = 2;
    const QString oldFile = table.playerFile();
    const QString newFile = playerFilePath(table.folder.path(), stored);
    if (linked)
        QCOMPARE(
            link(QFile::encodeName(oldFile).constData(), QFile::encodeName(newFile).constData()),
            0);
    table.dialogs.expectPrompt(QStringLiteral("Введите ВАШЕ новое имя"), answer);
    table.typeKeys(QStringLiteral("SWAPIDENTITY"));
    QCOMPARE(table.dialogs.log().front().text, QStringLiteral("Введите ВАШЕ новое имя"));
    QCOMPARE(table.dialogs.log().size(), std::size_t(1));
    QCOMPARE(table.shared.playerName, stored);
    QCOMPARE(table.controls().nameLabel, stored);
    QCOMPARE(wonCount(table.shared.gamesWon), 0.0);
    QCOMPARE(table.shared.gamesLost, 0);
    QCOMPARE(fileBytes(newFile), QByteArray("777\r\n0\r\n0\r\n"));
    QCOMPARE(QDir(table.folder.path()).entryList(QDir::Files),
             QStringList{stored + kPlayerFileSuffix});
    QCOMPARE(QFile::exists(oldFile), oldFile == newFile);
    QVERIFY(table.hiddenCommands().typedKeys().isEmpty());
}

void TestHiddenCommands::swapIdentityMovesTheSeat_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("seatedElsewhere"); // another copy of the game has that name seated
    QTest::addColumn<bool>("unwritable");      // a folder stands where the new file belongs
    QTest::newRow("to a free name") << "Борис" << false << false;
    QTest::newRow("to the same name") << "Анна" << false << false;
    QTest::newRow("to a player at another table") << "Вера" << true << false;
    QTest::newRow("to a name that cannot be saved, staying") << "Борис" << false << true;
}

void TestHiddenCommands::swapIdentityMovesTheSeat()
{
    // The seat goes with the name. A player who sits at another copy's table is refused, and
    // the old name keeps its seat and its file. Leaving the table gives the seat up.
    QFETCH(QString, answer);
    QFETCH(bool, seatedElsewhere);
    QFETCH(bool, unwritable);
    TableFixture table;
    table.shared.seat = table.seats.take(QStringLiteral("Анна"));
    QVERIFY(table.shared.seat);
    PlayerSeats other(table.folder.path());
    Seat elsewhere;
    if (seatedElsewhere) {
        elsewhere = other.take(answer);
        QVERIFY(elsewhere);
    }
    if (unwritable)
        QVERIFY(QDir(table.folder.path()).mkdir(answer + kPlayerFileSuffix));
    const QByteArray before = fileBytes(table.playerFile());
    table.dialogs.expectPrompt(QStringLiteral("Введите ВАШЕ новое имя"), answer);
    if (seatedElsewhere)
        table.dialogs.expectMessage(QStringLiteral("уже сидит за другим столом"));
    if (unwritable)
        table.dialogs.expectMessage(QStringLiteral("Не удалось сохранить игрока"),
                                    QStringLiteral("no"));

    table.typeKeys(QStringLiteral("SWAPIDENTITY"));

    QVERIFY(table.dialogs.exhausted());
    const QString name = seatedElsewhere || unwritable ? QStringLiteral("Анна") : answer;
    QCOMPARE(table.shared.playerName, name);
    if (seatedElsewhere) {
        QCOMPARE(table.dialogs.log().size(), std::size_t(2));
        QCOMPARE(table.dialogs.log()[1].text,
                 QStringLiteral("Игрок «Вера» уже сидит за другим столом."));
        QCOMPARE(table.dialogs.log()[1].title, QStringLiteral("Cheater"));
        QCOMPARE(fileBytes(table.playerFile()), before);
        QCOMPARE(QDir(table.folder.path()).entryList(QDir::Files), QStringList{"Анна.mvg"});
    }
    // This copy holds the seat of the name it plays under, and of no other.
    QVERIFY(!other.take(name));
    for (const QString& given : {QStringLiteral("Анна"), answer}) {
        if (given != name)
            QVERIFY(other.take(given));
    }

    table.click(B::Leave);

    QVERIFY(table.screens.closed(Screen::Table));
    QVERIFY(other.take(name));
}

void TestHiddenCommands::swapIdentityKeepsEverythingWhenRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("message");
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("another folder") << "../Борис" << true;
    QTest::newRow("dot dot") << ".." << true;
    QTest::newRow("leading dot, a hidden file") << ".Борис" << true;
    QTest::newRow("too long to be saved a second time") << QString(250, QLatin1Char('x')) << true;
    QTest::newRow("zero-width space") << QStringLiteral("Бо\u200Bрис") << true;
    QTest::newRow("a blank at the end") << QStringLiteral("Борис ") << true;
}

void TestHiddenCommands::swapIdentityKeepsEverythingWhenRefused()
{
    // A cancelled or impossible rename changes nothing and loses nothing.
    QFETCH(QString, answer);
    QFETCH(bool, message);
    TableFixture table;
    table.shared.gamesWon = 3.0;
    const QByteArray before = fileBytes(table.playerFile());
    table.dialogs.expectPrompt(QStringLiteral("Введите ВАШЕ новое имя"), answer);
    if (message)
        table.dialogs.expectMessage(QString()); // why the name cannot be taken
    table.typeKeys(QStringLiteral("SWAPIDENTITY"));
    QVERIFY(table.dialogs.exhausted());
    QCOMPARE(table.shared.playerName, QStringLiteral("Анна"));
    QCOMPARE(table.controls().nameLabel, QStringLiteral("Анна"));
    QCOMPARE(wonCount(table.shared.gamesWon), 3.0);
    QCOMPARE(fileBytes(table.playerFile()), before);
    QCOMPARE(QDir(table.folder.path()).entryList(QDir::Files).size(), 1);
}

void TestHiddenCommands::swapIdentityOntoASavedPlayerAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("No") << "no";
    QTest::newRow("Yes") << "yes";
}

void TestHiddenCommands::swapIdentityOntoASavedPlayerAsksFirst()
{
    // Гена is saved and sits nowhere: the rename asks as the start screen does. No keeps both
    // players, their files and the seats as they were; Yes takes the name and Гена's file.
    QFETCH(QString, answer);
    TableFixture table;
    table.shared.playerMoney = 1000;
    table.shared.seat = table.seats.take(QStringLiteral("Анна"));
    QVERIFY(table.shared.seat);
    const QString gena = playerFilePath(table.folder.path(), QStringLiteral("Гена"));
    QVERIFY(writePlayerFile(table.folder.path(), QStringLiteral("Гена"), 5000, 7.0, 3).ok);
    const QByteArray anna = fileBytes(table.playerFile());
    table.dialogs.expectPrompt(QStringLiteral("Введите ВАШЕ новое имя"), QStringLiteral("Гена"));
    table.dialogs.expectMessage(QStringLiteral("Хотите заменить игрока?"), answer);

    table.typeKeys(QStringLiteral("SWAPIDENTITY"));

    QVERIFY(table.dialogs.exhausted());
    const ScriptedDialogs::Record& asked = table.dialogs.log()[1];
    QCOMPARE(asked.text, QStringLiteral("Хотите заменить игрока?"));
    QCOMPARE(asked.title, QStringLiteral("Такой уже есть"));
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.icon, MessageIcon::None);
    QCOMPARE(table.dialogs.log().size(), std::size_t(2));
    PlayerSeats other(table.folder.path());
    if (answer == QLatin1String("no")) {
        QCOMPARE(table.shared.playerName, QStringLiteral("Анна"));
        QCOMPARE(fileBytes(table.playerFile()), anna);
        QCOMPARE(fileBytes(gena), QByteArray("5000\r\n7\r\n3\r\n"));
        QVERIFY(!other.take(QStringLiteral("Анна")));
        QVERIFY(other.take(QStringLiteral("Гена")));
    } else {
        QCOMPARE(table.shared.playerName, QStringLiteral("Гена"));
        QVERIFY(!table.playerFileExists() || table.playerFile() == gena);
        QCOMPARE(fileBytes(gena), QByteArray("1000\r\n0\r\n0\r\n"));
        QVERIFY(other.take(QStringLiteral("Анна")));
        QVERIFY(!other.take(QStringLiteral("Гена")));
    }
}

void TestHiddenCommands::swapIdentityToALookAlikeIsRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("a Latin e in Гена")
        << QStringLiteral("Гeна")
        << QStringLiteral("Имя «Гeна» не отличить на вид от имени игрока «Гена».");
    QTest::newRow("a Hangul filler")
        << QStringLiteral("Борис\uFFA0")
        << QStringLiteral("В имени игрока не может быть невидимых знаков.");
}

void TestHiddenCommands::swapIdentityToALookAlikeIsRefused()
{
    // A new name a reader cannot tell from a saved player's, or one with a character shown as
    // nothing, is refused with the reason: the player and every file stay as they were.
    QFETCH(QString, answer);
    QFETCH(QString, text);
    TableFixture table;
    QVERIFY(writePlayerFile(table.folder.path(), QStringLiteral("Гена"), 5000, 7.0, 3).ok);
    const QByteArray anna = fileBytes(table.playerFile());
    table.dialogs.expectPrompt(QStringLiteral("Введите ВАШЕ новое имя"), answer);
    table.dialogs.expectMessage(text);

    table.typeKeys(QStringLiteral("SWAPIDENTITY"));

    QVERIFY(table.dialogs.exhausted());
    QCOMPARE(table.dialogs.log()[1].text, text);
    QCOMPARE(table.dialogs.log()[1].title, QStringLiteral("Cheater"));
    QCOMPARE(table.shared.playerName, QStringLiteral("Анна"));
    QCOMPARE(fileBytes(table.playerFile()), anna);
    QCOMPARE(QDir(table.folder.path()).entryList(QDir::Files),
             (QStringList{"Анна.mvg", "Гена.mvg"}));
}

void TestHiddenCommands::swapIdentityThatCannotSaveAsksWhetherToLeave_data()
{
    QTest::addColumn<bool>("duringHand");
    QTest::addColumn<QString>("answer"); // to the question, or "ok" to the message
    QTest::addColumn<bool>("leaves");
    QTest::newRow("between hands, No: the player stays") << false << "no" << false;
    QTest::newRow("between hands, Yes: the table closes unsaved") << false << "yes" << true;
    QTest::newRow("during a hand: told why, plays on") << true << "ok" << false;
}

void TestHiddenCommands::swapIdentityThatCannotSaveAsksWhetherToLeave()
{
    // A new name that cannot be saved keeps the old name and file. Between hands the player may
    // leave unsaved, as when leaving fails; a hand under way is played on.
    QFETCH(bool, duringHand);
    QFETCH(QString, answer);
    QFETCH(bool, leaves);
    TableFixture table({card(10, 2), card(9, 2), card(10, 3), card(8, 3)});
    if (duringHand) {
        table.cut();
        table.bet(QStringLiteral("10"));
        QVERIFY(!table.rules().stake().isZero());
    }
    table.dialogs.clearLog();
    const QByteArray before = fileBytes(table.playerFile());
    QVERIFY(QFile::setPermissions(table.folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadGroup | QFile::ExeGroup |
                                                           QFile::ReadOther | QFile::ExeOther));
    const OrdinaryUser user;
    if (!user.unavailable().isEmpty())
        QSKIP(qPrintable(user.unavailable()));

    table.dialogs.expectPrompt(QStringLiteral("Введите ВАШЕ новое имя"), QStringLiteral("Борис"));
    table.dialogs.expectMessage(QStringLiteral("Не удалось сохранить игрока «Борис»"), answer);
    table.typeKeys(QStringLiteral("SWAPIDENTITY"));

    QVERIFY(table.dialogs.exhausted());
    QCOMPARE(table.dialogs.log().size(), std::size_t(2));
    const ScriptedDialogs::Record& told = table.dialogs.log()[1];
    const QString failure =
        QStringLiteral("Не удалось сохранить игрока «Борис»: нет прав на запись.");
    QCOMPARE(told.text, duringHand
                            ? failure
                            : failure + QStringLiteral("\r\nУйти из-за стола без сохранения?"));
    QCOMPARE(told.buttons, duringHand ? MessageButtons::Ok : MessageButtons::YesNo);
    QCOMPARE(told.title, QStringLiteral("Cheater"));
    QCOMPARE(table.screens.closed(Screen::Table), leaves);
    QCOMPARE(table.shared.playerName, QStringLiteral("Анна"));
    QCOMPARE(table.controls().nameLabel, QStringLiteral("Анна"));
    QCOMPARE(fileBytes(table.playerFile()), before);
    QCOMPARE(QDir(table.folder.path()).entryList(QDir::Files), QStringList{"Анна.mvg"});
}

QTEST_GUILESS_MAIN(TestHiddenCommands)
#include "test_hidden_commands.moc"
