#pragma once

#include "core/card.h"
#include "table/rules/table_controls.h"

#include <QString>
#include <vector>

// Brings the shoe to a chosen place with plain hands: first a hand of 2 and 3 that hits a few
// 2s and stays against a standing 18, then hands that are surrendered at once. The cards a test
// wants follow right after. The walk itself uses 2, 3, 10 and 8 of hearts and the 2s of the
// other suits, so the test's cards must not.
class ShoeWalk
{
public:
    // A walk after which the next card dealt comes from shoe place `shoePos` (6 to 52).
    explicit ShoeWalk(int shoePos);

    // The deck: the walk's cards, then `next`, then the rest.
    std::vector<CardCode> deck(const std::vector<CardCode>& next) const;
    // Plays the walk at a freshly cut table with a stake of 10 each hand: a TableFixture, or
    // anything else that bets and clicks the table's buttons, a window's fixture among them.
    template <typename Table> void play(Table& table) const
    {
        table.bet(QStringLiteral("10"));
        for (int i = 0; i < hits_; ++i)
            table.click(TableButton::Hit);
        table.click(TableButton::Stay);
        for (int i = 0; i < surrenders_; ++i) {
            table.bet(QStringLiteral("10"));
            table.click(TableButton::Surrender);
        }
    }

private:
    int hits_ = 0;
    int surrenders_ = 0;
};
