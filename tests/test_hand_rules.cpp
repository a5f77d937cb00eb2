/*
 * Checks game rules by calling them as plain functions, with no table or dialogs set up: the
 * running total of a hand, who wins, what a stake, an insurance and a surrender come to, and which
 * typed keys are kept. Expected results are listed as rows, and each row goes through the rule on
 * its own. Hand totals are built card by card in a hand made afresh for the row, while the other
 * rules get their inputs directly. No state passes between rows, so their order does not matter.
 */
#include "table/rules/hand_total.h"
#include "table/rules/hidden_words.h"
#include "table/rules/settlement.h"

#include <QTest>

Q_DECLARE_METATYPE(Outcome)

namespace {

// As many places as the longest hand, the dealer's.
constexpr int kHandSlots = 17;

} // namespace

// Qt Test pairs slots by name: it calls x_data() to fill the table, then x() once per row. A _data
// slot whose name does not match its test leaves QFETCH without data.
class HandRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void handTotals_data();
    void handTotals();
    void outcome_data();
    void outcome();
    void moneyOfAHand_data();
    void moneyOfAHand();
    void keptLetters_data();
    void keptLetters();
};

void HandRulesTest::handTotals_data()
{
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QList<int>>("totals");

    // The last digit of a card code does not count: 21 is worth 2 and 92 is worth 9, giving 2,
    // then 11. Each row needs one total per card.
    QTest::newRow("pips") << QList<int>{21, 92} << QList<int>{2, 11};
    QTest::newRow("faces count 10") << QList<int>{111, 122, 133} << QList<int>{10, 20, 30};
    QTest::newRow("ace, ace, 9") << QList<int>{141, 142, 93} << QList<int>{11, 12, 21};
    QTest::newRow("5, 6, ace counts 1") << QList<int>{51, 62, 143} << QList<int>{5, 11, 12};
    // The 10 takes 17 to 27, so the hand is counted again with the ace as 1: 1 + 6 + 10 = 17.
    QTest::newRow("ace, 6, 10 recounts") << QList<int>{141, 62, 103} << QList<int>{11, 17, 17};
    // A second ace as 11 would make 27, so it is added as 1 and 21 is never passed.
    QTest::newRow("ace, 5, ace without recount")
        << QList<int>{141, 52, 143} << QList<int>{11, 16, 17};
    QTest::newRow("dealer 6, 5, ace, 10 busts")
        << QList<int>{61, 52, 143, 104} << QList<int>{6, 11, 12, 22};
    // The 10 makes 22; the recount takes both aces as 1, giving 12, and the 9 then reaches 21.
    QTest::newRow("two aces counted 1 after a 10")
        << QList<int>{141, 142, 104, 93} << QList<int>{11, 12, 12, 21};
    QTest::newRow("four aces") << QList<int>{141, 142, 143, 144} << QList<int>{11, 12, 13, 14};
    QTest::newRow("soft 21 stays") << QList<int>{141, 104} << QList<int>{11, 21};
    QTest::newRow("plain bust") << QList<int>{104, 93, 52} << QList<int>{10, 19, 24};
    QTest::newRow("all four aces 1 and a bust")
        << QList<int>{141, 142, 143, 144, 104, 83} << QList<int>{11, 12, 13, 14, 14, 22};
}

void HandRulesTest::handTotals()
{
    // Each drawn card is added with the ace rule and a total past 21 is counted again, as the
    // player's and the dealer's draws do.
    QFETCH(QList<int>, cards);
    QFETCH(QList<int>, totals);
    // Places are counted from 1, unlike the row's lists, hence the count - 1 below. A row may hold
    // at most kHandSlots cards.
    OneBasedArray<CardCode, kHandSlots> hand;
    int total = 0;
    for (int count = 1; count <= cards.size(); ++count) {
        const CardCode card = CardCode(cards[count - 1]);
        hand[count] = card;
        total = addCardToTotal(total, card);
        // Exactly 21 is not recounted, or an ace and a 10 would drop to 11. The card is already in
        // the hand here, so the recount includes it.
        if (total > 21)
            total = recountTotal(hand, count);
        QCOMPARE(total, totals[count - 1]);
    }
}

void HandRulesTest::outcome_data()
{
    QTest::addColumn<int>("playerTotal");
    QTest::addColumn<int>("playerCards");
    QTest::addColumn<int>("dealerTotal");
    QTest::addColumn<int>("dealerCards");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("natural vs natural") << 21 << 2 << 21 << 2 << Outcome::Push;
    QTest::newRow("natural vs two-card 18") << 21 << 2 << 18 << 2 << Outcome::Win;
    QTest::newRow("natural vs three-card 21") << 21 << 2 << 21 << 3 << Outcome::Win;
    QTest::newRow("three-card 21 vs natural") << 21 << 3 << 21 << 2 << Outcome::Loss;
    QTest::newRow("three-card 21 vs three-card 21") << 21 << 3 << 21 << 3 << Outcome::Push;
    QTest::newRow("20 vs natural") << 20 << 2 << 21 << 2 << Outcome::Loss;
    // The player's bust decides first, so the dealer's 24 does not save the hand.
    QTest::newRow("both bust") << 23 << 3 << 24 << 3 << Outcome::Loss;
    QTest::newRow("player bust vs 17") << 22 << 3 << 17 << 2 << Outcome::Loss;
    QTest::newRow("dealer bust, player 12") << 12 << 2 << 22 << 3 << Outcome::Win;
    QTest::newRow("dealer bust, five-card 21") << 21 << 5 << 26 << 4 << Outcome::Win;
    QTest::newRow("equal 20") << 20 << 2 << 20 << 3 << Outcome::Push;
    QTest::newRow("19 vs 20") << 19 << 3 << 20 << 2 << Outcome::Loss;
    QTest::newRow("20 vs 19") << 20 << 3 << 19 << 2 << Outcome::Win;
    QTest::newRow("three-card 21 vs 20") << 21 << 3 << 20 << 3 << Outcome::Win;
}

void HandRulesTest::outcome()
{
    // A bust always loses, a natural beats every other 21, otherwise the higher total wins.
    QFETCH(int, playerTotal);
    QFETCH(int, playerCards);
    QFETCH(int, dealerTotal);
    QFETCH(int, dealerCards);
    QFETCH(Outcome, outcome);
    QCOMPARE(decideOutcome(playerTotal, playerCards, dealerTotal, dealerCards), outcome);
}

void HandRulesTest::moneyOfAHand_data()
{
    // Stakes in ten-thousandths of a dollar.
    QTest::addColumn<qint64>("stake");
    QTest::addColumn<qint64>("stakeForNatural");
    // Unlike the two columns before it, this one and the surrender are in whole dollars: a stake
    // of 1000000 gives 50.
    QTest::addColumn<qint64>("insurance");
    QTest::addColumn<qint64>("surrender");

    QTest::newRow("100") << qint64(1000000) << qint64(1500000) << qint64(50) << qint64(50);
    QTest::newRow("15: 7.5 surrenders 8")
        << qint64(150000) << qint64(225000) << qint64(7) << qint64(8);
    QTest::newRow("25: 12.5 surrenders 12")
        << qint64(250000) << qint64(375000) << qint64(12) << qint64(12);
    QTest::newRow("11: the insurance drops the half")
        << qint64(110000) << qint64(165000) << qint64(5) << qint64(6);
    QTest::newRow("22.5, a natural on 15")
        << qint64(225000) << qint64(337500) << qint64(11) << qint64(11);
    // The insurance rounds the stake to 38 before halving it, giving 19; halving first would leave
    // 18.75 and drop to 18. The surrender rounds 18.75 itself to 19.
    QTest::newRow("37.5, a natural on 25")
        << qint64(375000) << qint64(562500) << qint64(19) << qint64(19);
    // The raised stake is rounded as a whole: 150001.5 goes to 150002. Rounding the added half
    // alone, 50000.5 to 50000, would give 150001.
    QTest::newRow("10.0001: the raise rounds half to even")
        << qint64(100001) << qint64(150002) << qint64(5) << qint64(5);
}

void HandRulesTest::moneyOfAHand()
{
    // A natural raises the stake by half, to four decimals; the insurance is half the stake
    // rounded to whole dollars, the remainder dropped; a surrender costs half the stake rounded
    // half to even.
    QFETCH(qint64, stake);
    QFETCH(qint64, stakeForNatural);
    QFETCH(qint64, insurance);
    QFETCH(qint64, surrender);
    const Amount amount = Amount::fromTicks(stake);
    QCOMPARE(settledStake(amount, true).ticks(), stakeForNatural);
    QCOMPARE(settledStake(amount, false), amount);
    QCOMPARE(insuranceCharge(amount), insurance);
    QCOMPARE(surrenderCharge(amount), surrender);
}

void HandRulesTest::keptLetters_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("kept");

    // The letters of the six words, and the upper-case letters that are in none of them.
    for (const QChar letter : QStringLiteral("ACDEFGHIKLMNOPRSTUWY"))
        QTest::addRow("%c", letter.toLatin1()) << letter << true;
    for (const QChar letter : QStringLiteral("BJQVXZ"))
        QTest::addRow("%c", letter.toLatin1()) << letter << false;
    // The check does not change case, so a caller must pass upper-case letters.
    QTest::newRow("lower case") << QChar(QLatin1Char('s')) << false;
    QTest::newRow("digit") << QChar(QLatin1Char('1')) << false;
    QTest::newRow("space") << QChar(QLatin1Char(' ')) << false;
    QTest::newRow("NUL") << QChar(0) << false;
    // These two look like the Latin C and A, which are kept; letters are told apart by code, not
    // by shape.
    QTest::newRow("Cyrillic Es") << QChar(0x0421) << false;
    QTest::newRow("Cyrillic A") << QChar(0x0410) << false;
}

void HandRulesTest::keptLetters()
{
    // Only letters that can continue a hidden word are collected; any other key starts over.
    QFETCH(QChar, key);
    QFETCH(bool, kept);
    QCOMPARE(isKeptLetter(key), kept);
}

// This main creates no application object, so a test that needs an event loop cannot be added here
// without changing it.
QTEST_APPLESS_MAIN(HandRulesTest)

#include "test_hand_rules.moc"
