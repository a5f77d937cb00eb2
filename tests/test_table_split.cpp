// A pair split into two hands: the four new cards and their reshuffles, each hand against its
// own dealer hand, the pause between the hands, and the stake of the second hand.

#include "doubles/shoe_walk.h"
#include "doubles/table_fixture.h"
#include "tests/support/scripts_followed.h"

#include <QtTest>

namespace {

using B = TableButton;

constexpr CardCode kAceH = card(14, 1), kAceS = card(14, 2), kAceC = card(14, 3);

// Clicks the table between the two hands, as a player does to go on.
void clickTableInThePause(TableFixture& table)
{
    QVERIFY(table.rules().waitingBetweenSplitHands());
    table.driver().mouseDown(100, 100);
}

} // namespace

class TestTableSplit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void splitDrawsFourCardsWithReshuffles_data();
    void splitDrawsFourCardsWithReshuffles();
    void pairOfAcesCountsEachAceAsEleven();
    void eachHandPlaysAgainstItsOwnDealerHand();
    void moneyLabelShowsTheFirstHandAfterThePause();
    void insuranceIsAskedForEachDealerHandStartingWithAnAce();
    void dealerHandWithoutAnAceLeavesItsHandUninsured_data();
    void dealerHandWithoutAnAceLeavesItsHandUninsured();
    void secondHandIsPlayedForTheFullStake_data();
    void secondHandIsPlayedForTheFullStake();
    void splitAfterAHitTakesTheFirstTwoCards();
    void bustHandCannotBeSplit();
    void hitPairSplitsUpTo21_data();
    void hitPairSplitsUpTo21();
    void betweenTheHandsTheTableWaitsForTheCut();
    void wordTypedInThePauseRunsBeforeTheSecondHand();
};

void TestTableSplit::splitDrawsFourCardsWithReshuffles_data()
{
    QTest::addColumn<int>("shoePos");
    QTest::addColumn<QList<int>>("places"); // shoe places of the four new cards; 100 + n: new shoe
    QTest::addColumn<int>("shoePosAfter");

    QTest::newRow("at 50: reshuffle before the third") << 50 << QList<int>{50, 51, 101, 102} << 3;
    QTest::newRow("at 48: reshuffle after the fourth") << 48 << QList<int>{48, 49, 50, 51} << 1;
    QTest::newRow("at 51: reshuffle after the first") << 51 << QList<int>{51, 101, 102, 103} << 4;
}

void TestTableSplit::splitDrawsFourCardsWithReshuffles()
{
    // The split's draws reshuffle when the shoe reaches its last place and wait for the cut.
    QFETCH(int, shoePos);
    QFETCH(QList<int>, places);
    QFETCH(int, shoePosAfter);
    // The split hand is dealt from the four places before shoePos.
    const ShoeWalk walk(shoePos - 4);
    TableFixture table(walk.deck({card(9, 2), card(9, 3), card(10, 2), card(7, 2)}));
    table.cut();
    walk.play(table);
    table.bet(QStringLiteral("10"));
    QCOMPARE(table.shoe().shoePos(), shoePos);
    const OneBasedArray<qint16, kCardCount> shoeBefore = table.shoe().shoe();

    int cuts = 0;
    table.pump.then([&] {
        table.cut();
        ++cuts;
    });
    table.click(B::Split);

    const TableSplit& s = table.split();
    const CardCode drawn[] = {s.hand(1).player.card(2), s.hand(2).player.card(2),
                              s.hand(1).dealer.card(2), s.hand(2).dealer.card(2)};
    for (int i = 0; i < 4; ++i) {
        const int place = places[i];
        // A reshuffle of zero values keeps the deck, so the new shoe is the deck again.
        const CardCode expected =
            place > 100 ? table.shoe().deck()[place - 100] : CardCode(shoeBefore[place]);
        QCOMPARE(drawn[i], expected);
    }
    QCOMPARE(cuts, 1);
    QCOMPARE(table.shoe().shoePos(), shoePosAfter);
    QVERIFY(table.split().secondHandDue());
    QCOMPARE(s.hand(1).player.card(1), card(9, 2));
    QCOMPARE(s.hand(2).player.card(1), card(9, 3));
    QCOMPARE(s.hand(1).dealer.card(1), card(10, 2));
    QCOMPARE(s.hand(2).dealer.card(1), card(7, 2));
}

void TestTableSplit::pairOfAcesCountsEachAceAsEleven()
{
    // Hand 1: ace and ace make 12; hand 2: ace and ten are a natural that pays 3:2.
    TableFixture table(
        {kAceH, kAceS, card(10, 1), card(9, 1), kAceC, card(13, 1), card(8, 2), card(9, 2)});
    table.cut();
    table.bet(QStringLiteral("100"));
    QVERIFY(table.enabled(B::Split));
    table.click(B::Split);
    QCOMPARE(table.round().player().total(), 12);
    QCOMPARE(table.round().player().count(), 2);
    QCOMPARE(table.controls().playerSlots[1], kAceH);
    QCOMPARE(table.controls().playerSlots[2], kAceC);
    QCOMPARE(table.round().dealer().total(), 18); // 10 and 8
    QVERIFY(table.controls().holeCovered);
    QVERIFY(table.enabled(B::Double));
    QVERIFY(!table.enabled(B::Split));

    table.click(B::Stay); // 12 against 18: lost
    QCOMPARE(table.shared.playerMoney, 900);
    clickTableInThePause(table);
    QCOMPARE(table.round().player().total(), 21);
    QCOMPARE(table.round().dealer().total(), 18); // 9 and 9
    QVERIFY(!table.split().secondHandDue());
    table.click(B::Stay); // natural against 18: wins 150
    QCOMPARE(table.shared.playerMoney, 1050);
    QCOMPARE(table.controls().outcomeLabel, QStringLiteral("Победа"));
    QCOMPARE(wonCount(table.shared.gamesWon), 1.0);
    QCOMPARE(table.shared.gamesLost, 1);
    QVERIFY(table.enabled(B::Leave));
}

void TestTableSplit::eachHandPlaysAgainstItsOwnDealerHand()
{
    // Between the hands the first hand's cards and outcome stay until the player clicks; the
    // betting area stays closed and the table cannot be left.
    TableFixture table({card(8, 1), card(8, 2), card(10, 1), card(7, 1), card(3, 1), card(2, 2),
                        card(9, 1), card(13, 2), card(9, 3), card(5, 3)});
    table.cut();
    table.bet(QStringLiteral("100"));
    table.click(B::Split);
    QCOMPARE(table.round().player().total(), 11); // 8 and 3
    QCOMPARE(table.round().dealer().total(), 19); // 10 and 9

    table.click(B::Hit);  // 8, 3, 9 = 20
    table.click(B::Stay); // against the dealer's 19
    QVERIFY(table.rules().waitingBetweenSplitHands());
    QCOMPARE(table.controls().outcomeLabel, QStringLiteral("Победа"));
    QCOMPARE(table.controls().playerSlots[3], card(9, 3));
    QVERIFY(!table.enabled(B::Hit));
    QVERIFY(!table.enabled(B::Leave));
    QVERIFY(!table.controls().bustTimerEnabled);
    // Only a click or a key goes on: the timers' ticks leave the table paused.
    table.driver().tick(TableTimer::Buttons);
    QVERIFY(table.rules().waitingBetweenSplitHands());
    QVERIFY(!table.enabled(B::Leave));
    // A click in the betting area only goes on; it asks for no stake.
    table.driver().mouseDown(5000, 3000);
    QVERIFY(!table.rules().waitingBetweenSplitHands());
    QCOMPARE(table.round().player().total(), 10); // hand 2: 8 and 2
    QCOMPARE(table.round().dealer().total(), 17); // 7 and king
    QVERIFY(table.controls().outcomeLabel.isEmpty());
    QCOMPARE(table.rules().stakeCaption(), QStringLiteral("100 $"));
    QVERIFY(table.enabled(B::Hit));
    QVERIFY(table.enabled(B::Stay));
    QVERIFY(table.enabled(B::Surrender));
    QVERIFY(table.enabled(B::Double)); // laying out the hand turns it on
    QVERIFY(table.controls().bustTimerEnabled);
    QVERIFY(table.dialogs.exhausted());
    // The first hand is kept as it ended.
    QCOMPARE(table.split().hand(1).end, HandEnd::Won);
    QCOMPARE(table.split().hand(1).player.total(), 20);
    QVERIFY(table.round().hand().inPlay());
}

void TestTableSplit::moneyLabelShowsTheFirstHandAfterThePause()
{
    // The 10 ms timers tick as the pause ends, so the second hand is laid out beside the money
    // the first one left, though no timer was told to tick.
    TableFixture table({card(8, 1), card(8, 2), card(10, 1), card(7, 1), card(3, 1), card(2, 2),
                        card(9, 1), card(13, 2), card(9, 3)});
    table.cut();
    table.bet(QStringLiteral("100"));
    table.click(B::Split);
    table.click(B::Hit);  // 8, 3, 9 = 20
    table.click(B::Stay); // against the dealer's 19: won
    clickTableInThePause(table);
    QVERIFY(!table.split().secondHandDue());
    QCOMPARE(table.shared.playerMoney, 1100);
    QCOMPARE(table.rules().moneyCaption(), QStringLiteral("1100 $"));
}

void TestTableSplit::insuranceIsAskedForEachDealerHandStartingWithAnAce()
{
    // Dealer hand 2 starting with an ace asks again; a dealer hand's second ace asks nothing.
    TableFixture table(
        {card(7, 1), card(7, 2), card(10, 1), kAceS, card(10, 2), card(10, 3), kAceC, card(9, 1)});
    table.cut();
    table.bet(QStringLiteral("100")); // an ace as the covered card asks nothing
    QCOMPARE(table.dialogs.log().size(), std::size_t(1));
    table.click(B::Split);
    // Dealer hand 1 is 10 and an ace: 21, asked nothing.
    QCOMPARE(table.round().dealer().total(), 21);
    QVERIFY(!table.round().hand().insured);
    table.click(B::Stay); // 17 against 21: lost
    table.dialogs.expectMessage(QStringLiteral("Страхуемся?"), QStringLiteral("yes"));
    clickTableInThePause(table);
    QCOMPARE(table.dialogs.log().back().text, QStringLiteral("Страхуемся?"));
    QVERIFY(table.round().hand().insured);
    QCOMPARE(table.round().dealer().total(), 20); // ace and 9
}

void TestTableSplit::dealerHandWithoutAnAceLeavesItsHandUninsured_data()
{
    QTest::addColumn<CardCode>("dealerSecondDraw"); // the card drawn to dealer hand 2's 10
    QTest::addColumn<QString>("secondOutcome");

    QTest::newRow("against 19: no insurance charge") << card(9, 4) << QStringLiteral("Поражение");
    QTest::newRow("against 21: the loss is not saved")
        << card(14, 4) << QStringLiteral("Поражение");
}

void TestTableSplit::dealerHandWithoutAnAceLeavesItsHandUninsured()
{
    // Hand 1 is insured against dealer hand 1's ace; dealer hand 2 starts with a 10, so hand 2
    // is settled uninsured: it neither pays for insurance nor is saved by it.
    QFETCH(CardCode, dealerSecondDraw);
    QFETCH(QString, secondOutcome);
    TableFixture table({card(7, 1), card(7, 2), kAceH, card(10, 3), card(10, 1), card(10, 2),
                        card(6, 3), dealerSecondDraw});
    table.cut();
    table.bet(QStringLiteral("100"), {QStringLiteral("yes")});
    table.dialogs.expectMessage(QStringLiteral("Страхуемся?"), QStringLiteral("yes"));
    table.click(B::Split);
    QVERIFY(table.round().hand().insured);
    table.click(B::Stay); // 17 against 17: a push, and 50 for the insurance
    QCOMPARE(table.shared.playerMoney, 950);
    clickTableInThePause(table);
    QVERIFY(!table.round().hand().insured);
    table.click(B::Stay); // 17 against dealer hand 2
    QCOMPARE(table.controls().outcomeLabel, secondOutcome);
    QCOMPARE(table.shared.playerMoney, 850);
    QVERIFY(table.dialogs.exhausted());
}

void TestTableSplit::secondHandIsPlayedForTheFullStake_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stake");
    QTest::addColumn<CardCode>("firstDraw"); // the card drawn to the first hand's queen
    QTest::addColumn<QString>("firstAction");
    QTest::addColumn<QString>("shownAfterFirst");
    QTest::addColumn<int>("moneyAfterFirst");
    QTest::addColumn<QString>("shownForSecond");
    QTest::addColumn<qint64>("secondStakeTicks");

    const CardCode three = card(3, 1);
    QTest::newRow("first hand doubled from 100") << "ru_RU"
                                                 << "100" << three << "double"
                                                 << "200 $" << 800 << "100 $" << qint64(1000000);
    QTest::newRow("first hand surrendered") << "ru_RU"
                                            << "100" << three << "surrender"
                                            << "100 $" << 950 << "100 $" << qint64(1000000);
    QTest::newRow("first hand a natural, paid 3:2")
        << "ru_RU"
        << "100" << card(14, 4) << "stay"
        << "100 $" << 1150 << "100 $" << qint64(1000000);
    QTest::newRow("fraction in a comma locale comes back whole")
        << "ru_RU"
        << "15,5" << three << "stay"
        << "15,5 $" << 984 << "15,5 $" << qint64(155000);
    QTest::newRow("doubled fraction") << "ru_RU"
                                      << "15,5" << three << "double"
                                      << "31 $" << 969 << "15,5 $" << qint64(155000);
}

void TestTableSplit::secondHandIsPlayedForTheFullStake()
{
    // The second hand's stake is the stake the split began with, exactly, whatever happened to
    // the first hand; the stake label shows it again.
    QFETCH(QString, locale);
    QFETCH(QString, stake);
    QFETCH(CardCode, firstDraw);
    QFETCH(QString, firstAction);
    QFETCH(QString, shownAfterFirst);
    QFETCH(int, moneyAfterFirst);
    QFETCH(QString, shownForSecond);
    QFETCH(qint64, secondStakeTicks);
    // Hand 1: queen and 3 against 10 and king; a double draws the 6 and still loses. Queen
    // and ace are a natural, which the dealer's 20 cannot match.
    TableFixture table({card(12, 1), card(12, 2), card(10, 1), card(10, 2), firstDraw, card(5, 2),
                        card(13, 1), card(7, 3), card(6, 4)},
                       1000, QLocale(locale));
    table.letTimersFollowEachEvent();
    table.cut();
    table.bet(stake);
    table.click(B::Split);
    if (firstAction == QLatin1String("double"))
        table.click(B::Double);
    else if (firstAction == QLatin1String("surrender"))
        table.click(B::Surrender);
    else
        table.click(B::Stay);
    QVERIFY(table.rules().waitingBetweenSplitHands());
    QCOMPARE(table.rules().stakeCaption(), shownAfterFirst);
    QCOMPARE(table.shared.playerMoney, moneyAfterFirst);
    table.driver().keyPress(QLatin1Char(' '));
    QCOMPARE(table.rules().stakeCaption(), shownForSecond);
    QCOMPARE(table.rules().stake().ticks(), secondStakeTicks);
    // Each hand keeps its own double.
    QCOMPARE(table.split().hand(1).doubled, firstAction == QLatin1String("double"));
    QVERIFY(!table.round().hand().doubled);
    QVERIFY(!table.split().secondHandDue());
}

void TestTableSplit::splitAfterAHitTakesTheFirstTwoCards()
{
    // A hit pair can still be split; the hit card leaves play and Surrender stays off.
    TableFixture table({card(4, 1), card(4, 2), card(10, 1), card(9, 1), card(5, 3), card(6, 1),
                        card(7, 1), card(8, 1), card(9, 2)});
    table.cut();
    table.bet(QStringLiteral("10"));
    table.click(B::Hit);
    QVERIFY(table.enabled(B::Split));
    table.click(B::Split);
    QCOMPARE(table.split().hand(1).player.card(1), card(4, 1));
    QCOMPARE(table.split().hand(2).player.card(1), card(4, 2));
    QCOMPARE(table.split().hand(1).player.card(2), card(6, 1));
    QCOMPARE(table.round().player().count(), 2);
    QCOMPARE(table.round().player().total(), 10);
    QCOMPARE(table.controls().playerSlots[3], kNoCard);
    QVERIFY(!table.enabled(B::Surrender));
}

void TestTableSplit::bustHandCannotBeSplit()
{
    // Split clicked after a hit has bust the pair, before the bust check ran: the hand is lost.
    TableFixture table({card(10, 1), card(10, 2), card(10, 3), card(9, 1), card(5, 3)});
    table.cut();
    table.bet(QStringLiteral("100"));
    table.click(B::Hit);
    QCOMPARE(table.round().player().total(), 25);
    table.click(B::Split);
    QVERIFY(!table.split().secondHandDue());
    table.rules().tickBustTimer();
    QCOMPARE(table.controls().outcomeLabel, QStringLiteral("Поражение"));
    QCOMPARE(table.shared.playerMoney, 900);
}

void TestTableSplit::hitPairSplitsUpTo21_data()
{
    QTest::addColumn<int>("pairRank");
    QTest::addColumn<CardCode>("hitCard");
    QTest::addColumn<bool>("splits");

    QTest::newRow("hit to 20") << 5 << card(10, 1) << true;
    QTest::newRow("hit to 21") << 7 << card(7, 3) << true;
    QTest::newRow("hit to 21 by an ace counted 11") << 5 << kAceH << true;
    QTest::newRow("hit to 22") << 6 << card(10, 1) << false;
}

void TestTableSplit::hitPairSplitsUpTo21()
{
    // A hit pair splits on any total a hit leaves in play, 21 included; only a bust stays lost.
    QFETCH(int, pairRank);
    QFETCH(CardCode, hitCard);
    QFETCH(bool, splits);
    TableFixture table({card(pairRank, 1), card(pairRank, 2), card(10, 3), card(9, 4), hitCard,
                        card(2, 4), card(3, 4), card(4, 4), card(8, 4)});
    table.cut();
    table.bet(QStringLiteral("10"));
    table.click(B::Hit);
    // The offer stays as the deal made it, also where the click will be refused.
    QVERIFY(table.enabled(B::Split));
    table.click(B::Split);
    table.rules().tickBustTimer();
    if (splits) {
        QCOMPARE(table.controls().playerSlots[1], card(pairRank, 1));
        QCOMPARE(table.controls().playerSlots[2], card(2, 4));
        QCOMPARE(table.controls().playerSlots[3], kNoCard);
        QCOMPARE(table.controls().outcomeLabel, QString());
    } else {
        QCOMPARE(table.controls().playerSlots[3], hitCard);
        QCOMPARE(table.controls().outcomeLabel, QStringLiteral("Поражение"));
    }
}

void TestTableSplit::betweenTheHandsTheTableWaitsForTheCut()
{
    // A key typed while the table waits between the hands goes on, and counts towards a word.
    TableFixture table({card(6, 1), card(6, 2), card(10, 1), card(10, 2), card(5, 1), card(4, 1),
                        card(13, 1), card(12, 1)});
    table.cut();
    table.bet(QStringLiteral("10"));
    table.click(B::Split);
    table.click(B::Stay); // 11 against 20
    table.driver().keyPress(QLatin1Char('s'));
    QCOMPARE(table.hiddenCommands().typedKeys(), QStringLiteral("S"));
    QCOMPARE(table.round().player().total(), 10);
}

void TestTableSplit::wordTypedInThePauseRunsBeforeTheSecondHand()
{
    // The last letter of a word, typed in the pause, runs the word from the key's own handler;
    // only then is the second hand laid out, with its own insurance question.
    TableFixture table({card(7, 1), card(7, 2), card(10, 1), kAceS, card(10, 3), card(3, 1),
                        card(8, 1), card(9, 1)});
    table.cut();
    table.bet(QStringLiteral("100"));
    table.click(B::Split);
    table.typeKeys(QStringLiteral("PEEKUPCOMIN"));
    table.click(B::Stay); // 17 against 18: lost
    QVERIFY(table.rules().waitingBetweenSplitHands());
    table.dialogs.expectMessage(QStringLiteral("Следующая карта"), QStringLiteral("ok"));
    table.dialogs.expectMessage(QStringLiteral("Страхуемся?"), QStringLiteral("yes"));
    table.driver().keyPress(QLatin1Char('G'));
    QVERIFY(table.dialogs.exhausted());
    QCOMPARE(table.dialogs.log().size(), std::size_t(3));
    QVERIFY(!table.rules().waitingBetweenSplitHands());
    QCOMPARE(table.round().dealer().card(1), kAceS);
    QVERIFY(table.round().hand().insured);
}

QTEST_GUILESS_MAIN(TestTableSplit)
#include "test_table_split.moc"
