#include "simulation.h"

#include "table/rules/table_layout.h"
#include "table/rules/table_texts.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// The money is set back to the start whenever it leaves this band, so that it never runs out nor
// reaches the 32-bit limit; within the band it moves only by what the hands win and lose, as at
// a real table.
constexpr qint32 kStartMoney = 1000000;
constexpr qint32 kLowestMoney = 100000;
constexpr qint32 kHighestMoney = 2000000000;
// A split with both halves doubled moves four stakes; no hand moves more.
constexpr double kLargestResult = 4.0;
// Far more clicks than any hand needs; more means play is stuck.
constexpr int kMostClicksPerHand = 64;

// The middle of the betting area, where the player clicks to bet.
constexpr int kBetX = table_layout::kBetAreaLeft + table_layout::kBetAreaWidth / 2;
constexpr int kBetY = table_layout::kBetAreaTop + table_layout::kBetAreaHeight / 2;

// Among red buttons the player takes the first of these that can be clicked.
constexpr TableButton kHintOrder[] = {TableButton::Surrender, TableButton::Split,
                                      TableButton::Double, TableButton::Hit};

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what);
}

} // namespace

Simulation::Simulation(Strategy strategy, int stake, quint64 seed)
    : strategy_(strategy), stake_(stake), dialogs_(QString::number(stake)), random_(seed),
      rules_(TableServices{shared_, dialogs_, pump_, screens_, random_, seats_, QString(),
                           QLocale(QLocale::Russian, QLocale::Russia)}),
      driver_(rules_)
{
    shared_.cardTable = buildCardTable();
    shared_.playerName = QStringLiteral("Симулятор");
    shared_.playerMoney = kStartMoney;
    shared_.hintEnabled = strategy == Strategy::Hint;
    pump_.attach(driver_);
    driver_.load();
    // The table opens with the strips shown: the player cuts before the first bet.
    driver_.clickStrip(1);
}

HandResult Simulation::playHand()
{
    if (shared_.playerMoney < kLowestMoney || shared_.playerMoney > kHighestMoney)
        shared_.playerMoney = kStartMoney;
    const qint32 moneyBefore = shared_.playerMoney;
    const qint64 insuranceQuestions = dialogs_.insuranceQuestions();
    HandResult hand;

    driver_.mouseDown(kBetX, kBetY);
    if (handOver())
        fail("the table refused the stake");
    for (int clicks = 0; !handOver(); ++clicks) {
        if (clicks == kMostClicksPerHand)
            fail("a hand did not end after " + std::to_string(clicks) + " clicks");
        if (rules_.waitingBetweenSplitHands()) {
            // Outside the betting area: it only lets play go on.
            hand.split = true;
            driver_.mouseDown(0, 0);
            continue;
        }
        const TableButton button = choose();
        const int shoePos = rules_.shoe().shoePos();
        driver_.clickButton(button);
        hand.doubled = hand.doubled || button == TableButton::Double;
        // With eight cards the row is full and a hit deals nothing; the player then stays.
        if (button == TableButton::Hit && !handOver() && rules_.shoe().shoePos() == shoePos) {
            ++hand.ignoredHits;
            driver_.clickButton(TableButton::Stay);
        }
    }

    hand.result = double(shared_.playerMoney - moneyBefore) / double(stake_);
    hand.insuranceOffered = dialogs_.insuranceQuestions() != insuranceQuestions;
    hand.outcome = outcomeOf(hand);
    checkTable(hand);
    return hand;
}

TableButton Simulation::choose() const
{
    if (strategy_ == Strategy::Stay)
        return TableButton::Stay;
    // Only what the table shows counts: the colours stay as the last hint painted them.
    const TableControls& controls = rules_.controls();
    for (const TableButton button : kHintOrder) {
        if (controls.button(button).red && controls.button(button).enabled)
            return button;
    }
    return TableButton::Stay;
}

bool Simulation::handOver() const
{
    return rules_.phase() == HandPhase::BetweenHands;
}

HandOutcome Simulation::outcomeOf(const HandResult& hand) const
{
    if (hand.split) {
        if (hand.result > 0)
            return HandOutcome::Won;
        return hand.result < 0 ? HandOutcome::Lost : HandOutcome::Pushed;
    }
    using namespace table_texts;
    const QString& label = rules_.controls().outcomeLabel;
    if (label == kWin)
        return HandOutcome::Won;
    if (label == kLoss)
        return HandOutcome::Lost;
    if (label == kPush)
        return HandOutcome::Pushed;
    if (label == kSurrendered)
        return HandOutcome::Surrendered;
    if (label == kInsured)
        return HandOutcome::Insured;
    fail("a hand ended with the outcome \"" + label.toStdString() + "\"");
}

void Simulation::checkTable(const HandResult& hand)
{
    const Shoe& shoe = rules_.shoe();
    if (shoe.deck() != checkedDeck_) {
        if (!holdsEveryCardOnce(shoe.deck()))
            fail("the deck is no longer the 52 cards");
        checkedDeck_ = shoe.deck();
    }
    if (shoe.shoe() != checkedShoe_) {
        // A cut copies the deck, and a shoe equal to the deck just checked holds the 52 cards.
        if (!std::equal(shoe.shoe().begin(), shoe.shoe().end(), shoe.deck().begin()) &&
            !holdsEveryCardOnce(shoe.shoe()))
            fail("the shoe is no longer the 52 cards");
        checkedShoe_ = shoe.shoe();
    }
    if (shoe.shoePos() < 1 || shoe.shoePos() > kLastShoePos)
        fail("the shoe position " + std::to_string(shoe.shoePos()) + " is outside 1..52");
    if (std::abs(hand.result) > kLargestResult)
        fail("a hand moved " + std::to_string(hand.result) + " stakes");
}
