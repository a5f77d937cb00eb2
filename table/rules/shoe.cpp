// The shoe: the shuffle, the cut and the wait for it, and the next card.

#include "shoe.h"

#include "core/rounding.h"
#include "services/random_source.h"
#include "table_controls.h"
#include "table_waits.h"

#include <algorithm>

Shoe::Shoe(RandomSource& random, TableWaits& waits, TableControls& controls)
    : random_(random), waits_(waits), controls_(controls)
{
}

void Shoe::load(const CardTableArray& cardTable)
{
    deck_ = cardTable;
    shoe_.fill(0);
    shoePos_ = 1;
    showStrips(false);
}

void Shoe::shuffle()
{
    // A draw in [0, 1) gives 10 to 210 swaps; 0.5 gives 110.
    const int swaps = int(roundHalfEven(200.0f * random_.next() + 10.0f));
    for (int n = 0; n < swaps; ++n) {
        // Both places land in 1..52, the deck's one-based range: a draw of 0.5 gives 26.5, which
        // rounds to 26.
        const float a = 51.0f * random_.next() + 1.0f;
        const float b = 51.0f * random_.next() + 1.0f;
        std::swap(deck_[int(roundHalfEven(a))], deck_[int(roundHalfEven(b))]);
    }
    // The shoe and its position stay as they were until cutDeck, so a used-up shoe still counts as
    // used up meanwhile.
    showStrips(true);
}

void Shoe::cutDeck(int /*index: every strip cuts alike*/)
{
    std::copy(deck_.begin(), deck_.end(), shoe_.begin());
    showStrips(false);
    shoePos_ = 1;
}

void Shoe::waitForCut()
{
    if (!cutAwaited_)
        return;
    waits_.waitForCut([this] { return !cutAwaited_; });
}

// Checks no bounds itself: readyNextCard has to come first, or the position can run past the
// shoe's end.
CardCode Shoe::takeCard()
{
    const CardCode card = nextCard();
    shoePos_ += 1;
    return card;
}

void Shoe::showStrips(bool shown)
{
    cutAwaited_ = shown;
    controls_.stripsVisible = shown;
}
