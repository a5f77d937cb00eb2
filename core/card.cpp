/*
 * Builds the table of card codes and turns codes into Russian text, short for display and in words
 * for a screen reader.
 */
#include "card.h"

CardTableArray buildCardTable()
{
    // The order must match cardTableIndex: code 21 is at place 1, code 144 at place 52.
    CardTableArray table;
    qint16 k = 1;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 2; rank <= kAceRank; ++rank) {
            table[k] = makeCardCode(rank, suit);
            ++k;
        }
    }
    return table;
}

QString rankLetter(int rank)
{
    switch (rank) {
    case 11:
        return QStringLiteral("В");
    case 12:
        return QStringLiteral("Д");
    case 13:
        return QStringLiteral("К");
    case kAceRank:
        return QStringLiteral("Т");
    default:
        return QString::number(rank);
    }
}

QString rankText(int code)
{
    return rankLetter(cardRank(code)).leftJustified(2, QLatin1Char(' '), true);
}

QString cardName(int code)
{
    static const QString kRanks[] = {
        QStringLiteral("двойка"),    QStringLiteral("тройка"),   QStringLiteral("четвёрка"),
        QStringLiteral("пятёрка"),   QStringLiteral("шестёрка"), QStringLiteral("семёрка"),
        QStringLiteral("восьмёрка"), QStringLiteral("девятка"),  QStringLiteral("десятка"),
        QStringLiteral("валет"),     QStringLiteral("дама"),     QStringLiteral("король"),
        QStringLiteral("туз")};
    // Hearts, spades, clubs, diamonds, as "of" takes them.
    static const QString kSuits[] = {QStringLiteral("червей"), QStringLiteral("пик"),
                                     QStringLiteral("треф"), QStringLiteral("бубен")};
    // Must come before the lookups: an empty place, code 0, would index kRanks at -2.
    if (!isValidCardCode(code))
        return QString();
    // Code 52 is rank 5, suit 2: kRanks[3] and kSuits[1] give "пятёрка пик".
    return kRanks[cardRank(code) - 2] + QLatin1Char(' ') + kSuits[cardSuit(code) - 1];
}

QString cardPlaceName(const QString& place, int code)
{
    // Only 0 counts as empty; another invalid code leaves nothing after the colon.
    return code == kNoCard ? place : place + QStringLiteral(": ") + cardName(code);
}
