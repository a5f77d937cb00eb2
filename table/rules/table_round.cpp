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
    hand_ = HandInPlay();
    coverHole(false);
}

// --- Betting and dealing ----------------------------------------------------------------------

Amount TableRound::askStake()
{
    controls_.outcomeLabel.clear();
    hand_.insured = false;
    const QString answer = waits_.ask(kBetPrompt, kBetTitle);
    const std::optional<Amount> stake = parseAmount(answer, format_);
    if (stake && *stake >= Amount::fromWhole(kMinimumStake) &&
        *stake <= Amount::fromWhole(kMaximumStake) &&
        *stake <= Amount::fromWhole(shared_.playerMoney))
        return *stake;
    // Every refused entry, whatever the reason, costs the same fine.
    waits_.showMessage(kFineMessage, QString());
    changeMoneyBy(-kFineDollars);
    return Amount();
}

void TableRound::deal(Amount stake)
{
    hand_ = HandInPlay();
    hand_.stake = stake;
    hand_.end = HandEnd::InPlay;
    // A stake stands: the table is not left until the hand ends.
    switches_.enable(TableButton::Leave, false);
    controls_.shownStake = stake;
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
    switches_.enable(TableButton::Split,
                     cardRank(hand_.player.card(1)) == cardRank(hand_.player.card(2)));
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
    hand_.player.draw(slot, card);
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
        hand_.insured = false;
    hand_.dealer.draw(slot, card);
}

void TableRound::decideInsurance(CardCode firstDealerCard)
{
    hand_.insured = isAce(firstDealerCard) &&
                    waits_.askYesNo(kInsuranceQuestion, MessageIcon::Question, kInsuranceTitle);
}

// --- The player's actions -------------------------------------------------------------------

void TableRound::hit()
{
    // Eight cards fill the player's row; no ninth is dealt.
    if (hand_.player.count() >= kMaxPlayerCards)
        return;
    // Double and Surrender are offered on two cards only: they go before the hit's card comes.
    switches_.enable(TableButton::Double, false);
    switches_.enable(TableButton::Surrender, false);
    playerDraw(hand_.player.count() + 1);
}

void TableRound::stay()
{
    dealerPlay();
}

bool TableRound::doubleDown()
{
    if (hand_.player.count() >= kMaxPlayerCards)
        return false;
    coverHole(false);
    playerDraw(hand_.player.count() + 1);
    hand_.stake = hand_.stake.scaled(2, 1);
    controls_.shownStake = hand_.stake;
    hand_.doubled = true;
    dealerPlay();
    return true;
}

void TableRound::surrender()
{
    coverHole(false);
    changeMoneyBy(-surrenderCharge(hand_.stake));
    end(HandEnd::Surrendered, kSurrendered);
}

// --- Dealer play and settlement -------------------------------------------------------------

void TableRound::dealerPlay()
{
    coverHole(false);
    // Against a player's natural the dealer never draws.
    if (!hand_.player.natural()) {
        while (hand_.dealer.total() < 17)
            dealerDraw(hand_.dealer.count() + 1);
    }
    settle();
}

void TableRound::settle()
{
    const int dealerTotal = hand_.dealer.total();
    const Amount stake = settledStake(hand_.stake, hand_.player.natural());

    // The insurance is charged whenever the dealer ends on anything but 21, whatever the
    // outcome.
    if (hand_.insured && dealerTotal != 21)
        changeMoneyBy(-insuranceCharge(stake));

    const Outcome outcome = decideOutcome(hand_.player.total(), hand_.player.count(), dealerTotal,
                                          hand_.dealer.count());
    if (hand_.insured && dealerTotal == 21 && outcome == Outcome::Loss) {
        end(HandEnd::Insured, kInsured);
        coverHole(false);
        return;
    }
    if (outcome == Outcome::Push) {
        end(HandEnd::Pushed, kPush);
        return;
    }
    shared_.playerMoney = moneyAfter(outcome, shared_.playerMoney, stake);
    if (outcome == Outcome::Win) {
        end(HandEnd::Won, kWin);
        shared_.gamesWon = wonCount(shared_.gamesWon) + 1;
    } else {
        end(HandEnd::Lost, kLoss);
        shared_.gamesLost = saturateToInt32(qint64(shared_.gamesLost) + 1);
    }
    coverHole(false);
}

void TableRound::closeHand()
{
    switches_.runBustCheck(false);
    disableActions();
}

// --- Split hands ----------------------------------------------------------------------------

void TableRound::playSplitHand(const HandInPlay& next)
{
    switches_.runBustCheck(true);
    controls_.playerSlots.fill(kNoCard);
    controls_.dealerSlots.fill(kNoCard);
    coverHole(true);
    hand_.stake = next.stake;
    hand_.doubled = false;
    hand_.end = HandEnd::InPlay;

    controls_.playerSlots[1] = next.player.card(1);
    hand_.player.layOutFirst(next.player.card(1));
    controls_.playerSlots[2] = next.player.card(2);
    hand_.player.layOutSecond(next.player.card(2));
    // Each hand of a split offers Double at once, without waiting for the 10 ms timer.
    followDoubleOffer();
    switches_.enable(TableButton::Split, false);

    controls_.dealerSlots[1] = next.dealer.card(1);
    hand_.dealer.layOutFirst(next.dealer.card(1));
    // Each hand is insured against its own dealer hand only, whatever the other hand's answer.
    decideInsurance(next.dealer.card(1));
    // The covered card never touches the insurance, whatever it is.
    controls_.dealerSlots[2] = next.dealer.card(2);
    hand_.dealer.layOutSecond(next.dealer.card(2));
}

void TableRound::readySecondSplitHand(const HandInPlay& second)
{
    controls_.shownStake = second.stake;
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
                     switches_.enabled(TableButton::Hit) && hand_.player.count() <= 2);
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
    input.playerTotal = hand_.player.total();
    input.firstCard = hand_.player.card(1);
    input.secondCard = hand_.player.card(2);
    input.dealerUpCard = hand_.dealer.card(1);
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

void TableRound::end(HandEnd end, const QString& outcome)
{
    hand_.end = end;
    controls_.outcomeLabel = outcome;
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
