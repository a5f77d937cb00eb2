/*
 * Finds the swaps that turn one deck into another and encodes them as random values between 0 and
 * 1, first the number of swaps and then both places of each. A second function builds such a
 * target deck from the cards wanted on top. Places count from 1 throughout.
 */
#include "rigged_shuffle.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The value that makes 51 * r + 1, rounded, land on position.
float valueForPosition(int position)
{
    // Place 1 gives 0, place 27 gives 26/51 and place 52 gives 1.
    return float(position - 1) / 51.0f;
}

} // namespace

std::vector<float> riggedShuffle(const CardTableArray& from, const CardTableArray& to)
{
    CardTableArray deck = from;
    std::vector<std::pair<int, int>> swaps;
    for (int i = 1; i <= kCardCount; ++i) {
        if (deck[i] == to[i])
            continue;
        // Places before i already match, so the card wanted here can only lie further on.
        int j = i + 1;
        while (j <= kCardCount && deck[j] != to[i])
            ++j;
        if (j > kCardCount)
            throw std::invalid_argument("the two decks do not hold the same cards");
        std::swap(deck[i], deck[j]);
        swaps.emplace_back(i, j);
    }
    // Swapping place 1 with itself changes nothing; it fills the list up to ten, the count that
    // the value 0 stands for.
    while (swaps.size() < 10)
        swaps.emplace_back(1, 1);

    std::vector<float> values;
    // Ten swaps give 0, thirty give 20 / 200 = 0.1.
    values.push_back(float(swaps.size() - 10) / 200.0f);
    for (const auto& [i, j] : swaps) {
        values.push_back(valueForPosition(i));
        values.push_back(valueForPosition(j));
    }
    return values;
}

CardTableArray deckStartingWith(const CardTableArray& from, const std::vector<CardCode>& first)
{
    std::vector<CardCode> rest(from.begin(), from.end());
    for (CardCode code : first) {
        const auto found = std::find(rest.begin(), rest.end(), code);
        if (found == rest.end())
            throw std::invalid_argument("a card asked for twice or not in the deck");
        // Erasing each card found makes a second request for it fail the search above.
        rest.erase(found);
    }
    CardTableArray deck;
    int i = 1;
    for (CardCode code : first)
        deck[i++] = code;
    for (CardCode code : rest)
        deck[i++] = code;
    return deck;
}
