#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// "Выиграл W% из всех партий. Проиграл L%": the shares of won and lost hands in percent, each
// rounded to two decimals (ties to even), written with the locale's decimal separator.
QString playerStatsText(const std::optional<double>& won, qint32 lost, const QLocale& locale);
