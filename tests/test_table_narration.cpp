// What a player who cannot see the table is told as a hand goes on: the sentence made from the
// table before and after an event, and whole hands heard through the rules.

#include "doubles/table_fixture.h"
#include "table/rules/table_narration.h"
#include "tests/support/scripts_followed.h"

#include <QtTest>

namespace {

using B = TableButton;

const CardCode kFiveS = card(5, 2), kFiveH = card(5, 1), kQueenD = card(12, 4),
               kSevenC = card(7, 3), kAceC = card(14, 3), kQueenS = card(12, 2),
               kNineH = card(9, 1);

TableScene scene(std::initializer_list<CardCode> player, std::initializer_list<CardCode> dealer,
                 bool holeCovered)
{
    TableScene scene;
    int slot = 0;
    for (CardCode c : player)
        scene.playerSlots[++slot] = c;
    slot = 0;
    for (CardCode c : dealer)
        scene.dealerSlots[++slot] = c;
    scene.holeCovered = holeCovered;
    scene.shownMoney = 1000;
    return scene;
}

// Records every sentence the table would have told, as the window tells them: after each event
// and before each wait or dialog.
class Listener
{
public:
    explicit Listener(TableFixture& table) : table_(table)
    {
        table.rules().setChangedCallback([this] { hear(); });
        told_ = now();
    }
    void hear()
    {
        const TableScene scene = now();
        const QString sentence = tellChange(told_, scene);
        if (!sentence.isEmpty())
            heard << sentence;
        told_ = scene;
    }
    QStringList heard;

private:
    TableScene now() const
    {
        return sceneOf(table_.controls(), table_.rules().waitingBetweenSplitHands());
    }
    TableFixture& table_;
    TableScene told_;
};

} // namespace

Q_DECLARE_METATYPE(TableScene)

class TestTableNarration : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void aChangeIsToldInOneSentence_data();
    void aChangeIsToldInOneSentence();
    void aWholeHandIsHeardAndTheCoveredCardOnlyOnceTurned();
    void aSplitIsHeardHandByHandWithThePauseBetween();
};

void TestTableNarration::aChangeIsToldInOneSentence_data()
{
    QTest::addColumn<TableScene>("before");
    QTest::addColumn<TableScene>("after");
    QTest::addColumn<QString>("told");

    const TableScene dealt = scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, true);
    QTest::newRow("the deal, the covered card untold")
        << scene({}, {}, false) << dealt
        << QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен.");
    QTest::newRow("nothing changed") << dealt << dealt << QString();

    const TableScene hit = scene({kFiveS, kFiveH, kAceC}, {kQueenD, kSevenC}, true);
    QTest::newRow("a hit") << dealt << hit << QStringLiteral("У вас ещё туз треф, 21.");
    QTest::newRow("a bust, the ace counted low")
        << hit << scene({kFiveS, kFiveH, kAceC, kQueenS, kNineH}, {kQueenD, kSevenC}, true)
        << QStringLiteral("У вас ещё дама пик и девятка червей, 30, перебор.");

    TableScene turned = scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, false);
    turned.outcomeLabel = QStringLiteral("Поражение");
    turned.shownMoney = 990;
    QTest::newRow("the covered card turned, the outcome and the money")
        << dealt << turned
        << QStringLiteral("Закрытая карта дилера: семёрка треф, у дилера 17. Поражение. "
                          "Деньги: 990 $.");
    TableScene dealtWithMoney = dealt;
    dealtWithMoney.shownMoney = 1000;
    TableScene push = turned;
    push.outcomeLabel = QStringLiteral("Ничья");
    push.shownMoney = 1000;
    QTest::newRow("a push: the money told though unchanged")
        << dealtWithMoney << push
        << QStringLiteral("Закрытая карта дилера: семёрка треф, у дилера 17. Ничья. "
                          "Деньги: 1000 $.");
    QTest::newRow("the covered card turned and a draw")
        << scene({kFiveS, kFiveH}, {kFiveH, kSevenC}, true)
        << scene({kFiveS, kFiveH}, {kFiveH, kSevenC, kNineH}, false)
        << QStringLiteral("Закрытая карта дилера: семёрка треф. У дилера ещё девятка червей, 21.");

    TableScene pause = turned;
    pause.betweenSplitHands = true;
    QTest::newRow("the pause of a split begins")
        << turned << pause << QStringLiteral("Вторая рука: нажмите пробел.");
    TableScene secondHand = scene({kFiveH, kAceC}, {kSevenC, kNineH}, true);
    secondHand.shownMoney = pause.shownMoney;
    QTest::newRow("the second hand of a split")
        << pause << secondHand
        << QStringLiteral("Вторая рука. У вас пятёрка червей и туз треф, 16. У дилера семёрка "
                          "треф.");
    QTest::newRow("a pair split")
        << dealt << scene({kFiveS, kAceC}, {kQueenD, kNineH}, true)
        << QStringLiteral("Первая рука. У вас пятёрка пик и туз треф, 16. У дилера дама бубен.");

    TableScene cut = scene({}, {}, false);
    cut.stripsVisible = true;
    QTest::newRow("a cut awaited")
        << scene({}, {}, false) << cut
        << QStringLiteral("Сдвиньте колоду: Tab выбирает срез, пробел сдвигает.");
}

void TestTableNarration::aChangeIsToldInOneSentence()
{
    QFETCH(TableScene, before);
    QFETCH(TableScene, after);
    QFETCH(QString, told);
    QCOMPARE(tellChange(before, after), told);
}

void TestTableNarration::aWholeHandIsHeardAndTheCoveredCardOnlyOnceTurned()
{
    TableFixture table({kFiveS, kFiveH, kQueenD, kSevenC, kNineH});
    table.letTimersFollowEachEvent();
    Listener listener(table);
    table.cut();
    listener.hear();
    table.bet(QStringLiteral("10"));
    listener.hear();
    const QString coveredCard = cardName(kSevenC);
    QVERIFY2(!listener.heard.join(' ').contains(coveredCard), qPrintable(listener.heard.join('|')));
    QVERIFY2(listener.heard.contains(
                 QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен.")),
             qPrintable(listener.heard.join('|')));
    table.click(B::Hit);
    listener.hear();
    QCOMPARE(listener.heard.last(), QStringLiteral("У вас ещё девятка червей, 19."));
    QVERIFY(!listener.heard.join(' ').contains(coveredCard));
    table.click(B::Stay);
    listener.hear();
    // 19 against 17 wins the stake.
    QCOMPARE(listener.heard.last(),
             QStringLiteral("Закрытая карта дилера: семёрка треф, у дилера 17. Победа. "
                            "Деньги: 1010 $."));
}

void TestTableNarration::aSplitIsHeardHandByHandWithThePauseBetween()
{
    // The pair, the dealer's two cards, then the second cards of both hands and of both of the
    // dealer's hands.
    TableFixture table({card(8, 1), card(8, 2), card(10, 1), card(7, 1), card(3, 1), card(2, 2),
                        card(9, 1), card(13, 2)});
    table.letTimersFollowEachEvent();
    Listener listener(table);
    table.cut();
    table.bet(QStringLiteral("100"));
    listener.hear();
    listener.heard.clear();
    table.click(B::Split);
    listener.hear();
    table.click(B::Stay);
    listener.hear();
    table.driver().mouseDown(0, 0);
    listener.hear();
    table.click(B::Stay);
    listener.hear();
    const QStringList expected = {
        QStringLiteral("Первая рука. У вас восьмёрка червей и тройка червей, 11. У дилера "
                       "десятка червей."),
        QStringLiteral("Закрытая карта дилера: девятка червей, у дилера 19. Поражение. "
                       "Деньги: 900 $. Вторая рука: нажмите пробел."),
        QStringLiteral("Вторая рука. У вас восьмёрка пик и двойка пик, 10. У дилера семёрка "
                       "червей."),
        QStringLiteral("Закрытая карта дилера: король пик, у дилера 17. Поражение. Деньги: "
                       "800 $."),
    };
    QCOMPARE(listener.heard.join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
}

QTEST_GUILESS_MAIN(TestTableNarration)
#include "test_table_narration.moc"
