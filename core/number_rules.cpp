/*
 * Turns typed text into an Amount, and an Amount or a double into plain decimal text. The Amount
 * conversions work in whole ticks, ten-thousandths of a unit, so no binary rounding enters them;
 * only decimalText rounds. The QLocale overloads build a NumberFormat and pass it on, so a caller
 * with many conversions can keep one format instead.
 */
#include "number_rules.h"

#include <cmath>
#include <limits>

qint32 saturateToInt32(qint64 value)
{
    if (value > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(value);
}

namespace {

constexpr int kMaxDecimals = 4;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Unlike QStringView::startsWith, an empty sign or separator is never found.
bool startsWith(QStringView text, QStringView prefix)
{
    return !prefix.isEmpty() && text.startsWith(prefix);
}

} // namespace

NumberFormat::NumberFormat(const QLocale& locale)
    : decimalPoint(locale.decimalPoint()), negativeSign(locale.negativeSign()),
      positiveSign(locale.positiveSign())
{
}

std::optional<Amount> parseAmount(QStringView text, const NumberFormat& format)
{
    const QStringView trimmed = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    // The locale's own sign is tried first, then the ASCII one, which works in every locale. One
    // sign at most is taken: in "--5" the second stops the digit loop at once and the text is
    // refused.
    if (startsWith(trimmed, format.negativeSign)) {
        negative = true;
        pos = format.negativeSign.size();
    } else if (trimmed.startsWith(QLatin1Char('-'))) {
        negative = true;
        pos = 1;
    } else if (startsWith(trimmed, format.positiveSign)) {
        pos = format.positiveSign.size();
    } else if (trimmed.startsWith(QLatin1Char('+'))) {
        pos = 1;
    }

    // The magnitude in ten-thousandths. It is checked against the range of Amount at every
    // digit, and the smallest Amount has one more unit of magnitude than the largest.
    const __int128 limit = negative ? -__int128(std::numeric_limits<qint64>::min())
                                    : __int128(std::numeric_limits<qint64>::max());
    __int128 magnitude = 0;
    int wholeDigits = 0;
    for (; pos < trimmed.size() && isAsciiDigit(trimmed[pos]); ++pos, ++wholeDigits) {
        // Each digit enters already scaled to ticks: "15" gives 10000, then 150000. Checking the
        // limit at every digit also keeps the 128-bit value from overflowing on a very long text.
        magnitude = magnitude * 10 + (trimmed[pos].unicode() - '0') * Amount::kTicksPerUnit;
        if (magnitude > limit)
            return std::nullopt;
    }
    if (wholeDigits == 0)
        return std::nullopt;

    if (pos < trimmed.size()) {
        // Whatever follows the whole digits must be the separator, so a grouped "1 000" fails
        // here.
        if (!startsWith(trimmed.mid(pos), format.decimalPoint))
            return std::nullopt;
        pos += format.decimalPoint.size();
        qint64 scale = Amount::kTicksPerUnit;
        int decimals = 0;
        for (; pos < trimmed.size() && isAsciiDigit(trimmed[pos]); ++pos, ++decimals) {
            // A fifth decimal is refused rather than rounded, even when it is 0.
            if (decimals == kMaxDecimals)
                return std::nullopt;
            scale /= 10;
            // With a decimal comma, "15,5" stands at 150000 here; scale has dropped to 1000, so
            // the 5 brings it to 155000.
            magnitude += (trimmed[pos].unicode() - '0') * scale;
        }
        // Refuses a separator without digits, text left after the decimals, and a fraction that
        // carries the largest whole part past the limit, which the loop above does not check.
        if (decimals == 0 || pos != trimmed.size() || magnitude > limit)
            return std::nullopt;
    }
    // Negated while still 128 bits wide, since the magnitude of the smallest amount does not fit
    // qint64.
    return Amount::fromTicks(qint64(negative ? -magnitude : magnitude));
}

std::optional<Amount> parseAmount(QStringView text, const QLocale& locale)
{
    return parseAmount(text, NumberFormat(locale));
}

QString amountText(Amount amount, const NumberFormat& format)
{
    // The magnitude is unsigned: the smallest amount has no positive twin.
    const qint64 ticks = amount.ticks();
    const quint64 magnitude = ticks < 0 ? 0 - quint64(ticks) : quint64(ticks);
    QString text = QString::number(magnitude / Amount::kTicksPerUnit);
    const quint64 fraction = magnitude % Amount::kTicksPerUnit;
    if (fraction != 0) {
        // The padding keeps zeros right after the separator: a fraction of 500 ticks becomes
        // "0500", then "05", while unpadded it would read as "5".
        QString decimals = QString::number(fraction).rightJustified(kMaxDecimals, QLatin1Char('0'));
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += format.decimalPoint + decimals;
    }
    // Written as the ASCII minus whatever the format's negativeSign is; parseAmount takes it under
    // any format.
    if (ticks < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString amountText(Amount amount, const QLocale& locale)
{
    return amountText(amount, NumberFormat(locale));
}

QString decimalText(double value, const QLocale& locale, int significantDigits)
{
    if (!std::isfinite(value))
        return QString();
    // Rounded in exponent form first, then the digits are laid out around the decimal point so
    // that no exponent is shown.
    const QString scientific = QString::number(value, 'e', significantDigits - 1);
    const qsizetype exponentAt = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(exponentAt);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    // Leaves the bare significant digits: "-1.50e+01" becomes "150", then "15" below. The sign is
    // kept in negative.
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    // Returns before the sign is put back, so a negative zero shows as "0".
    if (digits == QLatin1String("0"))
        return QStringLiteral("0");

    // How many of the digits stand before the decimal point.
    const int wholeDigits = scientific.mid(exponentAt + 1).toInt() + 1;
    // Three layouts, by where the point falls: 0.00123 has digits "123" and wholeDigits -2, so two
    // zeros follow the point; 1500 has "15" and 4, so two zeros fill the end; 15.5 has "155" and
    // 2, so the point goes inside.
    QString text;
    if (wholeDigits <= 0)
        text = QLatin1Char('0') + locale.decimalPoint() + QString(-wholeDigits, QLatin1Char('0')) +
               digits;
    else if (wholeDigits >= digits.size())
        text = digits + QString(wholeDigits - digits.size(), QLatin1Char('0'));
    else
        text = digits.left(wholeDigits) + locale.decimalPoint() + digits.mid(wholeDigits);
    if (negative)
        text.prepend(QLatin1Char('-'));
    return text;
}
