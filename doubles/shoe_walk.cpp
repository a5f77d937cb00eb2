/*
 * Builds a deck whose opening cards are used up by one hand with hits and a run of surrendered
 * hands, so that the wanted cards come next. The constructor splits the distance into hits and
 * surrenders; deck and play both follow those two counts and must agree card for card.
 */
#include "shoe_walk.h"

#include "table_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The player's 2 and 3 make 5, and all three 2s bring that to 11 at most, so no hit can bust.
const std::vector<CardCode> kFirstHand = {card(2, 1), card(3, 1), card(10, 1), card(8, 1)};
const std::vector<CardCode> kHits = {card(2, 2), card(2, 3), card(2, 4)};
constexpr int kCardsPerHand = 4;
constexpr int kDealerFirstCard = 2; // place within a hand of four: player, player, dealer, dealer

bool contains(const std::vector<CardCode>& cards, CardCode card)
{
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

} // namespace

ShoeWalk::ShoeWalk(int shoePos)
{
    // Place 14 leaves 14 - 1 - 4 = 9 cards: one hit and two surrendered hands, and 4 + 1 + 8 = 13
    // cards go before it.
    const int cards = shoePos - 1 - kCardsPerHand;
    if (cards < 0)
        throw std::invalid_argument("a walk needs at least one hand");
    // The remainder is at most 3, which kHits can just supply.
    hits_ = cards % kCardsPerHand;
    surrenders_ = cards / kCardsPerHand;
}

std::vector<CardCode> ShoeWalk::deck(const std::vector<CardCode>& next) const
{
    std::vector<CardCode> deck = kFirstHand;
    deck.insert(deck.end(), kHits.begin(), kHits.begin() + hits_);

    std::vector<CardCode> plain;
    std::vector<CardCode> aces;
    for (CardCode card : buildCardTable()) {
        // Cards in next are held back from the walk, so that none appears twice in the deck.
        if (contains(deck, card) || contains(next, card))
            continue;
        (isAce(card) ? aces : plain).push_back(card);
    }
    // A dealer's first ace would ask about insurance; keep aces to the other places.
    for (int place = 0; place < surrenders_ * kCardsPerHand; ++place) {
        // Aces go first wherever they are allowed, which saves plain cards for the dealer's first
        // place, where nothing else will do.
        std::vector<CardCode>& from =
            place % kCardsPerHand == kDealerFirstCard || aces.empty() ? plain : aces;
        if (from.empty())
            throw std::invalid_argument("the walk is too long for the cards left");
        deck.push_back(from.back());
        from.pop_back();
    }
    deck.insert(deck.end(), next.begin(), next.end());
    return deck;
}
