// The replay tool run as a program: a script on standard input, one state line per event on
// standard output, and a failing line reported on standard error.

#include "core/card.h"
#include "doubles/rigged_shuffle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// The first argument is the rank, with 13 for the king and 14 for the ace. The second is the suit:
// 1 for H, 2 for S, 3 for C, 4 for D.
constexpr CardCode kTenH = makeCardCode(10, 1), kNineS = makeCardCode(9, 2),
                   kTenC = makeCardCode(10, 3), kSevenD = makeCardCode(7, 4),
                   kTwoH = makeCardCode(2, 1), kThreeH = makeCardCode(3, 1),
                   kAceS = makeCardCode(14, 2), kFiveC = makeCardCode(5, 3),
                   kSixH = makeCardCode(6, 1), kKingS = makeCardCode(13, 2);

// Playing this line opens the table, so it has to follow a random line that feeds the shuffle. The
// locale is what lets a stake be typed as 15,5 and shown with a comma.
const QByteArray kPlayer =
    R"({"player": {"name": "Анна", "money": 1000, "won": 0, "lost": 0}, "locale": "ru_RU"})";
// A player whose whole money is one stake of 100.
const QByteArray kPlayerWithOneStake =
    R"({"player": {"name": "Анна", "money": 100, "won": 0, "lost": 0}, "locale": "ru_RU"})";
// Ten swaps of the first card with itself: the deck stays in table order (2 to 5 of hearts
// dealt first).
const QByteArray kUnshuffled =
    R"({"random": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})";

// Tests are built into <build>/tests, the tool into <build>.
QString toolPath()
{
    // The path starts from the test binary and not from the working directory, so the tests can be
    // launched from anywhere. It needs a live QCoreApplication.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../mirtavo-replay");
}

// What one run of the tool left behind. If the tool does not start, does not finish in time or
// crashes, the object keeps its defaults: the -1 differs from both statuses the tests expect, so
// such a run fails the exit code comparison.
struct Replay
{
    int exitCode = -1;
    QByteArrayList lines;
    QString errors;

    // The index counts printed lines from 0 and is not checked here, so tests compare lines.size()
    // first; a failed QCOMPARE returns before the bad access. Text that is not a JSON object gives
    // an empty object, in which a missing key reads as 0, false or an empty array.
    QJsonObject state(int index) const { return QJsonDocument::fromJson(lines[index]).object(); }
};

// Feeds the whole script at once and collects the output after the tool has ended, so a test
// cannot react to a state halfway; answers have to stand in the script ahead of the line that
// needs them.
Replay runReplay(const QByteArrayList& script)
{
    // The destructor kills a process that is still running, so the early returns below leave no
    // tool behind.
    QProcess process;
    process.start(toolPath());
    Replay replay;
    if (!process.waitForStarted())
        return replay;
    process.write(script.join('\n') + '\n');
    // Closing the channel gives the tool its end of input once the buffered script is written.
    // Without it a tool still reading would wait for more lines until waitForFinished gives up, by
    // default after 30 seconds.
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return replay;
    replay.exitCode = process.exitCode();
    replay.lines = process.readAllStandardOutput().split('\n');
    // The newline after the last state leaves an empty piece in the split, and output with no text
    // at all splits into one empty piece. Dropping them makes the size equal the number of states
    // printed, 0 included.
    replay.lines.removeAll(QByteArray());
    replay.errors = QString::fromUtf8(process.readAllStandardError());
    return replay;
}

// The random line that makes the table's shuffle deal these cards first.
QByteArray randomLine(const std::vector<CardCode>& first)
{
    // The shuffle values are worked out from the table order the deck starts in and the order
    // wanted, so both must come from the same table. Widening a float to double is exact, so the
    // JSON number can be narrowed back to the same float.
    const CardTableArray table = buildCardTable();
    QJsonArray values;
    for (float value : riggedShuffle(table, deckStartingWith(table, first)))
        values.append(double(value));
    // Compact form keeps the object on one line. The script has one event per line, so indented
    // JSON would be read as several broken events.
    return QJsonDocument(QJsonObject{{QStringLiteral("random"), values}})
        .toJson(QJsonDocument::Compact);
}

// Turns cards into the numbers the state lines carry. A 0 in the list stands for an empty place in
// a hand.
QJsonArray codes(const std::vector<CardCode>& cards)
{
    QJsonArray codes;
    for (CardCode card : cards)
        codes.append(int(card));
    return codes;
}

// The full deck expected after randomLine() was given the same cards: both use deckStartingWith(),
// so the cards behind the stacked ones agree too.
QJsonArray deckCodes(const std::vector<CardCode>& first)
{
    const CardTableArray table = buildCardTable();
    const CardTableArray deck = deckStartingWith(table, first);
    return codes(std::vector<CardCode>(deck.begin(), deck.end()));
}

// Tests compare the whole object, so a missing or additional key fails as surely as a wrong text.
// The order of the keys does not matter to the comparison.
QJsonObject dialog(const QString& kind, const QString& text, const QString& title,
                   const QString& answer)
{
    return QJsonObject{{QStringLiteral("kind"), kind},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("answer"), answer}};
}

// Label1 is fixed because both player lines use the same name.
QJsonObject labels(const QString& label2, const QString& label3, const QString& label4)
{
    return QJsonObject{{QStringLiteral("Label1"), QStringLiteral("Анна")},
                       {QStringLiteral("Label2"), label2},
                       {QStringLiteral("Label3"), label3},
                       {QStringLiteral("Label4"), label4}};
}

// The file is named after the player and holds money, hands won and hands lost, one to a line with
// CR LF endings. A win of 100 from 1000 gives 1100, 1, 0.
QJsonObject playerFile(const char* contents)
{
    return QJsonObject{{QStringLiteral("Анна.mvg"), QString::fromLatin1(contents)}};
}

} // namespace

// Qt Test runs the slots in the order declared and calls a slot ending in _data first to fill the
// rows of its namesake. The tests share no state, since each starts its own process.
class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stateLineKeepsItsKeysInOrder();
    void fullHandIsReplayed();
    void betBeforeTheCutPrintsTheCutFirst();
    void bustCheckThatTakesTheLastMoneyEndsCleanly_data();
    void bustCheckThatTakesTheLastMoneyEndsCleanly();
    void failingLineEndsTheReplay_data();
    void failingLineEndsTheReplay();
};

// A failure here makes Qt Test skip the test functions, so a missing tool shows as one clear
// message.
void TestReplay::initTestCase()
{
    // Every test runs the built tool; without it nothing here means anything.
    QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath() + " is not built"));
}

void TestReplay::stateLineKeepsItsKeysInOrder()
{
    // The top-level keys come in the documented order, whatever order a JSON writer would pick.
    const Replay replay = runReplay({kUnshuffled});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(replay.lines.size(), 1);
    const QByteArray& line = replay.lines[0];
    int previous = -1;
    // The raw bytes are searched because QJsonObject sorts its keys and would hide the printed
    // order. The closing quote in the pattern keeps "player" from matching "player_total". A
    // missing key gives -1, which is not above previous even for the first key.
    for (const char* key :
         {"event",        "screen",       "name",    "money",   "won",          "lost",
          "bet",          "insured",      "doubled", "split",   "proceed",      "shoe_pos",
          "deck",         "shoe",         "player",  "dealer",  "player_total", "dealer_total",
          "player_count", "dealer_count", "labels",  "enabled", "red",          "hole_covered",
          "strips",       "timers",       "typed",   "dialogs", "files"}) {
        const int at = line.indexOf('"' + QByteArray(key) + "\":");
        QVERIFY2(at > previous, key);
        previous = at;
    }
    const QJsonObject state = replay.state(0);
    QCOMPARE(state.value("screen").toString(), QStringLiteral("start"));
    // isNull() holds for a JSON null only; a missing key would be undefined and fail. With no
    // player entered yet there is no count to show.
    QVERIFY(state.value("won").isNull());
}

void TestReplay::fullHandIsReplayed()
{
    // A stacked deck, the player, the cut, a bet of 100 and Stay: 19 beats 17, the money and
    // the labels follow, and leaving saves the player and returns to the start screen.
    const std::vector<CardCode> cards = {kTenH, kNineS, kTenC, kSevenD};
    const Replay replay =
        runReplay({randomLine(cards), kPlayer, R"({"cut": 7})", R"({"answer": "100"})",
                   R"({"mouse": [4500, 2500]})", R"({"click": "cmdStay"})", R"({"tick": "Timer1"})",
                   R"({"click": "cmdGoOut"})"});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(replay.errors, QString());
    QCOMPARE(replay.lines.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(replay.state(i).value("event").toInt(), i + 1);

    const QJsonObject opened = replay.state(1);
    QCOMPARE(opened.value("screen").toString(), QStringLiteral("table"));
    QCOMPARE(opened.value("deck").toArray(), deckCodes(cards));
    QCOMPARE(opened.value("strips").toBool(), true);
    QCOMPARE(opened.value("files").toObject(), playerFile("1000\r\n0\r\n0\r\n"));

    const QJsonObject cut = replay.state(2);
    // The cut at strip 7 leaves the order alone: the shoe equals the deck, so the stacked cards
    // are still dealt first.
    QCOMPARE(cut.value("shoe").toArray(), deckCodes(cards));
    QCOMPARE(cut.value("strips").toBool(), false);

    const QJsonObject dealt = replay.state(4);
    QCOMPARE(dealt.value("dialogs").toArray(),
             QJsonArray{dialog("prompt", "Введите ставку", "Началось!!!", "100")});
    QCOMPARE(dealt.value("bet").toString(), QStringLiteral("100"));
    // Hands have eight places, filled from the left. The player gets the first two cards and the
    // dealer the next two, not in turns, which is why the stacked list reads 10 and 9, then 10 and
    // 7.
    QCOMPARE(dealt.value("player").toArray(), codes({kTenH, kNineS, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(dealt.value("dealer").toArray(), codes({kTenC, kSevenD, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(dealt.value("hole_covered").toBool(), true);
    QCOMPARE(dealt.value("enabled").toObject().value("cmdStay").toBool(), true);
    QCOMPARE(dealt.value("enabled").toObject().value("cmdGoOut").toBool(), false);

    const QJsonObject settled = replay.state(5);
    QCOMPARE(settled.value("money").toInt(), 1100);
    QCOMPARE(settled.value("won").toDouble(), 1.0);
    QCOMPARE(settled.value("bet").toString(), QStringLiteral("0"));
    QCOMPARE(settled.value("player_total").toInt(), 19);
    QCOMPARE(settled.value("dealer_total").toInt(), 17);
    // The money is already 1100 here, but its label still shows 1000 $; the Timer1 tick on the
    // next line brings it up to date. Label3 keeps the stake of the settled hand although the bet
    // is back at 0.
    QCOMPARE(settled.value("labels").toObject(), labels("1000 $", "100 $", "Победа"));
    QCOMPARE(settled.value("dialogs").toArray(), QJsonArray());

    QCOMPARE(replay.state(6).value("labels").toObject(), labels("1100 $", "100 $", "Победа"));

    const QJsonObject left = replay.state(7);
    QCOMPARE(left.value("screen").toString(), QStringLiteral("start"));
    QCOMPARE(left.value("files").toObject(), playerFile("1100\r\n1\r\n0\r\n"));
}

void TestReplay::betBeforeTheCutPrintsTheCutFirst()
{
    // The lines a bet waits on are played inside the wait and print first; each dialog belongs
    // to the innermost line running when it opened (the hidden word's prompt to its last key,
    // the stake and insurance to the bet), and the stake is written with a period although the
    // player's locale takes a comma.
    const std::vector<CardCode> cards = {kTwoH, kThreeH, kAceS, kFiveC};
    // Answers are used in the order stored, not matched to a dialog: 15,5 goes to the stake
    // prompt, 2000 to the prompt the hidden word opens, and no to the insurance question after the
    // deal. Changing their order would change the hand.
    QByteArrayList script = {randomLine(cards),       kPlayer,
                             R"({"answer": "15,5"})", R"({"answer": "2000"})",
                             R"({"answer": "no"})",   R"({"mouse": [4500, 2500]})"};
    // Looping over a QByteArray visits the 14 letters without the closing zero that a bare literal
    // would add as a fifteenth key. With the 6 lines above and the cut below, the script has 21
    // lines.
    for (const char key : QByteArray("PICKYOURAMOUNT"))
        script << R"({"key": ")" + QByteArray(1, key) + R"("})";
    script << R"({"cut": 1})";
    const Replay replay = runReplay(script);
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(replay.lines.size(), 21);
    QList<int> events;
    for (int i = 0; i < replay.lines.size(); ++i)
        events << replay.state(i).value("event").toInt();
    QCOMPARE(events, (QList<int>{1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12,
                                 13, 14, 15, 16, 17, 18, 19, 20, 21, 6}));

    const QJsonObject lastKey = replay.state(18);
    QCOMPARE(lastKey.value("dialogs").toArray(),
             QJsonArray{dialog("prompt", "Сколько денег ВЫ хотите?", "Cheater", "2000")});
    QCOMPARE(lastKey.value("money").toInt(), 2000);

    const QJsonObject cut = replay.state(19);
    QCOMPARE(cut.value("strips").toBool(), false);
    // The cut only ends the wait. The cards are dealt when the bet resumes, after the state of the
    // cut has been printed.
    QCOMPARE(cut.value("player_count").toInt(), 0);
    QCOMPARE(cut.value("dialogs").toArray(), QJsonArray());

    const QJsonObject bet = replay.state(20);
    // The insurance question follows from the stacked deck: the third card, the dealer's first, is
    // an ace.
    QCOMPARE(bet.value("dialogs").toArray(),
             (QJsonArray{dialog("prompt", "Введите ставку", "Началось!!!", "15,5"),
                         dialog("message", "Страхуемся?", "Возможен Миртаво", "no")}));
    QCOMPARE(bet.value("bet").toString(), QStringLiteral("15.5"));
    QCOMPARE(bet.value("labels").toObject().value("Label3").toString(), QStringLiteral("15,5 $"));
    QCOMPARE(bet.value("player").toArray(), codes({kTwoH, kThreeH, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(bet.value("dealer").toArray(), codes({kAceS, kFiveC, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(bet.value("insured").toBool(), false);
}

void TestReplay::bustCheckThatTakesTheLastMoneyEndsCleanly_data()
{
    QTest::addColumn<QByteArray>("line"); // the line whose bust check settles the hand

    // The two rows reach the same check by different ways, idle by running through the timers and
    // the tick by naming Timer2, and must end in the same state.
    QTest::newRow("idle") << QByteArray(R"({"idle": true})");
    QTest::newRow("tick of Timer2") << QByteArray(R"({"tick": "Timer2"})");
}

void TestReplay::bustCheckThatTakesTheLastMoneyEndsCleanly()
{
    // A hit to 26 on the whole money: the bust check loses the hand and leaves the table, and
    // the line ends there, the timers after Timer2 left unticked.
    QFETCH(QByteArray, line);
    // The player holds 10 and 6, and the king dealt by the hit makes 26. The stake of 100 is all
    // the money, so the loss leaves 0. The line under test is the seventh, hence state(6).
    const Replay replay = runReplay({randomLine({kTenH, kSixH, kTenC, kSevenD, kKingS}),
                                     kPlayerWithOneStake, R"({"cut": 1})", R"({"answer": "100"})",
                                     R"({"mouse": [4500, 2500]})", R"({"click": "cmdHit"})", line});
    QCOMPARE(replay.errors, QString());
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(replay.lines.size(), 7);
    const QJsonObject left = replay.state(6);
    QCOMPARE(left.value("screen").toString(), QStringLiteral("start"));
    QCOMPARE(left.value("money").toInt(), 0);
    QCOMPARE(left.value("lost").toInt(), 1);
    QCOMPARE(left.value("labels").toObject().value("Label4").toString(),
             QStringLiteral("Поражение"));
    // Opening the table writes a player file, as the full hand shows; after the last money is lost
    // none remains.
    QCOMPARE(left.value("files").toObject(), QJsonObject());
}

void TestReplay::failingLineEndsTheReplay_data()
{
    QTest::addColumn<QByteArrayList>("script");
    // The number of states printed before the failure. The failing line prints none, and neither
    // does a bet still waiting around it.
    QTest::addColumn<int>("printed");
    QTest::addColumn<QString>("error"); // the start of the message after the tool's name

    const QByteArray answer = R"({"answer": "100"})";
    const QByteArray bet = R"({"mouse": [4500, 2500]})";
    const QByteArray cut = R"({"cut": 1})";
    QTest::newRow("dialog with no answer")
        << QByteArrayList{kUnshuffled, kPlayer, cut, bet} << 3
        << "line 4: no answer scripted for the prompt: Введите ставку";
    QTest::newRow("invalid JSON") << QByteArrayList{kUnshuffled, R"({"cut": )"} << 1
                                  << "line 2: invalid JSON";
    QTest::newRow("unknown event")
        << QByteArrayList{R"({"jump": 1})"} << 0 << "line 1: unknown event";
    QTest::newRow("table event before the player")
        << QByteArrayList{R"({"click": "cmdHit"})"} << 0
        << "line 1: a table event before the player line";
    QTest::newRow("random source runs dry")
        << QByteArrayList{kPlayer} << 0 << "line 1: the random source ran dry";
    QTest::newRow("script ends during the wait for the cut")
        << QByteArrayList{kUnshuffled, kPlayer, answer, bet} << 3
        << "line 4: the script ran dry while play was waiting";
    QTest::newRow("table event after the table was left")
        << QByteArrayList{randomLine({kTenH, kSixH, kTenC, kSevenD, kKingS}),
                          kPlayerWithOneStake,
                          cut,
                          answer,
                          bet,
                          R"({"click": "cmdHit"})",
                          R"({"idle": true})",
                          R"({"idle": true})"}
        << 7 << "line 8: a table event after the table was left";
    QTest::newRow("line fed into the wait fails")
        << QByteArrayList{kUnshuffled, kPlayer, answer, bet, R"({"cut": 53})"} << 3
        << "line 5: cut must name a strip from 1 to 52";
}

void TestReplay::failingLineEndsTheReplay()
{
    // A line the table cannot play stops the replay with status 1 and names the innermost line
    // running; the states already printed stay.
    QFETCH(QByteArrayList, script);
    QFETCH(int, printed);
    QFETCH(QString, error);
    const Replay replay = runReplay(script);
    QCOMPARE(replay.exitCode, 1);
    QCOMPARE(replay.lines.size(), printed);
    // Only the start is compared, so the tool may add detail after it, such as where the JSON
    // broke.
    QVERIFY2(replay.errors.startsWith(QStringLiteral("mirtavo-replay: ") + error),
             qPrintable(replay.errors));
    // One newline means one message: a failure inside a wait must not be reported a second time by
    // the line around it.
    QCOMPARE(replay.errors.count(QLatin1Char('\n')), 1);
}

// Creates the QCoreApplication that toolPath() asks for its directory, without needing a display.
QTEST_GUILESS_MAIN(TestReplay)
#include "test_replay.moc"
