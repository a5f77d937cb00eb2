#pragma once

#include "core/card.h"
#include "core/one_based_array.h"
#include "table_controls.h"

#include <QString>
#include <array>
#include <optional>

class TableRules;

// What a player who cannot see the table is told of it: the cards in sight, the outcome, the
// stake and the money, which actions are on and what the hint advises, and whether the table
// waits for the cut or between the two hands of a split.
struct TableScene
{
    OneBasedArray<CardCode, kCardSlots> playerSlots;
    OneBasedArray<CardCode, kCardSlots> dealerSlots;
    bool holeCovered = false;
    QString outcomeLabel;
    std::optional<qint32> shownMoney;
    QString stakeCaption; // Label3, "100 $"; empty while it shows nothing
    bool stripsVisible = false;
    bool betweenSplitHands = false;
    // A click in the betting area would ask for a stake.
    bool bettingOpen = false;
    std::array<ButtonControl, kTableButtonCount> buttons;
    bool hintEnabled = false;
    bool insured = false;
};

TableScene sceneOf(const TableRules& rules, bool hintEnabled);

// The sentence that tells what changed from one scene to the next, empty when nothing a player
// hears did: "У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен." The covered card is
// never told before it is turned.
QString tellChange(const TableScene& before, const TableScene& after);

// What a hand in play offers now that it did not when the last event ended: the actions on,
// with a hand laid out anew and whenever they change, and the hint's advice with every card the
// player is dealt ("Подсказка: Hit."; Stay when no button is red). Empty while no hand is in play.
QString tellPlay(const TableScene& before, const TableScene& after);

// The table as it stands, for a player who asks: the cut awaited, the cards, the outcome, the
// stake, the money, the pause of a split, the actions on and the hint.
QString tellSummary(const TableScene& scene);
