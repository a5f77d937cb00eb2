/*
 * Finds whether a letter, matched by case, occurs in the hidden words joined once.
 */
#include "hidden_words.h"

bool isKeptLetter(QChar letter)
{
    static const QString kept = kSmallChipsWord + kHeapsOfChipsWord + kPickYourAmountWord +
                                kSwapIdentityWord + kPeekAtDealerWord + kPeekUpcomingWord;
    return kept.contains(letter);
}
