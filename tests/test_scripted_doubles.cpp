// The scripted doubles fail a test loudly and alone: what a script did not foresee is answered
// as a player who declines would, so play unwinds, and it is reported for the test's cleanup()
// instead of being thrown through the rules.

#include "doubles/script_error.h"
#include "doubles/table_fixture.h"
#include "tests/support/scripts_followed.h"

#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using B = TableButton;
using Kind = ScriptedDialogs::Kind;

} // namespace

class TestScriptedDoubles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void unforeseenDialogIsDeclinedAndReported_data();
    void unforeseenDialogIsDeclinedAndReported();
    void waitTheScriptCannotEndTakesTheWayOut();
    void waitWithoutAWayOutThrows();
    void fixtureWhosePlayerFileCannotBeWrittenReports();
};

void TestScriptedDoubles::unforeseenDialogIsDeclinedAndReported_data()
{
    QTest::addColumn<int>("kind"); // of the expectation; -1 for none at all
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("failure"); // "" when the stake prompt was foreseen

    QTest::newRow("foreseen by its text") << int(Kind::Prompt) << "ставку"
                                          << "";
    QTest::newRow("foreseen by its title") << int(Kind::Prompt) << "Началось"
                                           << "";
    QTest::newRow("nothing scripted") << -1 << ""
                                      << "no answer scripted for the prompt: Введите ставку";
    QTest::newRow("another kind")
        << int(Kind::Message) << "Введите ставку"
        << "a message showing \"Введите ставку\" was expected, but a prompt opened: Введите ставку";
    QTest::newRow("another text")
        << int(Kind::Prompt) << "Сколько денег"
        << "a prompt showing \"Сколько денег\" was expected, but it showed: Введите ставку (title "
           "Началось!!!)";
}

void TestScriptedDoubles::unforeseenDialogIsDeclinedAndReported()
{
    // The stake prompt not foreseen is cancelled, so the bet is fined and the table is back at
    // rest; the first dialog that went wrong is the one reported, once.
    QFETCH(int, kind);
    QFETCH(QString, part);
    QFETCH(QString, failure);
    TableFixture table({card(10, 1), card(9, 1), card(10, 2), card(8, 2)});
    table.cut();
    if (kind >= 0)
        table.dialogs.expect(Kind(kind), part, QStringLiteral("100"));
    table.rules().mouseDown(5000, 3000);

    QCOMPARE(table.dialogs.failure(), failure);
    QCOMPARE(takeScriptFailures(),
             failure.isEmpty() ? QStringList() : QStringList{"scripted dialogs: " + failure});
    if (failure.isEmpty()) {
        QCOMPARE(table.round().player().count(), 2);
        return;
    }
    QCOMPARE(table.dialogs.log().front().answer, QString());
    QCOMPARE(table.shared.playerMoney, 990);
    QVERIFY(table.rules().stake().isZero());
    QVERIFY(table.enabled(B::Leave));
}

void TestScriptedDoubles::waitTheScriptCannotEndTakesTheWayOut()
{
    // With nothing scripted for the wait, the fixture's player cuts: the hand goes on to its end
    // and the wait is reported.
    TableFixture table({card(8, 1), card(8, 2), card(10, 1), card(7, 1)});
    table.bet(QStringLiteral("10"));
    QCOMPARE(table.round().player().cards()[1], card(8, 1));
    QVERIFY(!table.controls().stripsVisible);
    const QString ranDry =
        QStringLiteral("the script ran dry while play was waiting for the player");
    QCOMPARE(table.pump.failure(), ranDry);
    QCOMPARE(takeScriptFailures(), QStringList{"scripted event pump: " + ranDry});
}

void TestScriptedDoubles::waitWithoutAWayOutThrows()
{
    // The replay tool ends at the line whose wait the script cannot end; nothing else could.
    ScriptedEventPump pump;
    QVERIFY_THROWS_EXCEPTION(ScriptError, pump.waitUntil([] { return false; }));
    QVERIFY(takeScriptFailures().isEmpty());
}

void TestScriptedDoubles::fixtureWhosePlayerFileCannotBeWrittenReports()
{
    // In a child whose files cannot grow past a few bytes, the fixture cannot leave the player
    // file the start screen would have left, and says why.
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        bool reported = false;
        {
            const TableFixture table;
            const QStringList failures = takeScriptFailures();
            reported = !table.playerFileExists() && failures.size() == 1 &&
                       failures[0].startsWith(QStringLiteral("table fixture: ")) &&
                       failures[0].contains(QStringLiteral("файл слишком большой"));
        }
        _exit(reported ? 0 : 1);
    }
    int status = -1;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(TestScriptedDoubles)
#include "test_scripted_doubles.moc"
