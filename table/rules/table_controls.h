#pragma once

#include "card_places.h"
#include "core/amount.h"
#include "core/card.h"
#include "core/one_based_array.h"

#include <QString>
#include <array>
#include <optional>

enum class TableButton
{
    Hit,
    Stay,
    Double,
    Split,
    Surrender,
    Leave
};
constexpr int kTableButtonCount = 6;

// "cmdHit", "cmdStay", "cmdDouble", "cmdSplit", "cmdSurrender", "cmdGoOut".
QString tableButtonName(TableButton button);
// What the button shows: "Hit", "Stay", "Double", "Split", "Surrender", "Уйти.".
QString tableButtonCaption(TableButton button);

// The table's timers, in the order in which one moment's ticks come.
enum class TableTimer
{
    Money,   // Timer1: shows the money, every 10 ms
    Buttons, // Timer6: enables the leave and double buttons, every 10 ms
    Bust,    // Timer2: settles a bust hand
    Typing   // Timer4: forgets the letters typed toward a hidden word
};
constexpr int kTableTimerCount = 4;
// The two timers that play switches on and off; the other two poll whatever play has changed,
// so a tick of both after each event shows the same as their 10 ms.
constexpr int kBustTimerIntervalMs = 1;
constexpr int kTypingTimerIntervalMs = 50000;

// "Timer1", "Timer6", "Timer2", "Timer4".
QString tableTimerName(TableTimer timer);

struct ButtonControl
{
    bool enabled = false;
    bool red = false; // painted by the strategy hint
};

// The table's controls as the rules show them: the rules write this record and never read it
// back (each fact of play they keep themselves), and the table window only mirrors it.
struct TableControls
{
    std::array<ButtonControl, kTableButtonCount> buttons;
    QString nameLabel; // Label1: the player's name
    // What Label2 and Label3 show: copies of the money and of a stake, for the view only (play
    // never reads them back), none while the caption is empty. The captions are made from them
    // only when shown (TableRules::moneyCaption, stakeCaption).
    std::optional<qint32> shownMoney;
    std::optional<Amount> shownStake;
    QString outcomeLabel; // Label4: the outcome of the hand
    // The card shown in each image slot, kNoCard for an empty picture.
    OneBasedArray<CardCode, kCardSlots> playerSlots;
    OneBasedArray<CardCode, kCardSlots> dealerSlots;
    // The card back "Рубашка" lies over the dealer's second card.
    bool holeCovered = false;
    // The 52 cut strips and "СДВИНЬ": shown while a cut is awaited.
    bool stripsVisible = false;
    // Timer1 and Timer6 are never switched off, and only an event changes what they poll, so
    // no clock drives them: the driver ticks them after each event and as a wait or a dialog
    // begins, the rules as it ends. These two, Timer2 and Timer4, are switched by play.
    bool bustTimerEnabled = false;
    bool typingTimerEnabled = false;

    ButtonControl& button(TableButton b) { return buttons[std::size_t(b)]; }
    const ButtonControl& button(TableButton b) const { return buttons[std::size_t(b)]; }
};
