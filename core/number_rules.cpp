#include "number_rules.h"

#include <cmath>
#include <limits>

__int128 DivideHalfEven(__int128 numerator, __int128 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    __int128 remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        quotient -= 1;
    }
    // quotient is now the floor; compare the remainder with half the denominator.
    const __int128 twice = remainder * 2;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

qint32 SaturateToInt32(qint64 value)
{
    if (value > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(value);
}

namespace {

constexpr int kMaxDecimals = 4;

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<Amount> ParseAmount(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    int pos = 0;
    bool negative = false;
    if (trimmed.startsWith(locale.negativeSign()) || trimmed.startsWith(QLatin1Char('-'))) {
        negative = true;
        pos = trimmed.startsWith(locale.negativeSign()) ? int(locale.negativeSign().size()) : 1;
    } else if (trimmed.startsWith(locale.positiveSign()) || trimmed.startsWith(QLatin1Char('+'))) {
        pos = trimmed.startsWith(locale.positiveSign()) ? int(locale.positiveSign().size()) : 1;
    }

    // The magnitude in ten-thousandths. It is checked against the range of Amount at every
    // digit, and the smallest Amount has one more unit of magnitude than the largest.
    const __int128 limit = negative ? -__int128(std::numeric_limits<qint64>::min())
                                    : __int128(std::numeric_limits<qint64>::max());
    __int128 magnitude = 0;
    int wholeDigits = 0;
    for (; pos < trimmed.size() && IsAsciiDigit(trimmed[pos]); ++pos, ++wholeDigits) {
        magnitude = magnitude * 10 + (trimmed[pos].unicode() - '0') * Amount::kTicksPerUnit;
        if (magnitude > limit)
            return std::nullopt;
    }
    if (wholeDigits == 0)
        return std::nullopt;

    const QString separator = locale.decimalPoint();
    if (pos < trimmed.size()) {
        if (!QStringView(trimmed).mid(pos).startsWith(separator))
            return std::nullopt;
        pos += int(separator.size());
        qint64 scale = Amount::kTicksPerUnit;
        int decimals = 0;
        for (; pos < trimmed.size() && IsAsciiDigit(trimmed[pos]); ++pos, ++decimals) {
            if (decimals == kMaxDecimals)
                return std::nullopt;
            scale /= 10;
            magnitude += (trimmed[pos].unicode() - '0') * scale;
        }
        if (decimals == 0 || pos != trimmed.size() || magnitude > limit)
            return std::nullopt;
    }
    return Amount::fromTicks(qint64(negative ? -magnitude : magnitude));
}

QString AmountText(Amount amount, const QLocale& locale)
{
    const qint64 ticks = amount.ticks();
    const quint64 magnitude = ticks < 0 ? 0 - quint64(ticks) : quint64(ticks);
    QString text = QString::number(magnitude / Amount::kTicksPerUnit);
    quint64 fraction = magnitude % Amount::kTicksPerUnit;
    if (fraction != 0) {
        int digits = kMaxDecimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        text += locale.decimalPoint();
        text += QString::number(fraction).rightJustified(digits, QLatin1Char('0'));
    }
    if (ticks < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString DecimalText(double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return QString();
    // Rounded to 15 significant digits in exponent form first, then the digits are laid out
    // around the decimal point so that no exponent is shown.
    constexpr int kSignificantDigits = 15;
    const QString scientific = QString::number(value, 'e', kSignificantDigits - 1);
    const qsizetype exponentAt = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(exponentAt);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits == QLatin1String("0"))
        return QStringLiteral("0");

    // How many of the digits stand before the decimal point.
    const int wholeDigits = scientific.mid(exponentAt + 1).toInt() + 1;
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
