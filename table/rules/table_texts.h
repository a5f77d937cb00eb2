/*
 * Gathers the wording of the table's dialogs and labels, with the stake limits and the fine filled
 * in from constants when the program starts.
 */
#pragma once

#include "table_limits.h"

#include <QString>

// The table's own texts.
namespace table_texts {

inline const QString kWin = QStringLiteral("Победа");
inline const QString kLoss = QStringLiteral("Поражение");
inline const QString kPush = QStringLiteral("Ничья");
inline const QString kSurrendered = QStringLiteral("Сдался");
inline const QString kInsured = QStringLiteral("Страховался");

inline const QString kInsuranceQuestion = QStringLiteral("Страхуемся?");
inline const QString kInsuranceTitle = QStringLiteral("Возможен Миртаво");
inline const QString kBetPrompt = QStringLiteral("Введите ставку");
inline const QString kBetTitle = QStringLiteral("Началось!!!");
inline const QString kFineMessage =
    QStringLiteral("Не мухлюйте!!!\r\nШтраф %1 $").arg(kFineDollars);
inline const QString kCheaterTitle = QStringLiteral("Cheater");
inline const QString kAmountPrompt = QStringLiteral("Сколько денег ВЫ хотите?");
inline const QString kNewNamePrompt = QStringLiteral("Введите ВАШЕ новое имя");
inline const QString kDealerCard = QStringLiteral("Карта дилера - ");
inline const QString kNextCard = QStringLiteral("Следующая карта - ");
// Also heads the message shown when the file of a player without money cannot be deleted.
inline const QString kSaveFailedTitle = QStringLiteral("Ошибка записи");
// Follows the failure's own text on a new line; Yes means leaving with the file unsaved.
inline const QString kLeaveUnsavedQuestion = QStringLiteral("Уйти из-за стола без сохранения?");
// The leading blank parts the sign from the number: 1000 becomes "1000 $".
inline const QString kDollarSuffix = QStringLiteral(" $");
// The limits as the table shows them, the first with six blanks after it.
inline const QString kMinimumStakeCaption =
    QStringLiteral("Минимальная ставка %1 $      ").arg(kMinimumStake);
inline const QString kMaximumStakeCaption =
    QStringLiteral("Максимальная ставка %1 $").arg(kMaximumStake);

} // namespace table_texts
