#include "core/card.h"

#include <QSet>
#include <QTest>

class CardsTest : public QObject
{
    Q_OBJECT

private slots:
    void cardPoints_data();
    void cardPoints();
    void cardTablePositions_data();
    void cardTablePositions();
    void cardTableIsAWholeDeckSuitBySuit();
    void validCodes_data();
    void validCodes();
    void rankTexts_data();
    void rankTexts();
    void cardNames_data();
    void cardNames();
    void everyCardHasANameOfItsOwn();
    void holdsEveryCardOnce_data();
    void holdsEveryCardOnce();
};

void CardsTest::cardPoints_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("points");

    QTest::newRow("2 of hearts") << 21 << 2;
    QTest::newRow("9 of diamonds") << 94 << 9;
    QTest::newRow("10 of clubs") << 103 << 10;
    QTest::newRow("jack") << 112 << 10;
    QTest::newRow("queen") << 123 << 10;
    QTest::newRow("king") << 134 << 10;
    QTest::newRow("ace of hearts") << 141 << 11;
    QTest::newRow("ace of diamonds") << 144 << 11;
    QTest::newRow("empty place") << int(kNoCard) << 0;
    QTest::newRow("no card: rank 30 counts its rank") << 301 << 30;
}

void CardsTest::cardPoints()
{
    // Pips count their rank, faces 10, an ace 11, whatever the suit.
    QFETCH(int, code);
    QFETCH(int, points);
    QCOMPARE(::cardPoints(code), points);
}

void CardsTest::cardTablePositions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");

    QTest::newRow("first: 2 of hearts") << 1 << 21;
    QTest::newRow("10 of hearts") << 9 << 101;
    QTest::newRow("ace of hearts") << 13 << 141;
    QTest::newRow("2 of spades") << 14 << 22;
    QTest::newRow("2 of diamonds") << 40 << 24;
    QTest::newRow("last: ace of diamonds") << 52 << 144;
}

void CardsTest::cardTablePositions()
{
    // The shuffle and the pictures rely on these fixed places in the card table.
    QFETCH(int, index);
    QFETCH(int, code);
    QCOMPARE(int(buildCardTable()[index]), code);
}

void CardsTest::cardTableIsAWholeDeckSuitBySuit()
{
    // 52 different real cards, each suit a run of 13 from 2 up to the ace, each card at the
    // place its rank and suit give.
    const CardTableArray table = buildCardTable();
    QSet<int> seen;
    for (int index = 1; index <= kCardCount; ++index) {
        const int code = table[index];
        QVERIFY2(isValidCardCode(code), qPrintable(QString::number(code)));
        QCOMPARE(cardTableIndex(code), index);
        seen.insert(code);
        const int placeInSuit = (index - 1) % 13;
        QCOMPARE(cardRank(code), 2 + placeInSuit);
        QCOMPARE(cardSuit(code), 1 + (index - 1) / 13);
    }
    QCOMPARE(seen.size(), kCardCount);
}

void CardsTest::validCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("valid");

    QTest::newRow("2 of hearts") << 21 << true;
    QTest::newRow("ace of diamonds") << 144 << true;
    QTest::newRow("empty place") << int(kNoCard) << false;
    QTest::newRow("rank 1") << 11 << false;
    QTest::newRow("rank 15") << 151 << false;
    QTest::newRow("suit 0") << 20 << false;
    QTest::newRow("suit 5") << 25 << false;
}

void CardsTest::validCodes()
{
    // Only the 52 real cards count as cards; 0 marks an empty place.
    QFETCH(int, code);
    QFETCH(bool, valid);
    QCOMPARE(isValidCardCode(code), valid);
}

void CardsTest::rankTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("text");

    QTest::newRow("2") << 21 << "2"
                       << "2 ";
    QTest::newRow("7") << 73 << "7"
                       << "7 ";
    QTest::newRow("10") << 104 << "10"
                        << "10";
    QTest::newRow("jack") << 112 << QStringLiteral("В") << QStringLiteral("В ");
    QTest::newRow("queen") << 121 << QStringLiteral("Д") << QStringLiteral("Д ");
    QTest::newRow("king") << 133 << QStringLiteral("К") << QStringLiteral("К ");
    QTest::newRow("ace") << 144 << QStringLiteral("Т") << QStringLiteral("Т ");
}

void CardsTest::rankTexts()
{
    // The rank letter, and the same letter padded to two characters for the card rows.
    QFETCH(int, code);
    QFETCH(QString, letter);
    QFETCH(QString, text);
    QCOMPARE(rankLetter(cardRank(code)), letter);
    QCOMPARE(rankText(code), text);
}

void CardsTest::cardNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("5 of spades") << 52 << QStringLiteral("пятёрка пик");
    QTest::newRow("queen of diamonds") << 124 << QStringLiteral("дама бубен");
    QTest::newRow("ace of hearts") << 141 << QStringLiteral("туз червей");
    QTest::newRow("10 of clubs") << 103 << QStringLiteral("десятка треф");
    QTest::newRow("2 of hearts") << 21 << QStringLiteral("двойка червей");
    QTest::newRow("jack of clubs") << 113 << QStringLiteral("валет треф");
    QTest::newRow("king of spades") << 132 << QStringLiteral("король пик");
    QTest::newRow("empty place") << 0 << QString();
    QTest::newRow("no such suit") << 75 << QString();
}

void CardsTest::cardNames()
{
    // What a screen reader says for a card: its rank, then its suit, in Russian words.
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(cardName(code), name);
}

void CardsTest::everyCardHasANameOfItsOwn()
{
    // No two cards sound alike: every rank and suit has its word.
    QSet<QString> names;
    for (const CardCode code : buildCardTable())
        names.insert(cardName(code));
    QCOMPARE(names.size(), kCardCount);
    QVERIFY(!names.contains(QString()));
    const QStringList ranks = {
        QStringLiteral("двойка"),    QStringLiteral("тройка"),   QStringLiteral("четвёрка"),
        QStringLiteral("пятёрка"),   QStringLiteral("шестёрка"), QStringLiteral("семёрка"),
        QStringLiteral("восьмёрка"), QStringLiteral("девятка"),  QStringLiteral("десятка"),
        QStringLiteral("валет"),     QStringLiteral("дама"),     QStringLiteral("король"),
        QStringLiteral("туз")};
    for (int rank = 2; rank <= kAceRank; ++rank)
        QCOMPARE(cardName(makeCardCode(rank, 3)), ranks[rank - 2] + QStringLiteral(" треф"));
}

void CardsTest::holdsEveryCardOnce_data()
{
    // The places of a shoe, as the table keeps them; -1 leaves the card table as it is.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("whole");

    QTest::newRow("the card table") << 1 << -1 << true;
    QTest::newRow("a card twice") << 2 << 21 << false;
    QTest::newRow("an empty place") << 52 << int(kNoCard) << false;
    QTest::newRow("no card: rank 15") << 13 << 151 << false;
    // Each of these has in its low byte the card it replaces (4 of diamonds, 2 of hearts).
    QTest::newRow("a code past a byte") << 42 << 44 + 256 << false;
    QTest::newRow("a negative code") << 1 << 21 - 256 << false;
}

void CardsTest::holdsEveryCardOnce()
{
    QFETCH(int, place);
    QFETCH(int, code);
    QFETCH(bool, whole);
    const CardTableArray table = buildCardTable();
    OneBasedArray<qint16, kCardCount> shoe;
    for (int i = 1; i <= kCardCount; ++i)
        shoe[i] = table[i];
    if (code != -1)
        shoe[place] = qint16(code);
    QCOMPARE(::holdsEveryCardOnce(shoe), whole);
}

QTEST_APPLESS_MAIN(CardsTest)

#include "test_cards.moc"
