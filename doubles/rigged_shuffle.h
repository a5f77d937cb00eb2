#pragma once

#include "core/card.h"

#include <vector>

// The random values that make the table's shuffle turn the deck `from` into `to`: a swap count,
// then two values per swap. Lets a test stack the deck through the real shuffle.
std::vector<float> riggedShuffle(const CardTableArray& from, const CardTableArray& to);

// A deck with the given cards first, in order, and the rest of `from` after them.
CardTableArray deckStartingWith(const CardTableArray& from, const std::vector<CardCode>& first);
