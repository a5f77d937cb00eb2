#pragma once

#include "core/card.h"
#include "core/one_based_array.h"

// The shoe's last place, whose card is never dealt.
constexpr int kLastShoePos = 52;

class RandomSource;
class TableWaits;
struct TableControls;

// The one deck the table deals from. It is shuffled by random swaps and then cut by the player,
// and every draw waits for that cut; the cut deals from the deck's first card, and the shoe's
// last card is never dealt: the draw that reaches it shuffles again.
class Shoe
{
public:
    Shoe(RandomSource& random, TableWaits& waits, TableControls& controls);

    // The table opens: the deck in the card table's order, no shoe cut yet.
    void load(const CardTableArray& cardTable);

    // Shuffles the deck in place and shows the strips for the cut.
    void shuffle();
    // A click on any strip: the shoe is the deck as it lies now.
    void cutDeck(int index);
    // Returns once no cut is awaited.
    void waitForCut();
    // Before every card: a used-up shoe is shuffled, and the draw waits for the cut.
    void readyNextCard()
    {
        if (usedUp())
            shuffle();
        waitForCut();
    }
    // The card at the draw position, which then moves on.
    CardCode takeCard();

    // The card the next draw will deal.
    CardCode nextCard() const { return CardCode(shoe_[shoePos_]); }
    // The draw position has reached the shoe's last card.
    bool usedUp() const { return shoePos_ >= kLastShoePos; }
    // The strips are shown: the player has yet to cut the shuffled deck.
    bool cutAwaited() const { return cutAwaited_; }

    const CardTableArray& deck() const { return deck_; }
    const OneBasedArray<qint16, kCardCount>& shoe() const { return shoe_; }
    int shoePos() const { return shoePos_; }

private:
    void showStrips(bool shown);

    RandomSource& random_;
    TableWaits& waits_;
    TableControls& controls_;
    CardTableArray deck_;
    OneBasedArray<qint16, kCardCount> shoe_;
    int shoePos_ = 1;
    bool cutAwaited_ = false;
};
