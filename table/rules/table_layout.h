#pragma once

// Where the table's controls stand, in twips.
namespace table_layout {

constexpr int kClientWidth = 11640;
constexpr int kClientHeight = 7920;
constexpr int kWindowLeft = 45;
constexpr int kWindowTop = 315;

// The betting area Shape1; a mouse-down on it or inside it, edges included, asks for a bet.
constexpr int kBetAreaLeft = 4320;
constexpr int kBetAreaTop = 2400;
constexpr int kBetAreaWidth = 1575;
constexpr int kBetAreaHeight = 2175;

constexpr int kStripCount = 52;
constexpr int kStripLeft = 0;
constexpr int kStripAnchorTop = 2520;
constexpr int kStripWidth = 615;
constexpr int kStripHeight = 25;

} // namespace table_layout
