#pragma once

#include <QChar>
#include <QString>

// The words typed at the table that act as hidden commands, in the order they are tested.
inline const QString kSmallChipsWord = QStringLiteral("SMALLCHIPSPLEASE");
inline const QString kHeapsOfChipsWord = QStringLiteral("HEAPSOFCHIPSPLEASE");
inline const QString kPickYourAmountWord = QStringLiteral("PICKYOURAMOUNT");
inline const QString kSwapIdentityWord = QStringLiteral("SWAPIDENTITY");
inline const QString kPeekAtDealerWord = QStringLiteral("PEEKATDEALER");
inline const QString kPeekUpcomingWord = QStringLiteral("PEEKUPCOMING");

// The longest word; more typed letters than this are dropped.
constexpr int kLongestHiddenWord = 18;

// Whether the (upper-case) letter occurs in any of the words; any other key empties the typed
// letters.
bool isKeptLetter(QChar letter);
