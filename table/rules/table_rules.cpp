// The table's face: each event to the part it concerns, the timers' ticks, the end of a hand.

#include "table_rules.h"

#include "services/random_source.h"
#include "table_layout.h"
#include "table_texts.h"

using namespace table_texts;

namespace {

bool inBettingArea(int x, int y)
{
    using namespace table_layout;
    return x >= kBetAreaLeft && x <= kBetAreaLeft + kBetAreaWidth && y >= kBetAreaTop &&
           y <= kBetAreaTop + kBetAreaHeight;
}

} // namespace

TableRules::TableRules(TableServices services)
    : services_(std::move(services)), format_(services_.locale),
      waits_(services_.dialogs, services_.pump), switches_(controls_),
      shoe_(services_.random, waits_, controls_),
      round_(services_.shared, format_, waits_, shoe_, switches_, controls_),
      split_(round_, shoe_, waits_), seat_(services_, waits_),
      hiddenCommands_(services_, format_, waits_, seat_, controls_)
{
}

void TableRules::load()
{
    // A fresh record: no stake shown, the shoe at its first place, every button off.
    controls_ = TableControls();
    switches_.reset();
    services_.random.seedFromClock();
    controls_.nameLabel = services_.shared.playerName;
    shoe_.load(services_.shared.cardTable);
    split_.reset();
    hiddenCommands_.reset();
    round_.reset();
    followLeaveOffer();
    shoe_.shuffle();
}

// --- Events ---------------------------------------------------------------------------------

void TableRules::clickButton(TableButton button)
{
    if (!switches_.enabled(button))
        return;
    if (button == TableButton::Leave) {
        // The table is left only between hands.
        if (phase() == HandPhase::BetweenHands)
            seat_.leave();
        return;
    }
    // While a draw waits for the cut, a second action would deal into a hand that the waiting
    // draw has not finished, or end the hand under it.
    if (waitingForCut())
        return;
    switch (button) {
    case TableButton::Hit:
        round_.hit();
        break;
    case TableButton::Stay:
        round_.stay();
        endHand();
        break;
    case TableButton::Double:
        if (round_.doubleDown())
            endHand();
        break;
    case TableButton::Split:
        split_.split();
        break;
    case TableButton::Surrender:
        round_.surrender();
        endHand();
        break;
    case TableButton::Leave:
        break;
    }
}

void TableRules::clickStrip(int index)
{
    if (shoe_.cutAwaited())
        shoe_.cutDeck(index);
}

void TableRules::mouseDown(int x, int y)
{
    split_.pressTable();
    if (split_.pausing()) {
        endPause();
        return;
    }
    if (!inBettingArea(x, y) || phase() != HandPhase::BetweenHands)
        return;
    const Amount stake = round_.askStake();
    // A refused stake is fined, and the hand it would have begun ends at once.
    if (stake.isZero()) {
        endHand();
        return;
    }
    split_.forget();
    round_.deal(stake);
}

void TableRules::keyPress(QChar character)
{
    split_.pressTable();
    CardsToPeekAt cards;
    if (round_.holeCovered())
        cards.coveredCard = round_.dealer().card(2);
    if (!shoe_.usedUp() && !shoe_.cutAwaited())
        cards.nextCard = shoe_.nextCard();
    cards.stakeStanding = !stake().isZero();
    hiddenCommands_.keyPress(character, cards);
    // A word typed in the pause between a split's hands runs before the second hand comes.
    if (split_.pausing())
        endPause();
}

// --- Timers ---------------------------------------------------------------------------------

void TableRules::tickMoneyTimer()
{
    controls_.shownMoney = services_.shared.playerMoney;
}

void TableRules::tickButtonsTimer()
{
    // Both overrule whatever play has set meanwhile.
    followLeaveOffer();
    round_.followDoubleOffer();
}

void TableRules::pollTimers()
{
    tickMoneyTimer();
    tickButtonsTimer();
}

bool TableRules::bustCheckPending() const
{
    return switches_.bustCheckRunning() && !waitingForCut() && round_.player().total() > 21;
}

void TableRules::tickBustTimer()
{
    // A bust found while a draw still waits for the cut is settled once that draw is done, by
    // the dealer's play that runs on after it or by the next tick: never twice.
    if (!bustCheckPending())
        return;
    round_.settle();
    endHand();
}

void TableRules::tickTypingTimer()
{
    hiddenCommands_.tickTypingTimer();
}

// --- The end of a hand ----------------------------------------------------------------------

void TableRules::endHand()
{
    round_.closeHand();
    // The second hand is played whatever the first left of the money.
    if (split_.secondHandDue()) {
        split_.pause();
        return;
    }
    followLeaveOffer();
    if (services_.shared.playerMoney <= 0)
        seat_.leave();
}

void TableRules::endPause()
{
    if (pauseEnding_)
        pauseEnding_();
    split_.playSecondHand();
}

void TableRules::followLeaveOffer()
{
    switches_.enable(TableButton::Leave, betweenHands());
}

// --- Captions -------------------------------------------------------------------------------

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
