#pragma once

// A player holding eight cards may not hit again, so eight places are the longest player hand.
constexpr int kMaxPlayerCards = 8;
// The dealer draws only below 17 and every card after the first adds at least 1, so no dealer
// hand passes 17 cards, even when a reshuffle in mid-hand deals the same aces again.
constexpr int kMaxDealerCards = 17;
// Card images on each row of the table.
constexpr int kCardSlots = 8;
