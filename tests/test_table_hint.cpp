// The strategy hint as the table shows it: when it is worked out and what it can see then.

#include "doubles/shoe_walk.h"
#include "doubles/table_fixture.h"
#include "tests/support/scripts_followed.h"

#include <QtTest>

namespace {

using B = TableButton;

QStringList redButtons(const TableFixture& table)
{
    QStringList red;
    for (B button : {B::Hit, B::Stay, B::Double, B::Split, B::Surrender}) {
        if (table.controls().button(button).red)
            red << tableButtonName(button);
    }
    return red;
}

} // namespace

class TestTableHint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void dealShowsTheChartForTheUpCard_data();
    void dealShowsTheChartForTheUpCard();
    void firstDrawsOfTheDealSeeNoDealerCard();
    void hitLeavesOnlyTheAdviceForItsButtons();
    void layingOutASplitHandKeepsTheColours();
    void hintSwitchedOffPaintsNothing();
};

void TestTableHint::dealShowsTheChartForTheUpCard_data()
{
    QTest::addColumn<std::vector<CardCode>>("cards"); // player, player, up card, hole card
    QTest::addColumn<QStringList>("red");
    QTest::newRow("16 against a king: surrender and hit")
        << std::vector<CardCode>{card(10, 2), card(6, 2), card(13, 1), card(7, 1)}
        << QStringList{"cmdHit", "cmdSurrender"};
    QTest::newRow("nines against a 7: no split")
        << std::vector<CardCode>{card(9, 2), card(9, 3), card(7, 1), card(7, 2)} << QStringList{};
    QTest::newRow("nines against an 8: split")
        << std::vector<CardCode>{card(9, 2), card(9, 3), card(8, 1), card(7, 2)}
        << QStringList{"cmdSplit"};
    QTest::newRow("eights against a 9: hit, split and surrender")
        << std::vector<CardCode>{card(8, 2), card(8, 3), card(9, 1), card(7, 2)}
        << QStringList{"cmdHit", "cmdSplit", "cmdSurrender"};
    QTest::newRow("11 against a 6: Double is still off at the end of the deal")
        << std::vector<CardCode>{card(5, 2), card(6, 2), card(6, 1), card(7, 2)}
        << QStringList{"cmdHit"};
    QTest::newRow("soft 17 against a 4: no hit, and Double still off")
        << std::vector<CardCode>{card(14, 2), card(6, 2), card(4, 1), card(7, 2)} << QStringList{};
}

void TestTableHint::dealShowsTheChartForTheUpCard()
{
    // The colours after the deal, from the buttons as the deal leaves them.
    QFETCH(std::vector<CardCode>, cards);
    QFETCH(QStringList, red);
    TableFixture table(cards);
    table.shared.hintEnabled = true;
    table.cut();
    table.bet(QStringLiteral("10"));
    QCOMPARE(redButtons(table), red);
}

void TestTableHint::firstDrawsOfTheDealSeeNoDealerCard()
{
    // The player's two draws come before the dealer has a card: nothing is advised then. When
    // the dealer's draw waits for a cut, Double has come on by the end of the deal.
    const ShoeWalk walk(50);
    TableFixture table(walk.deck({card(5, 2), card(6, 2)}));
    table.cut();
    walk.play(table);
    table.shared.hintEnabled = true;
    table.pump.then([&] {
        QCOMPARE(table.round().player().count(), 2);
        QCOMPARE(redButtons(table), QStringList{});
        table.cut();
    });
    table.bet(QStringLiteral("10"));
    // After the reshuffle the dealer's up card is the new shoe's first: the 2 of hearts.
    QCOMPARE(table.round().dealer().cards()[1], card(2, 1));
    QCOMPARE(redButtons(table), (QStringList{"cmdHit", "cmdDouble"}));
}

void TestTableHint::hitLeavesOnlyTheAdviceForItsButtons()
{
    // After a hit Surrender and Double are off, so 16 against a 10 advises only Hit.
    TableFixture table({card(10, 2), card(3, 2), card(10, 1), card(7, 1), card(3, 3)});
    table.shared.hintEnabled = true;
    table.cut();
    table.bet(QStringLiteral("10"));
    table.click(B::Hit);
    QCOMPARE(table.round().player().total(), 16);
    QCOMPARE(redButtons(table), QStringList{"cmdHit"});
}

void TestTableHint::layingOutASplitHandKeepsTheColours()
{
    // The split lays out new hands without working out the hint again.
    TableFixture table({card(8, 2), card(8, 3), card(9, 1), card(7, 2), card(10, 1), card(10, 2),
                        card(10, 3), card(10, 4)});
    table.shared.hintEnabled = true;
    table.cut();
    table.bet(QStringLiteral("10"));
    const QStringList afterDeal = redButtons(table);
    QCOMPARE(afterDeal, (QStringList{"cmdHit", "cmdSplit", "cmdSurrender"}));
    table.click(B::Split);
    QCOMPARE(table.round().player().total(), 18);
    QCOMPARE(redButtons(table), afterDeal);
}

void TestTableHint::hintSwitchedOffPaintsNothing()
{
    // Without the switch no button is ever red.
    TableFixture table({card(10, 2), card(6, 2), card(13, 1), card(7, 1), card(2, 3)});
    table.cut();
    table.bet(QStringLiteral("10"));
    table.click(B::Hit);
    QCOMPARE(redButtons(table), QStringList{});
}

QTEST_GUILESS_MAIN(TestTableHint)
#include "test_table_hint.moc"
