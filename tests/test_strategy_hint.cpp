/*
 * Checks the strategy hint as a calculation with no table behind it: a hand, the dealer's card and
 * the enabled buttons go in, and the advised buttons come out. Qt Test feeds each test from the
 * function of the same name ending in _data. Cards stand there as ints, rank times ten plus suit,
 * and become a CardCode just before the call. The advice is turned into letters, so that one
 * comparison covers both the buttons that must be marked and those that must not.
 */
#include "table/rules/strategy_hint.h"

#include <QTest>

namespace {

// The advice as letters: H hit, S surrender, D double, P split.
QString adviceLetters(const HintAdvice& advice)
{
    // Letters are added in the fixed order H, S, D, P and compared exactly, so an expected string
    // must keep that order: "HSP" can match, "HPS" cannot.
    QString letters;
    if (advice.hit)
        letters += QLatin1Char('H');
    if (advice.surrender)
        letters += QLatin1Char('S');
    if (advice.doubleDown)
        letters += QLatin1Char('D');
    if (advice.split)
        letters += QLatin1Char('P');
    return letters;
}

} // namespace

class StrategyHintTest : public QObject
{
    Q_OBJECT

private slots:
    void upCardValue_data();
    void upCardValue();
    void advice_data();
    void advice();
};

// The suit digit must not count, and ranks 10 to 13 must all come to 10: 93 is rank 9 and gives 9,
// 122 is rank 12 and gives 10, 144 is the ace, rank 14, and gives 11, not 1.
void StrategyHintTest::upCardValue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");

    // The column is declared as int and Qt Test insists on that exact type, hence the cast.
    QTest::newRow("no card") << int(kNoCard) << 0;
    QTest::newRow("2") << 21 << 2;
    QTest::newRow("9") << 93 << 9;
    QTest::newRow("10") << 104 << 10;
    QTest::newRow("jack") << 111 << 10;
    QTest::newRow("queen") << 122 << 10;
    QTest::newRow("king") << 133 << 10;
    QTest::newRow("ace") << 144 << 11;
}

void StrategyHintTest::upCardValue()
{
    // The chart reads the dealer's card as its points, and an empty place as 0.
    QFETCH(int, code);
    QFETCH(int, value);
    // The leading :: reaches the function under test; without it the name would mean this slot,
    // which takes no arguments.
    QCOMPARE(::upCardValue(CardCode(code)), value);
}

void StrategyHintTest::advice_data()
{
    // Enabled buttons besides Hit and Stay: S surrender, D double, P split.
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("up");
    QTest::addColumn<QString>("advised");

    constexpr int kNone = kNoCard;

    // Dealing: the dealer has no card yet.
    QTest::newRow("one card 5, no dealer card") << "SDP" << 5 << 51 << kNone << kNone << "";
    QTest::newRow("two cards 5, no dealer card") << "SDP" << 5 << 21 << 32 << kNone << "";
    QTest::newRow("8,8, no dealer card") << "SDP" << 16 << 81 << 82 << kNone << "";

    // Faces up count as a 10.
    QTest::newRow("16 vs 10, surrender") << "S" << 16 << 104 << 62 << 101 << "HS";
    QTest::newRow("16 vs jack, surrender") << "S" << 16 << 104 << 62 << 111 << "HS";
    QTest::newRow("16 vs queen, surrender") << "S" << 16 << 104 << 62 << 122 << "HS";
    QTest::newRow("16 vs king, surrender") << "S" << 16 << 104 << 62 << 133 << "HS";
    QTest::newRow("16 vs 10, no surrender") << "" << 16 << 104 << 62 << 101 << "H";
    QTest::newRow("13 vs 10, surrender") << "S" << 13 << 104 << 32 << 101 << "H";
    // Against a 10 the lower end of surrender lies between 13 and 14: the same button gives "H"
    // one row up and "HS" here.
    QTest::newRow("14 vs 10, surrender") << "S" << 14 << 104 << 42 << 101 << "HS";

    // Surrender against an ace.
    QTest::newRow("5 vs ace, surrender") << "S" << 5 << 21 << 32 << 141 << "HS";
    QTest::newRow("7 vs ace, surrender") << "S" << 7 << 21 << 52 << 141 << "H";
    // Surrender does not depend on Hit: it comes alone here. Against an ace it is advised for 5
    // and 17 but not for the 7 between them.
    QTest::newRow("17 vs ace, surrender") << "S" << 17 << 104 << 72 << 141 << "S";
    QTest::newRow("18 vs ace, surrender") << "S" << 18 << 104 << 82 << 141 << "";

    // Hit bounds.
    QTest::newRow("10 vs ace") << "" << 10 << 61 << 42 << 143 << "H";
    QTest::newRow("10 vs 2") << "" << 10 << 61 << 42 << 23 << "H";
    QTest::newRow("12 vs 3") << "" << 12 << 104 << 22 << 33 << "H";
    QTest::newRow("12 vs 4") << "" << 12 << 104 << 22 << 43 << "";
    QTest::newRow("12 vs 6") << "" << 12 << 104 << 22 << 63 << "";
    QTest::newRow("11 vs 4") << "" << 11 << 61 << 52 << 43 << "H";
    QTest::newRow("11 vs 6") << "" << 11 << 61 << 52 << 63 << "H";
    QTest::newRow("16 vs 7") << "" << 16 << 104 << 62 << 73 << "H";
    QTest::newRow("17 vs 7") << "" << 17 << 104 << 72 << 73 << "";
    QTest::newRow("13 vs 6") << "" << 13 << 104 << 32 << 63 << "";

    // Double.
    QTest::newRow("11 vs 6, double") << "D" << 11 << 61 << 52 << 63 << "HD";
    QTest::newRow("11 vs 9, double") << "D" << 11 << 61 << 52 << 93 << "HD";
    QTest::newRow("11 vs 10, double") << "D" << 11 << 61 << 52 << 103 << "H";
    // Surrender is enabled in place of Double, so the row shows two things: 11 against a 6 loses
    // its D when the button is off, and an enabled button is not advised just for being enabled.
    QTest::newRow("11 vs 6, double disabled") << "S" << 11 << 61 << 52 << 63 << "H";
    QTest::newRow("10 vs 6, double") << "D" << 10 << 61 << 42 << 63 << "H";
    QTest::newRow("9 vs 4, double") << "D" << 9 << 51 << 42 << 43 << "H";
    // The ace counts as 11, so the hand comes in as 17. Double is advised without Hit, unlike 11
    // against a 6, which gets both.
    QTest::newRow("ace,6 vs 4, double") << "D" << 17 << 141 << 62 << 43 << "D";
    QTest::newRow("ace,6 vs 3, double") << "D" << 17 << 141 << 62 << 33 << "D";
    QTest::newRow("ace,6 vs 2, double") << "D" << 17 << 141 << 62 << 23 << "";
    QTest::newRow("ace,7 vs 6, double") << "D" << 18 << 141 << 72 << 63 << "D";
    QTest::newRow("ace,2 vs 5, double") << "D" << 13 << 141 << 22 << 53 << "D";
    QTest::newRow("ace,2 vs 4, double") << "D" << 13 << 141 << 22 << 43 << "";
    // The ace is the second card here, so looking for it in the first place alone would miss the
    // double.
    QTest::newRow("2,ace vs 6, double") << "D" << 13 << 22 << 141 << 63 << "D";
    QTest::newRow("ace,3 vs 7, double") << "D" << 14 << 141 << 32 << 73 << "H";
    QTest::newRow("ace,4 vs 4, double") << "D" << 15 << 141 << 42 << 43 << "D";
    QTest::newRow("ace,5 vs 3, double") << "D" << 16 << 141 << 52 << 33 << "";
    QTest::newRow("ace,6 vs 4, double disabled") << "" << 17 << 141 << 62 << 43 << "";

    // Split.
    QTest::newRow("2,2 vs 7, split") << "P" << 4 << 21 << 22 << 73 << "HP";
    QTest::newRow("2,2 vs 8, split") << "P" << 4 << 21 << 22 << 83 << "H";
    QTest::newRow("3,3 vs 2, split") << "P" << 6 << 31 << 32 << 23 << "HP";
    QTest::newRow("4,4 vs 5, split") << "P" << 8 << 41 << 42 << 53 << "HP";
    QTest::newRow("4,4 vs 4, split") << "P" << 8 << 41 << 42 << 43 << "H";
    // A pair of 5s is played as a plain 10: neither of the two enabled buttons is advised.
    QTest::newRow("5,5 vs 5, split and double") << "DP" << 10 << 51 << 52 << 53 << "H";
    QTest::newRow("6,6 vs 6, split") << "P" << 12 << 61 << 62 << 63 << "P";
    QTest::newRow("6,6 vs 7, split") << "P" << 12 << 61 << 62 << 73 << "H";
    QTest::newRow("7,7 vs 7, split") << "P" << 14 << 71 << 72 << 73 << "HP";
    QTest::newRow("7,7 vs 8, split") << "P" << 14 << 71 << 72 << 83 << "H";
    QTest::newRow("8,8 vs 9, split") << "P" << 16 << 81 << 82 << 93 << "HP";
    QTest::newRow("8,8 vs 10, split") << "P" << 16 << 81 << 82 << 103 << "H";
    QTest::newRow("9,9 vs 6, split") << "P" << 18 << 91 << 92 << 63 << "P";
    QTest::newRow("9,9 vs 7, split") << "P" << 18 << 91 << 92 << 73 << "";
    // The range for 9s has a hole: they are split against a 6 and an 8, but not against the 7
    // between.
    QTest::newRow("9,9 vs 8, split") << "P" << 18 << 91 << 92 << 83 << "P";
    QTest::newRow("9,9 vs 10, split") << "P" << 18 << 91 << 92 << 103 << "";
    QTest::newRow("10,10 vs 5, split") << "P" << 20 << 104 << 103 << 53 << "";
    QTest::newRow("king,queen vs 5, split") << "P" << 20 << 131 << 122 << 53 << "";
    QTest::newRow("ace,ace vs 10, split") << "P" << 12 << 141 << 142 << 103 << "HP";
    // Aces are split against a 10 but not against an ace. Their total is 12, one ace as 11 and the
    // other as 1.
    QTest::newRow("ace,ace vs ace, split") << "P" << 12 << 141 << 142 << 143 << "H";
    QTest::newRow("8,8 vs 9, split disabled") << "" << 16 << 81 << 82 << 93 << "H";

    // Surrender of 8s against a 9.
    QTest::newRow("8,8 vs 9, surrender") << "S" << 16 << 81 << 82 << 93 << "HS";
    QTest::newRow("8,8 vs 9, surrender and split") << "SP" << 16 << 81 << 82 << 93 << "HSP";
    // Same total and dealer's card as the 8s above, yet no surrender: against a 9 the pair
    // decides, not the 16.
    QTest::newRow("10,6 vs 9, surrender") << "S" << 16 << 101 << 62 << 93 << "H";

    // Split is enabled only for a pair, so other hands see surrender and double at most.
    QTest::newRow("11 vs 10, surrender and double") << "SD" << 11 << 61 << 52 << 103 << "H";
    QTest::newRow("ace,5 vs 4, surrender and double") << "SD" << 16 << 141 << 52 << 43 << "D";
}

void StrategyHintTest::advice()
{
    // The chart marks the buttons it advises for the hand and the dealer's card; it advises
    // only buttons that are enabled, and never Stay.
    QFETCH(QString, enabled);
    QFETCH(int, total);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, up);
    QFETCH(QString, advised);
    // The total is taken from the row and not added up here, so a new row must keep it in step
    // with its cards: 104 and 62 need 16, 141 and 142 need 12.
    HintInput input;
    input.playerTotal = total;
    input.firstCard = CardCode(first);
    input.secondCard = CardCode(second);
    input.dealerUpCard = CardCode(up);
    // The order of the letters does not matter here, unlike in the expected string. A letter left
    // out switches its button off.
    input.surrenderEnabled = enabled.contains(QLatin1Char('S'));
    input.doubleEnabled = enabled.contains(QLatin1Char('D'));
    input.splitEnabled = enabled.contains(QLatin1Char('P'));
    QCOMPARE(adviceLetters(adviseHint(input)), advised);
}

QTEST_APPLESS_MAIN(StrategyHintTest)

#include "test_strategy_hint.moc"
