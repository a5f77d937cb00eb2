#pragma once

#include "amount.h"

#include <QLocale>
#include <QString>
#include <optional>

// The game's number rules for texts: text becomes a number by the user's locale; numbers are
// shown in plain decimal form with the locale's decimal separator. Rounding is in rounding.h.

// Clamps to the range of a signed 32-bit number instead of wrapping.
qint32 saturateToInt32(qint64 value);

// The locale's decimal separator and signs, looked up once for many conversions.
struct NumberFormat
{
    explicit NumberFormat(const QLocale& locale);

    QString decimalPoint;
    QString negativeSign;
    QString positiveSign;
};

// A number as the player types it: optional blanks around it, an optional sign, digits, and
// optionally the locale's decimal separator followed by one to four digits. Nothing else: no
// thousands separators, no exponent. Fails on anything else and outside the range of Amount.
std::optional<Amount> parseAmount(QStringView text, const NumberFormat& format);
std::optional<Amount> parseAmount(QStringView text, const QLocale& locale);

// The amount in plain decimal form: a minus sign when negative, the locale's decimal separator,
// no trailing zeros, no thousands separators ("100", "15,5").
QString amountText(Amount amount, const NumberFormat& format);
QString amountText(Amount amount, const QLocale& locale);

// A floating-point number in plain decimal form, rounded to at most `significantDigits`
// significant digits, without exponent or trailing zeros, with the locale's decimal separator.
QString decimalText(double value, const QLocale& locale, int significantDigits = 15);
