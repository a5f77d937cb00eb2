#pragma once

#include "core/card.h"
#include "core/one_based_array.h"
#include "table_controls.h"

#include <QString>
#include <optional>

// What a player who cannot see the table is told of it: the cards in sight, the outcome and the
// money, and whether the table waits between the two hands of a split.
struct TableScene
{
    OneBasedArray<CardCode, kCardSlots> playerSlots;
    OneBasedArray<CardCode, kCardSlots> dealerSlots;
    bool holeCovered = false;
    QString outcomeLabel;
    std::optional<qint32> shownMoney;
    bool stripsVisible = false;
    bool betweenSplitHands = false;
};

TableScene sceneOf(const TableControls& controls, bool betweenSplitHands);

// The sentence that tells what changed from one scene to the next, empty when nothing a player
// hears did: "У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен." The covered card is
// never told before it is turned.
QString tellChange(const TableScene& before, const TableScene& after);
