/*
 * Checks money arithmetic, parsing and display against tables of cases, with an amount held as a
 * 64-bit count of ticks, 10000 to the unit. A slot whose name ends in _data fills the table, and
 * the slot of the plain name runs once for each row, fetching columns by the names given there.
 * The arithmetic tests compare whole numbers or ticks, while the text tests run each case through
 * a comma locale and a period locale. Amount texts are also parsed back, so display and parsing
 * must agree up to both ends of the 64-bit range.
 */
#include "core/amount.h"
#include "core/number_rules.h"
#include "core/rounding.h"

#include <QTest>
#include <limits>

// Qt Test keeps row values as metatypes, so the optional has to be declared before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(std::optional<Amount>)

namespace {

// Russian writes a decimal comma and groups thousands with a no-break space; US English uses a
// period and a comma. Each locale's decimal separator is therefore wrong as a decimal separator in
// the other.
const QLocale kComma(QLocale::Russian, QLocale::Russia);
const QLocale kPeriod(QLocale::English, QLocale::UnitedStates);

// The ends of the tick range, 922337203685477.5807 and -922337203685477.5808 units. The negative
// end is one tick further from zero than the positive one.
constexpr qint64 kMaxTicks = std::numeric_limits<qint64>::max();
constexpr qint64 kMinTicks = std::numeric_limits<qint64>::min();

// Turns a parse result into text so that QCOMPARE can print both sides on a mismatch. A failed
// parse stays distinct from zero: no amount gives "fails", zero gives "0".
QString shown(const std::optional<Amount>& amount)
{
    return amount ? QString::number(amount->ticks()) : QStringLiteral("fails");
}

// Each row holds the same case written for a comma locale and for a period locale.
void parseRow(const char* name, const QString& commaText, const QString& periodText,
              const std::optional<Amount>& amount)
{
    QTest::newRow(name) << commaText << periodText << amount;
}

// Column order here must match the addColumn calls of the table being filled: ticks, comma text,
// period text.
void textRow(const char* name, qint64 ticks, const QString& commaText, const QString& periodText)
{
    QTest::newRow(name) << ticks << commaText << periodText;
}

void decimalRow(const char* name, double value, const QString& commaText, const QString& periodText)
{
    QTest::newRow(name) << value << commaText << periodText;
}

} // namespace

// The slots named after free functions, such as parseAmount, hide those functions inside the
// class, so their bodies call them with a leading ::.
class MoneyTest : public QObject
{
    Q_OBJECT

private slots:
    void halfToEven_data();
    void halfToEven();
    void halving_data();
    void halving();
    void scaled_data();
    void scaled();
    void saturateToInt32_data();
    void saturateToInt32();
    void parseAmount_data();
    void parseAmount();
    void amountText_data();
    void amountText();
    void amountTextInOtherScripts_data();
    void amountTextInOtherScripts();
    void decimalText_data();
    void decimalText();
};

void MoneyTest::halfToEven_data()
{
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<qint64>("whole");

    // A tie goes to the even neighbour, so 22.5 falls to 22 while 37.5 rises to 38. Rounding
    // halves up would fail the first, and dropping the fraction would fail the second.
    QTest::newRow("22.5") << qint64(225000) << qint64(22);
    QTest::newRow("37.5") << qint64(375000) << qint64(38);
    QTest::newRow("12.5") << qint64(125000) << qint64(12);
    QTest::newRow("13.5") << qint64(135000) << qint64(14);
    QTest::newRow("0.5") << qint64(5000) << qint64(0);
    // Evenness decides below zero too: -2.5 moves towards zero to -2, -3.5 away from it to -4.
    QTest::newRow("-2.5") << qint64(-25000) << qint64(-2);
    QTest::newRow("-3.5") << qint64(-35000) << qint64(-4);
    // One tick off the tie, the nearer whole number wins and evenness no longer matters: 224999
    // ticks give 22, 225001 give 23.
    QTest::newRow("22.4999") << qint64(224999) << qint64(22);
    QTest::newRow("22.5001") << qint64(225001) << qint64(23);
    QTest::newRow("-22.5001") << qint64(-225001) << qint64(-23);
    QTest::newRow("0") << qint64(0) << qint64(0);
}

void MoneyTest::halfToEven()
{
    // Whole numbers come from money, and from plain floating-point numbers, by rounding a tie
    // to the even neighbour.
    QFETCH(qint64, ticks);
    QFETCH(qint64, whole);
    QCOMPARE(Amount::fromTicks(ticks).toWhole(), whole);
    // A half is exact in binary, so 225000 / 10000 reaches the rounding as exactly 22.5 and the
    // tie survives the division.
    QCOMPARE(roundHalfEven(double(ticks) / Amount::kTicksPerUnit), double(whole));
}

void MoneyTest::halving_data()
{
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<qint64>("halfRounded");
    QTest::addColumn<qint64>("wholeHalved");

    // Half of 15 is 7.5, which rounds to the even 8, while the integer division 15 / 2 drops the
    // half and leaves 7.
    QTest::newRow("15") << qint64(150000) << qint64(8) << qint64(7);
    QTest::newRow("25") << qint64(250000) << qint64(12) << qint64(12);
    // The two paths round at different moments: 22.5 / 2 is 11.25 and rounds to 11, while 22.5
    // first becomes 22 and then halves to 11.
    QTest::newRow("22.5") << qint64(225000) << qint64(11) << qint64(11);
    QTest::newRow("13") << qint64(130000) << qint64(6) << qint64(6);
    // Integer division truncates towards zero, so -15 / 2 is -7, while -7.5 rounded to even is -8.
    QTest::newRow("-15") << qint64(-150000) << qint64(-8) << qint64(-7);
}

void MoneyTest::halving()
{
    // Halving rounded once (toWholeDividedBy) differs from the insurance charge, which halves
    // the bet's whole number and drops the fraction.
    QFETCH(qint64, ticks);
    QFETCH(qint64, halfRounded);
    QFETCH(qint64, wholeHalved);
    const Amount amount = Amount::fromTicks(ticks);
    QCOMPARE(amount.toWholeDividedBy(2), halfRounded);
    QCOMPARE(amount.toWhole() / 2, wholeHalved);
}

void MoneyTest::scaled_data()
{
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("result");

    QTest::newRow("15 x 3/2") << qint64(150000) << qint64(3) << qint64(2) << qint64(225000);
    // 100001 x 3 / 2 is 150001.5 ticks, and the even neighbour is 150002. The next row gives
    // 150004.5, which falls to 150004.
    QTest::newRow("10.0001 x 3/2, tie up to even")
        << qint64(100001) << qint64(3) << qint64(2) << qint64(150002);
    QTest::newRow("10.0003 x 3/2, tie down to even")
        << qint64(100003) << qint64(3) << qint64(2) << qint64(150004);
    QTest::newRow("-10.0001 x 3/2") << qint64(-100001) << qint64(3) << qint64(2) << qint64(-150002);
    // A third of 10000 ticks is 3333.33 and rounds down; two thirds, in the next row, is 6666.67
    // and rounds up to 6667.
    QTest::newRow("1 x 1/3") << qint64(10000) << qint64(1) << qint64(3) << qint64(3333);
    QTest::newRow("2 x 1/3") << qint64(20000) << qint64(1) << qint64(3) << qint64(6667);
    // Multiplying first in 64 bits would overflow, and dividing first would lose a tick, since
    // this count leaves a remainder of 1 when divided by 3. The result must still be exact.
    QTest::newRow("largest x 3/3, no overflow on the way")
        << kMaxTicks << qint64(3) << qint64(3) << kMaxTicks;
}

void MoneyTest::scaled()
{
    // Payouts such as 3:2 keep four decimals, the fifth rounded half to even.
    QFETCH(qint64, ticks);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, result);
    QCOMPARE(Amount::fromTicks(ticks).scaled(numerator, denominator).ticks(), result);
}

void MoneyTest::saturateToInt32_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint32>("result");

    constexpr qint32 kLargest = std::numeric_limits<qint32>::max();
    constexpr qint32 kSmallest = std::numeric_limits<qint32>::min();
    // The column is qint32, and Qt Test insists that a streamed value has the column's exact type;
    // a plain int literal fits.
    QTest::newRow("0") << qint64(0) << 0;
    QTest::newRow("-40") << qint64(-40) << -40;
    QTest::newRow("largest") << qint64(kLargest) << kLargest;
    // The widening to qint64 comes before the addition, so the value really is 2147483648; adding
    // 1 in 32 bits would overflow before the function saw it.
    QTest::newRow("one past largest") << qint64(kLargest) + 1 << kLargest;
    QTest::newRow("smallest") << qint64(kSmallest) << kSmallest;
    QTest::newRow("one past smallest") << qint64(kSmallest) - 1 << kSmallest;
    QTest::newRow("64-bit largest") << kMaxTicks << kLargest;
    QTest::newRow("64-bit smallest") << kMinTicks << kSmallest;
}

void MoneyTest::saturateToInt32()
{
    // Money too large for the player's 32-bit purse stops at the edge instead of wrapping.
    QFETCH(qint64, value);
    QFETCH(qint32, result);
    QCOMPARE(::saturateToInt32(value), result);
}

void MoneyTest::parseAmount_data()
{
    QTest::addColumn<QString>("commaText");
    QTest::addColumn<QString>("periodText");
    QTest::addColumn<std::optional<Amount>>("amount");

    // An empty optional, the expected result of each refused text.
    const std::optional<Amount> fails;
    const auto ticks = [](qint64 t) { return std::optional<Amount>(Amount::fromTicks(t)); };

    parseRow("whole", "100", "100", ticks(1000000));
    parseRow("decimals", "15,5", "15.5", ticks(155000));
    parseRow("four decimals", "0,0001", "0.0001", ticks(1));
    parseRow("trailing zero", "0,50", "0.50", ticks(5000));
    parseRow("leading zeros", "007", "007", ticks(70000));
    parseRow("blanks around", "  15,5  ", "  15.5  ", ticks(155000));
    parseRow("minus", "-40", "-40", ticks(-400000));
    parseRow("plus", "+7", "+7", ticks(70000));
    // Ticks have no negative zero, so the sign is accepted and leaves plain 0.
    parseRow("minus zero", "-0", "-0", ticks(0));
    parseRow("largest amount", "922337203685477,5807", "922337203685477.5807", ticks(kMaxTicks));
    // 922337203685477 x 10000 is 5807 ticks below the maximum, so the whole part alone still fits.
    parseRow("largest whole", "922337203685477", "922337203685477", ticks(9223372036854770000));
    // The magnitude of this amount does not fit a positive qint64, so reading the digits as a
    // positive number and negating at the end would overflow.
    parseRow("smallest amount", "-922337203685477,5808", "-922337203685477.5808", ticks(kMinTicks));

    parseRow("empty", "", "", fails);
    parseRow("blanks only", "   ", "   ", fails);
    parseRow("letters", "abc", "abc", fails);
    parseRow("letters after", "12a", "12a", fails);
    parseRow("exponent", "1e3", "1e3", fails);
    parseRow("blank inside", "1 000", "1 000", fails);
    // Grouping is refused even where it is the locale's own, so "1,000" in the period locale is
    // neither 1000 nor 1.
    parseRow("thousands separator", QStringLiteral("1\u00a0000"), "1,000", fails);
    parseRow("other locale's separator", "15.5", "15,5", fails);
    // A fifth decimal is finer than a tick, and the text is refused rather than rounded.
    parseRow("five decimals", "1,23456", "1.23456", fails);
    parseRow("separator without decimals", "15,", "15.", fails);
    parseRow("decimals without whole", ",5", ".5", fails);
    parseRow("two separators", "1,5,5", "1.5.5", fails);
    parseRow("sign only", "-", "-", fails);
    parseRow("two signs", "--5", "--5", fails);
    parseRow("blank after sign", "- 5", "- 5", fails);
    parseRow("sign after", "5-", "5-", fails);
    parseRow("20 digits", "12345678901234567890", "12345678901234567890", fails);
    // One tick beyond each end must fail, neither wrapping round nor stopping at the edge.
    parseRow("just past largest", "922337203685477,5808", "922337203685477.5808", fails);
    parseRow("just past smallest", "-922337203685477,5809", "-922337203685477.5809", fails);
    // These characters count as digits in Unicode, so a check for digits of every script would let
    // them through.
    parseRow("non-Latin digits", QStringLiteral("١٢"), QStringLiteral("١٢"), fails);
}

void MoneyTest::parseAmount()
{
    // What the player types becomes money only in the plain form of the player's own locale.
    QFETCH(QString, commaText);
    QFETCH(QString, periodText);
    QFETCH(std::optional<Amount>, amount);
    QCOMPARE(shown(::parseAmount(commaText, kComma)), shown(amount));
    QCOMPARE(shown(::parseAmount(periodText, kPeriod)), shown(amount));
}

void MoneyTest::amountText_data()
{
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<QString>("commaText");
    QTest::addColumn<QString>("periodText");

    textRow("whole", 1000000, "100", "100");
    textRow("no trailing zeros", 155000, "15,5", "15.5");
    textRow("smallest step", 1, "0,0001", "0.0001");
    // The fraction of 10203 ticks is 203 and must be padded to 0203; unpadded, it would read as
    // 1.203.
    textRow("inner zeros kept", 10203, "1,0203", "1.0203");
    textRow("zeros of the whole kept, of the fraction dropped", 1005000, "100,5", "100.5");
    // Here the fraction is 0020: the padding zeros in front stay and only the last zero goes,
    // leaving 002.
    textRow("trailing zeros dropped after an inner zero", 10020, "1,002", "1.002");
    textRow("zero", 0, "0", "0");
    textRow("negative whole", -400000, "-40", "-40");
    // -5000 / 10000 is 0 in integers and carries no sign, so the minus has to come from the amount
    // itself.
    textRow("negative below one", -5000, "-0,5", "-0.5");
    textRow("negative smallest step", -1, "-0,0001", "-0.0001");
    textRow("negative, four decimals", -12345678, "-1234,5678", "-1234.5678");
    textRow("no thousands separators", 12345678, "1234,5678", "1234.5678");
    textRow("a million", 10000000000, "1000000", "1000000");
    textRow("largest", kMaxTicks, "922337203685477,5807", "922337203685477.5807");
    textRow("largest whole", 9223372036854770000, "922337203685477", "922337203685477");
    // Negating this tick count overflows qint64, so its digits cannot be had by simply flipping
    // the sign first.
    textRow("smallest", kMinTicks, "-922337203685477,5808", "-922337203685477.5808");
    textRow("smallest whole", -9223372036854770000, "-922337203685477", "-922337203685477");
}

void MoneyTest::amountText()
{
    // Money is shown plainly with the locale's separator, and reads back as the same amount.
    QFETCH(qint64, ticks);
    QFETCH(QString, commaText);
    QFETCH(QString, periodText);
    const Amount amount = Amount::fromTicks(ticks);
    QCOMPARE(::amountText(amount, kComma), commaText);
    QCOMPARE(::amountText(amount, kPeriod), periodText);
    // Parsing the expected text rather than the produced one keeps this check independent of the
    // two comparisons above.
    QCOMPARE(shown(::parseAmount(commaText, kComma)), shown(amount));
    QCOMPARE(shown(::parseAmount(periodText, kPeriod)), shown(amount));
}

void MoneyTest::amountTextInOtherScripts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<QString>("text");

    // Their own digits and minus signs differ (U+2212, marks of direction); the decimal
    // separator is the locale's, the digits and the minus stay Latin.
    QTest::newRow("Arabic separator") << "ar_EG" << qint64(-125000) << QStringLiteral("-12\u066b5");
    QTest::newRow("Persian, four decimals")
        << "fa_IR" << qint64(10203) << QStringLiteral("1\u066b0203");
    QTest::newRow("Swedish minus") << "sv_SE" << qint64(-5000) << QStringLiteral("-0,5");
    QTest::newRow("Swiss period") << "de_CH" << qint64(1005000) << QStringLiteral("100.5");
}

void MoneyTest::amountTextInOtherScripts()
{
    // Money is shown in Latin digits and a plain minus whatever the locale, and reads back.
    QFETCH(QString, locale);
    QFETCH(qint64, ticks);
    QFETCH(QString, text);
    const QLocale shownIn(locale);
    QCOMPARE(::amountText(Amount::fromTicks(ticks), shownIn), text);
    // A failed parse shows as "fails", which no tick count can equal, so failure cannot pass as a
    // match.
    QCOMPARE(shown(::parseAmount(text, shownIn)), QString::number(ticks));
}

void MoneyTest::decimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("commaText");
    QTest::addColumn<QString>("periodText");

    decimalRow("33.33", 33.33, "33,33", "33.33");
    decimalRow("100", 100.0, "100", "100");
    decimalRow("0", 0.0, "0", "0");
    // A double keeps the sign of zero, and the text must drop it.
    decimalRow("-0", -0.0, "0", "0");
    decimalRow("-12.5", -12.5, "-12,5", "-12.5");
    // The sum is about 0.30000000000000004; the stray part lies beyond the fifteenth significant
    // digit and rounds away, then the trailing zeros go.
    decimalRow("binary noise dropped", 0.1 + 0.2, "0,3", "0.3");
    decimalRow("one third, 15 digits", 1.0 / 3, "0,333333333333333", "0.333333333333333");
    decimalRow("two thirds, 15 digits", 2.0 / 3, "0,666666666666667", "0.666666666666667");
    // Digits before the separator count towards the fifteen: two of them leave thirteen decimals.
    decimalRow("100/3, 15 digits", 100.0 / 3, "33,3333333333333", "33.3333333333333");
    decimalRow("no thousands separators", 1234567.25, "1234567,25", "1234567.25");
    decimalRow("1e15 without exponent", 1e15, "1000000000000000", "1000000000000000");
    // The first fifteen digits, 123456789012345, round up because 678 follows; zeros then hold the
    // remaining three places.
    decimalRow("18 digits rounded to 15", 123456789012345678.0, "123456789012346000",
               "123456789012346000");
    // This exceeds the 64-bit integer range, so the whole part cannot be written by way of qint64.
    decimalRow("1e21 without exponent", 1e21, "1000000000000000000000", "1000000000000000000000");
    decimalRow("small", 0.00001, "0,00001", "0.00001");
    decimalRow("tiny", 1e-20, "0,00000000000000000001", "0.00000000000000000001");
    // The limit counts significant digits, not decimals: ten zeros follow the separator and do not
    // count, then come fifteen threes.
    decimalRow("tiny, 15 digits", 1.0 / 3e10, "0,0000000000333333333333333",
               "0.0000000000333333333333333");
}

void MoneyTest::decimalText()
{
    // Floating-point numbers (won hands, percentages) show at most 15 significant digits, never
    // an exponent, with the locale's separator.
    QFETCH(double, value);
    QFETCH(QString, commaText);
    QFETCH(QString, periodText);
    QCOMPARE(::decimalText(value, kComma), commaText);
    QCOMPARE(::decimalText(value, kPeriod), periodText);
}

// Runs the tests without creating an application object; they only compute values and format text.
QTEST_APPLESS_MAIN(MoneyTest)

#include "test_money.moc"
