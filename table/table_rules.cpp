// The table's events and timers, the shoe and its cut, the draws, and leaving the table.

#include "table_rules.h"

#include "core/number_rules.h"
#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/rounding.h"
#include "hand_total.h"
#include "services/dialogs.h"
#include "services/event_pump.h"
#include "services/random_source.h"
#include "services/screens.h"
#include "table_texts.h"

#include <QScopedValueRollback>
#include <algorithm>

using namespace table_texts;

TableRules::TableRules(TableServices services)
    : services_(std::move(services)), format_(services_.locale)
{
}

void TableRules::load()
{
    // A fresh record: no stake shown, the shoe at its first place, every button off.
    state_ = TableState();
    controls_ = TableControls();
    services_.random.seedFromClock();
    controls_.NameLabel = services_.shared.playerName;
    state_.Deck = services_.shared.cardTable;
    SetBet(Amount());
    Shuffle();
}

// --- Events ---------------------------------------------------------------------------------

void TableRules::clickButton(TableButton button)
{
    if (!IsEnabled(button))
        return;
    if (button == TableButton::Leave) {
        // The table is left only between hands.
        if (phase() == HandPhase::BetweenHands)
            Leave();
        return;
    }
    // While a draw waits for the cut, a second action would deal into a hand that the waiting
    // draw has not finished, or end the hand under it.
    if (waitingForCut())
        return;
    switch (button) {
    case TableButton::Hit:
        Hit();
        break;
    case TableButton::Stay:
        Stay();
        break;
    case TableButton::Double:
        Double();
        break;
    case TableButton::Split:
        Split();
        break;
    case TableButton::Surrender:
        Surrender();
        break;
    case TableButton::Leave:
        break;
    }
}

void TableRules::clickStrip(int index)
{
    if (controls_.StripsVisible)
        CutDeck(index);
}

void TableRules::tickMoneyTimer()
{
    controls_.ShownMoney = services_.shared.playerMoney;
}

void TableRules::tickButtonsTimer()
{
    // Both overrule whatever play has set meanwhile.
    SetEnabled(TableButton::Leave, phase() == HandPhase::BetweenHands);
    FollowDoubleOffer();
}

void TableRules::pollTimers()
{
    tickMoneyTimer();
    tickButtonsTimer();
}

bool TableRules::bustCheckPending() const
{
    return controls_.BustTimerEnabled && !waitingForCut() && state_.PlayerTotal > 21;
}

void TableRules::tickBustTimer()
{
    // A bust found while a draw still waits for the cut is settled once that draw is done, by
    // the dealer's play that runs on after it or by the next tick: never twice.
    if (bustCheckPending())
        Settle();
}

void TableRules::tickTypingTimer()
{
    state_.TypedKeys.clear();
    controls_.TypingTimerEnabled = false;
}

// --- The shoe -------------------------------------------------------------------------------

void TableRules::Shuffle()
{
    RandomSource& random = services_.random;
    const int swaps = int(roundHalfEven(200.0f * random.next() + 10.0f));
    for (int n = 0; n < swaps; ++n) {
        const float a = 51.0f * random.next() + 1.0f;
        const float b = 51.0f * random.next() + 1.0f;
        std::swap(state_.Deck[int(roundHalfEven(a))], state_.Deck[int(roundHalfEven(b))]);
    }
    controls_.StripsVisible = true;
}

void TableRules::CutDeck(int /*index: every strip cuts alike*/)
{
    std::copy(state_.Deck.begin(), state_.Deck.end(), state_.Shoe.begin());
    controls_.StripsVisible = false;
    state_.ShoePos = 1;
}

void TableRules::WaitForCut()
{
    if (!controls_.StripsVisible)
        return;
    {
        const QScopedValueRollback counting(cutWaits_, cutWaits_ + 1);
        Changed();
        services_.pump.waitUntil([this] { return !controls_.StripsVisible; });
    }
    // The player took a while to cut; the table's polling timers ran meanwhile.
    pollTimers();
}

CardCode TableRules::CardAtShoePos() const
{
    const CardCode card = CardCode(state_.Shoe[state_.ShoePos]);
    return card;
}

// --- Draws ----------------------------------------------------------------------------------

void TableRules::PlayerDraw(int slot)
{
    ReadyNextCard();
    const CardCode card = CardAtShoePos();
    controls_.PlayerSlots[slot] = card;
    state_.PlayerTotal = AddCardToTotal(state_.PlayerTotal, card);
    state_.PlayerCards[slot] = card;
    state_.PlayerCardCount += 1;
    state_.ShoePos += 1;
    if (state_.PlayerTotal > 21)
        state_.PlayerTotal = RecountTotal(state_.PlayerCards, state_.PlayerCardCount);
    if (services_.shared.hintEnabled)
        ShowHint();
}

void TableRules::DealerDraw(int slot)
{
    ReadyNextCard();
    const CardCode card = CardAtShoePos();
    // Past the eighth card the row has no place left: the card lies over the last one.
    controls_.DealerSlots[std::min(slot, kCardSlots)] = card;
    state_.DealerTotal = AddCardToTotal(state_.DealerTotal, card);
    // An ace in a later place drops the insurance without a question.
    if (slot == 1)
        OfferInsurance(card);
    else if (isAce(card))
        state_.Insured = false;
    state_.DealerCards[slot] = card;
    state_.ShoePos += 1;
    state_.DealerCardCount += 1;
    if (state_.DealerTotal > 21)
        state_.DealerTotal = RecountTotal(state_.DealerCards, state_.DealerCardCount);
}

// --- Leaving --------------------------------------------------------------------------------

void TableRules::Leave()
{
    SharedState& shared = services_.shared;
    const FileOutcome written =
        writePlayerFile(services_.programFolder, shared.playerName, shared.playerMoney,
                        shared.gamesWon, shared.gamesLost);
    if (shared.playerMoney <= 0) {
        // The money is gone: the player's file goes, and the visit ends whatever the disk says.
        const FileOutcome deleted = deletePlayerFile(services_.programFolder, shared.playerName);
        if (!deleted.ok)
            ShowMessage(deleted.message, kSaveFailedTitle);
    } else if (!written.ok && !AgreesToLeaveUnsaved(written.message, kSaveFailedTitle)) {
        return;
    }
    CloseTable();
}

void TableRules::CloseTable()
{
    // Saved, deleted or left unsaved: the player may sit down at another copy's table now.
    services_.seats.release(services_.shared.playerName);
    services_.screens.showScreen(Screen::Start);
    services_.screens.closeScreen(Screen::Table);
}

// A save that keeps failing must not hold the player at the table for good: the player may go,
// and the file keeps what it held before.
bool TableRules::AgreesToLeaveUnsaved(const QString& failure, const QString& title)
{
    Changed();
    const MessageAnswer answer =
        services_.dialogs.message(failure + QStringLiteral("\r\n") + kLeaveUnsavedQuestion,
                                  MessageButtons::YesNo, MessageIcon::Warning, title);
    pollTimers();
    return answer == MessageAnswer::Yes;
}

// --- Helpers --------------------------------------------------------------------------------

void TableRules::OfferInsurance(CardCode firstDealerCard)
{
    if (!isAce(firstDealerCard))
        return;
    Changed();
    const MessageAnswer answer = services_.dialogs.message(
        kInsuranceQuestion, MessageButtons::YesNo, MessageIcon::Question, kInsuranceTitle);
    // The table's polling timers go on while a modal dialog is open.
    pollTimers();
    state_.Insured = answer == MessageAnswer::Yes;
}

void TableRules::ShowMessage(const QString& text, const QString& title)
{
    Changed();
    services_.dialogs.message(text, MessageButtons::Ok, MessageIcon::None, title);
    pollTimers();
}

QString TableRules::Ask(const QString& text, const QString& title)
{
    Changed();
    const QString answer = services_.dialogs.prompt(text, title);
    pollTimers();
    return answer;
}

void TableRules::ChangeMoneyBy(qint64 dollars)
{
    qint32& money = services_.shared.playerMoney;
    money = saturateToInt32(qint64(money) + dollars);
}

bool TableRules::DoubleOffered() const
{
    return IsEnabled(TableButton::Hit) && state_.PlayerCardCount <= 2;
}

void TableRules::FollowDoubleOffer()
{
    SetEnabled(TableButton::Double, DoubleOffered());
}

// The five action buttons, as a hand ends: with Hit off, Double is no longer offered.
void TableRules::DisableActions()
{
    for (TableButton button :
         {TableButton::Stay, TableButton::Hit, TableButton::Split, TableButton::Surrender})
        SetEnabled(button, false);
    FollowDoubleOffer();
}

void TableRules::SetBet(Amount bet)
{
    state_.Bet = bet;
    // The leave button follows the stake at once.
    SetEnabled(TableButton::Leave, phase() == HandPhase::BetweenHands);
}

QString TableRules::moneyCaption() const
{
    const auto money = controls_.ShownMoney;
    return money ? QString::number(*money) + kDollarSuffix : QString();
}

QString TableRules::stakeCaption() const
{
    const auto stake = controls_.ShownStake;
    return stake ? amountText(*stake, format_) + kDollarSuffix : QString();
}

void TableRules::Changed()
{
    if (changed_)
        changed_();
}
