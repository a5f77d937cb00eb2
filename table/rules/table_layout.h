#pragma once

// The places on the table that play measures a mouse-down against, in twips from the top-left
// corner of the client area. The window's own layout is table/window/table_window_layout.h.
namespace table_layout {

constexpr int kClientWidth = 11640;
constexpr int kClientHeight = 7920;

// The betting area Shape1; a mouse-down on it or inside it, edges included, asks for a bet.
constexpr int kBetAreaLeft = 4320;
constexpr int kBetAreaTop = 2400;
constexpr int kBetAreaWidth = 1575;
constexpr int kBetAreaHeight = 2175;

// The cut strips, one for each card of the deck.
constexpr int kStripCount = 52;

} // namespace table_layout
