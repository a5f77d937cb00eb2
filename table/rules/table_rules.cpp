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
    controls_.nameLabel = services_.shared.playerName;
    state_.deck = services_.shared.cardTable;
    setBet(Amount());
    shuffle();
}

// --- Events ---------------------------------------------------------------------------------

void TableRules::clickButton(TableButton button)
{
    if (!isEnabled(button))
        return;
    if (button == TableButton::Leave) {
        // The table is left only between hands.
        if (phase() == HandPhase::BetweenHands)
            leave();
        return;
    }
    // While a draw waits for the cut, a second action would deal into a hand that the waiting
    // draw has not finished, or end the hand under it.
    if (waitingForCut())
        return;
    switch (button) {
    case TableButton::Hit:
        hit();
        break;
    case TableButton::Stay:
        stay();
        break;
    case TableButton::Double:
        doubleDown();
        break;
    case TableButton::Split:
        split();
        break;
    case TableButton::Surrender:
        surrender();
        break;
    case TableButton::Leave:
        break;
    }
}

void TableRules::clickStrip(int index)
{
    if (controls_.stripsVisible)
        cutDeck(index);
}

void TableRules::tickMoneyTimer()
{
    controls_.shownMoney = services_.shared.playerMoney;
}

void TableRules::tickButtonsTimer()
{
    // Both overrule whatever play has set meanwhile.
    setEnabled(TableButton::Leave, phase() == HandPhase::BetweenHands);
    followDoubleOffer();
}

void TableRules::pollTimers()
{
    tickMoneyTimer();
    tickButtonsTimer();
}

bool TableRules::bustCheckPending() const
{
    return controls_.bustTimerEnabled && !waitingForCut() && state_.playerTotal > 21;
}

void TableRules::tickBustTimer()
{
    // A bust found while a draw still waits for the cut is settled once that draw is done, by
    // the dealer's play that runs on after it or by the next tick: never twice.
    if (bustCheckPending())
        settle();
}

void TableRules::tickTypingTimer()
{
    state_.typedKeys.clear();
    controls_.typingTimerEnabled = false;
}

// --- The shoe -------------------------------------------------------------------------------

void TableRules::shuffle()
{
    RandomSource& random = services_.random;
    const int swaps = int(roundHalfEven(200.0f * random.next() + 10.0f));
    for (int n = 0; n < swaps; ++n) {
        const float a = 51.0f * random.next() + 1.0f;
        const float b = 51.0f * random.next() + 1.0f;
        std::swap(state_.deck[int(roundHalfEven(a))], state_.deck[int(roundHalfEven(b))]);
    }
    controls_.stripsVisible = true;
}

void TableRules::cutDeck(int /*index: every strip cuts alike*/)
{
    std::copy(state_.deck.begin(), state_.deck.end(), state_.shoe.begin());
    controls_.stripsVisible = false;
    state_.shoePos = 1;
}

void TableRules::waitForCut()
{
    if (!controls_.stripsVisible)
        return;
    {
        const QScopedValueRollback counting(cutWaits_, cutWaits_ + 1);
        changed();
        services_.pump.waitUntil([this] { return !controls_.stripsVisible; });
    }
    // The player took a while to cut; the table's polling timers ran meanwhile.
    pollTimers();
}

CardCode TableRules::cardAtShoePos() const
{
    const CardCode card = CardCode(state_.shoe[state_.shoePos]);
    return card;
}

// --- Draws ----------------------------------------------------------------------------------

void TableRules::playerDraw(int slot)
{
    readyNextCard();
    const CardCode card = cardAtShoePos();
    controls_.playerSlots[slot] = card;
    state_.playerTotal = addCardToTotal(state_.playerTotal, card);
    state_.playerCards[slot] = card;
    state_.playerCardCount += 1;
    state_.shoePos += 1;
    if (state_.playerTotal > 21)
        state_.playerTotal = recountTotal(state_.playerCards, state_.playerCardCount);
    if (services_.shared.hintEnabled)
        showHint();
}

void TableRules::dealerDraw(int slot)
{
    readyNextCard();
    const CardCode card = cardAtShoePos();
    // Past the eighth card the row has no place left: the card lies over the last one.
    controls_.dealerSlots[std::min(slot, kCardSlots)] = card;
    state_.dealerTotal = addCardToTotal(state_.dealerTotal, card);
    // An ace in a later place drops the insurance without a question.
    if (slot == 1)
        offerInsurance(card);
    else if (isAce(card))
        state_.insured = false;
    state_.dealerCards[slot] = card;
    state_.shoePos += 1;
    state_.dealerCardCount += 1;
    if (state_.dealerTotal > 21)
        state_.dealerTotal = recountTotal(state_.dealerCards, state_.dealerCardCount);
}

// --- Leaving --------------------------------------------------------------------------------

void TableRules::leave()
{
    SharedState& shared = services_.shared;
    const FileOutcome written =
        writePlayerFile(services_.programFolder, shared.playerName, shared.playerMoney,
                        shared.gamesWon, shared.gamesLost);
    if (shared.playerMoney <= 0) {
        // The money is gone: the player's file goes, and the visit ends whatever the disk says.
        const FileOutcome deleted = deletePlayerFile(services_.programFolder, shared.playerName);
        if (!deleted.ok)
            showMessage(deleted.message, kSaveFailedTitle);
    } else if (!written.ok && !agreesToLeaveUnsaved(written.message, kSaveFailedTitle)) {
        return;
    }
    closeTable();
}

void TableRules::closeTable()
{
    // Saved, deleted or left unsaved: the player may sit down at another copy's table now.
    services_.seats.release(services_.shared.playerName);
    services_.screens.showScreen(Screen::Start);
    services_.screens.closeScreen(Screen::Table);
}

// A save that keeps failing must not hold the player at the table for good: the player may go,
// and the file keeps what it held before.
bool TableRules::agreesToLeaveUnsaved(const QString& failure, const QString& title)
{
    changed();
    const MessageAnswer answer =
        services_.dialogs.message(failure + QStringLiteral("\r\n") + kLeaveUnsavedQuestion,
                                  MessageButtons::YesNo, MessageIcon::Warning, title);
    pollTimers();
    return answer == MessageAnswer::Yes;
}

// --- Helpers --------------------------------------------------------------------------------

void TableRules::offerInsurance(CardCode firstDealerCard)
{
    if (!isAce(firstDealerCard))
        return;
    changed();
    const MessageAnswer answer = services_.dialogs.message(
        kInsuranceQuestion, MessageButtons::YesNo, MessageIcon::Question, kInsuranceTitle);
    // The table's polling timers go on while a modal dialog is open.
    pollTimers();
    state_.insured = answer == MessageAnswer::Yes;
}

void TableRules::showMessage(const QString& text, const QString& title)
{
    changed();
    services_.dialogs.message(text, MessageButtons::Ok, MessageIcon::None, title);
    pollTimers();
}

QString TableRules::ask(const QString& text, const QString& title)
{
    changed();
    const QString answer = services_.dialogs.prompt(text, title);
    pollTimers();
    return answer;
}

void TableRules::changeMoneyBy(qint64 dollars)
{
    qint32& money = services_.shared.playerMoney;
    money = saturateToInt32(qint64(money) + dollars);
}

bool TableRules::doubleOffered() const
{
    return isEnabled(TableButton::Hit) && state_.playerCardCount <= 2;
}

void TableRules::followDoubleOffer()
{
    setEnabled(TableButton::Double, doubleOffered());
}

// The five action buttons, as a hand ends: with Hit off, Double is no longer offered.
void TableRules::disableActions()
{
    for (TableButton button :
         {TableButton::Stay, TableButton::Hit, TableButton::Split, TableButton::Surrender})
        setEnabled(button, false);
    followDoubleOffer();
}

void TableRules::setBet(Amount bet)
{
    state_.bet = bet;
    // The leave button follows the stake at once.
    setEnabled(TableButton::Leave, phase() == HandPhase::BetweenHands);
}

QString TableRules::moneyCaption() const
{
    const auto money = controls_.shownMoney;
    return money ? QString::number(*money) + kDollarSuffix : QString();
}

QString TableRules::stakeCaption() const
{
    const auto stake = controls_.shownStake;
    return stake ? amountText(*stake, format_) + kDollarSuffix : QString();
}

void TableRules::changed()
{
    if (changed_)
        changed_();
}
