// Any text typed as an amount, in the Russian and the American locale: the parse agrees with a
// plain reading of the allowed form, stays within the range of Amount, and the amount's own
// text parses back to the same amount.

#include "core/number_rules.h"

#include <QRegularExpression>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

struct LocaleForm
{
    QLocale locale;
    // An optional sign, digits, and the locale's separator with one to four digits.
    QRegularExpression form;
};

LocaleForm formOf(const QLocale& locale)
{
    const QString pattern = QStringLiteral("\\A(?:(%1|-)|%2|\\+)?([0-9]+)(?:%3([0-9]{1,4}))?\\z")
                                .arg(QRegularExpression::escape(locale.negativeSign()),
                                     QRegularExpression::escape(locale.positiveSign()),
                                     QRegularExpression::escape(locale.decimalPoint()));
    return {locale, QRegularExpression(pattern)};
}

const std::array<LocaleForm, 2>& forms()
{
    static const std::array<LocaleForm, 2> forms = {
        formOf(QLocale(QLocale::Russian, QLocale::Russia)),
        formOf(QLocale(QLocale::English, QLocale::UnitedStates))};
    return forms;
}

[[noreturn]] void fail(const char* what, const QString& text, const QLocale& locale)
{
    std::fprintf(stderr, "fuzz_parse_amount: %s (%s, \"%s\")\n", what, qPrintable(locale.name()),
                 text.toUtf8().constData());
    std::abort();
}

// The ten-thousandths the text stands for, or nothing when it is not of the allowed form or
// beyond the range of Amount.
std::optional<qint64> plainReading(const QString& text, const LocaleForm& form)
{
    const QRegularExpressionMatch match = form.form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.capturedLength(1) > 0;
    const __int128 limit = negative ? -__int128(std::numeric_limits<qint64>::min())
                                    : __int128(std::numeric_limits<qint64>::max());
    __int128 ticks = 0;
    for (const QChar digit : match.capturedView(2)) {
        ticks = ticks * 10 + (digit.unicode() - '0') * Amount::kTicksPerUnit;
        if (ticks > limit)
            return std::nullopt;
    }
    qint64 scale = Amount::kTicksPerUnit;
    for (const QChar digit : match.capturedView(3)) {
        scale /= 10;
        ticks += (digit.unicode() - '0') * scale;
    }
    if (ticks > limit)
        return std::nullopt;
    return qint64(negative ? -ticks : ticks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const LocaleForm& form : forms()) {
        const std::optional<Amount> parsed = parseAmount(text, form.locale);
        const std::optional<qint64> expected = plainReading(text, form);
        if (parsed.has_value() != expected.has_value())
            fail(parsed ? "parsed text that is no amount" : "refused a plain amount", text,
                 form.locale);
        if (!parsed)
            continue;
        if (parsed->ticks() != *expected)
            fail("parsed to another amount than the text says", text, form.locale);
        // The amount as the table shows it reads back as the same amount in either locale.
        for (const LocaleForm& shown : forms()) {
            const QString back = amountText(*parsed, shown.locale);
            if (parseAmount(back, shown.locale) != parsed)
                fail("the amount's own text does not parse back to it", back, shown.locale);
        }
    }
    return 0;
}
