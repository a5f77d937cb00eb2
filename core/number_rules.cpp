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

double RoundToDecimalsHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return RoundHalfEven(value * scale) / scale;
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

    // Ten-thousandths, built digit by digit with an overflow check.
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 ticks = 0;
    int wholeDigits = 0;
    for (; pos < trimmed.size() && IsAsciiDigit(trimmed[pos]); ++pos, ++wholeDigits) {
        const int digit = trimmed[pos].unicode() - '0';
        if (ticks > (limit / Amount::kTicksPerUnit - 1 - digit) / 10)
            return std::nullopt;
        ticks = ticks * 10 + digit;
    }
    if (wholeDigits == 0)
        return std::nullopt;
    ticks *= Amount::kTicksPerUnit;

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
            ticks += (trimmed[pos].unicode() - '0') * scale;
        }
        if (decimals == 0 || pos != trimmed.size())
            return std::nullopt;
    }
    return Amount::fromTicks(negative ? -ticks : ticks);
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
    constexpr int kSignificantDigits = 15;
    const double magnitude = std::fabs(value);
    const int wholeDigits = magnitude >= 1 ? int(std::floor(std::log10(magnitude))) + 1 : 1;
    const int decimals = std::max(0, kSignificantDigits - wholeDigits);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}
