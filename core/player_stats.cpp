#include "player_stats.h"

#include "number_rules.h"
#include "rounding.h"

namespace {

// 100 x (count / total) with the share rounded to four decimals first. Empty when the total is 0
// but the count is not, which only an edited file can hold.
QString percent(double count, double total, const QLocale& locale)
{
    if (count == 0)
        return QStringLiteral("0");
    if (total == 0)
        return QString();
    // Scaling before dividing keeps an exact tie such as 312.5 exact, so it goes to even.
    const double tenThousandths = roundHalfEven(count * 10000.0 / total);
    return decimalText(tenThousandths / 100.0, locale);
}

} // namespace

QString playerStatsText(const std::optional<double>& won, qint32 lost, const QLocale& locale)
{
    const double w = won.value_or(0.0);
    const double l = lost;
    const double total = w + l;
    return QStringLiteral("Выиграл %1% из всех партий. Проиграл %2%")
        .arg(percent(w, total, locale), percent(l, total, locale));
}
