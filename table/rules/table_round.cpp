#include "table_round.h"

#include "core/shared_state.h"
#include "services/dialogs.h"
#include "shoe.h"
#include "strategy_hint.h"
#include "table_controls.h"
#include "table_limits.h"
#include "table_switches.h"
#include "table_texts.h"
#include "table_waits.h"

#include <algorithm>

using namespace table_texts;

TableRound::TableRound(SharedState& shared, const NumberFormat& format, TableWaits& waits,
                       Shoe& shoe, TableSwitches& switches, TableControls& controls)
    : shared_(shared), format_(format), waits_(waits), shoe_(shoe), switches_(switches),
      controls_(controls)
{
}

void TableRound::reset()
{
    placedStake_ = Amount();
    doubled_ = false;
    insured_ = false;
    splitMode_ = false;
    coverHole(false);
    player_.clear();
    dealer_.clear();
    setBet(Amount());
}

// --- Betting and dealing ----------------------------------------------------------------------

bool TableRound::placeBet()
{
    controls_.outcomeLabel.clear();
    insured_ = false;
    const QString answer = waits_.ask(kBetPrompt, kBetTitle);
    const std::optional<Amount> stake = parseAmount(answer, format_);
    if (stake && *stake >= Amount::fromWhole(kMinimumStake) &&
        *stake <= Amount::fromWhole(kMaximumStake) &&
        *stake <= Amount::fromWhole(shared_.playerMoney)) {
        placedStake_ = *stake;
        setBet(*stake);
        controls_.shownStake = *stake;
        startRound();
        return true;
    }
    // Every refused entry, whatever the reason, costs the same fine.
    waits_.showMessage(kFineMessage, QString());
    setBet(Amount());
    changeMoneyBy(-kFineDollars);
    return false;
}

void TableRound::startRound()
{
    player_.clear();
    dealer_.clear();
    doubled_ = false;
    controls_.dealerSlots.fill(kNoCard);
    controls_.playerSlots.fill(kNoCard);
    dealHand();
}

void TableRound::dealHand()
{
    switches_.runBustCheck(true);
    switches_.enable(TableButton::Surrender, true);
    switches_.enable(TableButton::Stay, false);
    switches_.enable(TableButton::Hit, false);
    switches_.enable(TableButton::Split, false);
    // Off with Hit, until the buttons timer finds the two cards dealt.
    followDoubleOffer();
    playerDraw(1);
    playerDraw(2);
    switches_.enable(TableButton::Split, cardRank(player_.card(1)) == cardRank(player_.card(2)));
    switches_.enable(TableButton::Hit, true);
    switches_.enable(TableButton::Stay, true);
    dealerDraw(1);
    dealerDraw(2);
    if (shared_.hintEnabled)
        showHint();
    coverHole(true);
}

// --- Draws ----------------------------------------------------------------------------------

void TableRound::playerDraw(int slot)
{
    shoe_.readyNextCard();
    const CardCode card = shoe_.takeCard();
    controls_.playerSlots[slot] = card;
    player_.draw(slot, card);
    if (shared_.hintEnabled)
        showHint();
}

void TableRound::dealerDraw(int slot)
{
    shoe_.readyNextCard();
    const CardCode card = shoe_.takeCard();
    // Past the eighth card the row has no place left: the card lies over the last one.
    controls_.dealerSlots[std::min(slot, kCardSlots)] = card;
    // An ace in a later place drops the insurance without a question.
    if (slot == 1)
        decideInsurance(card);
    else if (isAce(card))
        insured_ = false;
    dealer_.draw(slot, card);
}

void TableRound::decideInsurance(CardCode firstDealerCard)
{
    insured_ = isAce(firstDealerCard) &&
               waits_.askYesNo(kInsuranceQuestion, MessageIcon::Question, kInsuranceTitle);
}

// --- The player's actions -------------------------------------------------------------------

void TableRound::hit()
{
    // Eight cards fill the player's row; no ninth is dealt.
    if (player_.count() >= kMaxPlayerCards)
        return;
    // Double and Surrender are offered on two cards only: they go before the hit's card comes.
    switches_.enable(TableButton::Double, false);
    switches_.enable(TableButton::Surrender, false);
    playerDraw(player_.count() + 1);
}

void TableRound::stay()
{
    dealerPlay();
}

bool TableRound::doubleDown()
{
    if (player_.count() >= kMaxPlayerCards)
        return false;
    coverHole(false);
    playerDraw(player_.count() + 1);
    setBet(bet_.scaled(2, 1));
    controls_.shownStake = bet_;
    doubled_ = true;
    dealerPlay();
    return true;
}

void TableRound::surrender()
{
    controls_.outcomeLabel = kSurrendered;
    coverHole(false);
    changeMoneyBy(-surrenderCharge(bet_));
    // In a split the pause between the hands stakes the second hand afresh.
    setBet(Amount());
}

// --- Dealer play and settlement -------------------------------------------------------------

void TableRound::dealerPlay()
{
    coverHole(false);
    // Against a player's natural the dealer never draws.
    if (!player_.natural()) {
        while (dealer_.total() < 17)
            dealerDraw(dealer_.count() + 1);
    }
    settle();
}

void TableRound::settle()
{
    const int dealerTotal = dealer_.total();
    const Amount stake = settledStake(bet_, player_.natural());

    // The insurance is charged whenever the dealer ends on anything but 21, whatever the
    // outcome.
    if (insured_ && dealerTotal != 21)
        changeMoneyBy(-insuranceCharge(stake));

    const Outcome outcome =
        decideOutcome(player_.total(), player_.count(), dealerTotal, dealer_.count());
    if (insured_ && dealerTotal == 21 && outcome == Outcome::Loss) {
        controls_.outcomeLabel = kInsured;
        coverHole(false);
        return;
    }
    if (outcome == Outcome::Push) {
        controls_.outcomeLabel = kPush;
        return;
    }
    shared_.playerMoney = moneyAfter(outcome, shared_.playerMoney, stake);
    if (outcome == Outcome::Win) {
        controls_.outcomeLabel = kWin;
        shared_.gamesWon = wonCount(shared_.gamesWon) + 1;
    } else {
        controls_.outcomeLabel = kLoss;
        shared_.gamesLost = saturateToInt32(qint64(shared_.gamesLost) + 1);
    }
    setBet(Amount());
    coverHole(false);
}

void TableRound::closeHand()
{
    switches_.runBustCheck(false);
    disableActions();
}

// --- Split hands ----------------------------------------------------------------------------

void TableRound::layOutSplitHand(const CardPair& player, const CardPair& dealer)
{
    player_.resetTotal();
    dealer_.resetTotal();
    switches_.runBustCheck(true);
    controls_.playerSlots.fill(kNoCard);
    controls_.dealerSlots.fill(kNoCard);
    coverHole(true);

    controls_.playerSlots[1] = player.first;
    player_.layOutFirst(player.first);
    controls_.playerSlots[2] = player.second;
    player_.layOutSecond(player.second);
    // Each hand of a split offers Double at once, without waiting for the 10 ms timer.
    followDoubleOffer();
    switches_.enable(TableButton::Split, false);

    controls_.dealerSlots[1] = dealer.first;
    dealer_.layOutFirst(dealer.first);
    // Each hand is insured against its own dealer hand only, whatever the other hand's answer.
    decideInsurance(dealer.first);
    // The covered card never touches the insurance, whatever it is.
    controls_.dealerSlots[2] = dealer.second;
    dealer_.layOutSecond(dealer.second);
}

void TableRound::readySecondSplitHand()
{
    controls_.shownStake = bet_;
    player_.resetTotal();
    dealer_.resetTotal();
    controls_.outcomeLabel.clear();
    switches_.runBustCheck(true);
    // Double comes on as the second hand is laid out; Split stays off.
    switches_.enable(TableButton::Stay, true);
    switches_.enable(TableButton::Hit, true);
    switches_.enable(TableButton::Surrender, true);
}

// --- Buttons, stake and money ---------------------------------------------------------------

void TableRound::followDoubleOffer()
{
    switches_.enable(TableButton::Double,
                     switches_.enabled(TableButton::Hit) && player_.count() <= 2);
}

// The five action buttons, as a hand ends: with Hit off, Double is no longer offered.
void TableRound::disableActions()
{
    for (TableButton button :
         {TableButton::Stay, TableButton::Hit, TableButton::Split, TableButton::Surrender})
        switches_.enable(button, false);
    followDoubleOffer();
}

void TableRound::showHint()
{
    // The chart reads the buttons as they stand at this moment.
    HintInput input;
    input.playerTotal = player_.total();
    input.firstCard = player_.card(1);
    input.secondCard = player_.card(2);
    input.dealerUpCard = dealer_.card(1);
    input.surrenderEnabled = switches_.enabled(TableButton::Surrender);
    input.doubleEnabled = switches_.enabled(TableButton::Double);
    input.splitEnabled = switches_.enabled(TableButton::Split);
    const HintAdvice advice = adviseHint(input);

    controls_.button(TableButton::Hit).red = advice.hit;
    controls_.button(TableButton::Stay).red = false;
    controls_.button(TableButton::Surrender).red = advice.surrender;
    controls_.button(TableButton::Double).red = advice.doubleDown;
    controls_.button(TableButton::Split).red = advice.split;
}

void TableRound::setBet(Amount bet)
{
    bet_ = bet;
    // The leave button follows the stake at once.
    switches_.enable(TableButton::Leave, betweenHands());
}

void TableRound::coverHole(bool covered)
{
    holeCovered_ = covered;
    controls_.holeCovered = covered;
}

void TableRound::changeMoneyBy(qint64 dollars)
{
    qint32& money = shared_.playerMoney;
    money = saturateToInt32(qint64(money) + dollars);
}
