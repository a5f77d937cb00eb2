/*
 * Looks a letter up, case-sensitively, in the hidden words joined on first use.
 */
#include "hidden_words.h"

bool IsKeptLetter(QChar letter)
{
    static const QString kept = kSmallChipsWord + kHeapsOfChipsWord + kPickYourAmountWord +
                                kSwapIdentityWord + kPeekAtDealerWord + kPeekUpcomingWord;
    return kept.contains(letter);
}
