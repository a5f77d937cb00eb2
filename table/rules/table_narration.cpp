#include "table_narration.h"

#include "hand_total.h"
#include "table_rules.h"
#include "table_texts.h"

#include <QStringList>

namespace {

// The dealer's second card, which the card back covers.
constexpr int kHoleSlot = 2;

using Slots = OneBasedArray<CardCode, kCardSlots>;

const QString kCutAwaited = QStringLiteral("Сдвиньте колоду: Tab выбирает срез, пробел сдвигает.");
const QString kPauseOfASplit = QStringLiteral("Вторая рука: нажмите пробел.");
// The betting area's name, as the player reaches it.
const QString kBettingArea = QStringLiteral("Поле ставки");

// The cards a side shows, in their places' order; the covered card is not in sight.
Slots cardsInSight(const Slots& places, bool holeCovered)
{
    Slots cards;
    int count = 0;
    for (int slot = 1; slot <= kCardSlots; ++slot) {
        if (places[slot] != kNoCard && !(holeCovered && slot == kHoleSlot))
            cards[++count] = places[slot];
    }
    return cards;
}

int countOf(const Slots& cards)
{
    int count = 0;
    while (count < kCardSlots && cards[count + 1] != kNoCard)
        ++count;
    return count;
}

QList<CardCode> listOf(const Slots& cards)
{
    QList<CardCode> list;
    for (int i = 1; i <= countOf(cards); ++i)
        list << cards[i];
    return list;
}

// "пятёрка пик", "пятёрка пик и дама бубен", "пятёрка пик, двойка треф и дама бубен".
QString cardList(const QList<CardCode>& cards)
{
    QStringList names;
    for (CardCode card : cards)
        names << cardName(card);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

QString totalText(const Slots& cards)
{
    const int total = recountTotal(cards, countOf(cards));
    return total > 21 ? QStringLiteral("%1, перебор").arg(total) : QString::number(total);
}

QString moneyText(qint32 money)
{
    return QStringLiteral("Деньги: %1%2.").arg(money).arg(table_texts::kDollarSuffix);
}

// What a side shows now that it did not before. A side whose cards were taken away or changed
// was laid out afresh, and all it shows is new.
struct SideChange
{
    bool fresh = false;
    QList<CardCode> added;
    Slots cards;
};

SideChange changeOf(const Slots& before, const Slots& after, bool newHand)
{
    SideChange change;
    change.cards = after;
    const int had = countOf(before);
    const int has = countOf(after);
    change.fresh = newHand || had == 0;
    for (int i = 1; i <= had; ++i) {
        if (i > has || before[i] != after[i])
            change.fresh = true;
    }
    for (int i = change.fresh ? 1 : had + 1; i <= has; ++i)
        change.added << after[i];
    return change;
}

QString tellPlayer(const SideChange& change)
{
    if (change.added.isEmpty())
        return QString();
    return QStringLiteral("У вас %1%2, %3.")
        .arg(change.fresh ? QString() : QStringLiteral("ещё "), cardList(change.added),
             totalText(change.cards));
}

// "У дилера дама бубен.", "У дилера дама бубен и семёрка треф, 17."
QString dealerShows(const QList<CardCode>& cards, const Slots& shown)
{
    return countOf(shown) > 1
               ? QStringLiteral("У дилера %1, %2.").arg(cardList(cards), totalText(shown))
               : QStringLiteral("У дилера %1.").arg(cardList(cards));
}

QString tellDealer(const TableScene& before, const TableScene& after, bool newHand)
{
    const bool turned = before.holeCovered && !after.holeCovered &&
                        after.dealerSlots[kHoleSlot] != kNoCard &&
                        before.dealerSlots[kHoleSlot] == after.dealerSlots[kHoleSlot];
    const Slots shown = cardsInSight(after.dealerSlots, after.holeCovered);
    // The turned card is part of what was there: it is told apart from the cards drawn.
    Slots earlier = cardsInSight(before.dealerSlots, before.holeCovered);
    if (turned)
        earlier = cardsInSight(before.dealerSlots, false);
    SideChange change = changeOf(earlier, cardsInSight(after.dealerSlots, false), newHand);
    change.cards = shown;
    if (after.holeCovered)
        change.added.removeAll(after.dealerSlots[kHoleSlot]);
    QStringList parts;
    if (turned && !change.fresh) {
        const QString hole = cardName(after.dealerSlots[kHoleSlot]);
        parts << (change.added.isEmpty() ? QStringLiteral("Закрытая карта дилера: %1, у дилера %2.")
                                               .arg(hole, totalText(shown))
                                         : QStringLiteral("Закрытая карта дилера: %1.").arg(hole));
    }
    if (!change.added.isEmpty()) {
        if (change.fresh)
            parts << dealerShows(change.added, shown);
        else
            parts << QStringLiteral("У дилера ещё %1, %2.")
                         .arg(cardList(change.added), totalText(shown));
    }
    return parts.join(QLatin1Char(' '));
}

// A pair split: the first card stays, the second is a new one, and the dealer's hand is new.
bool pairSplit(const TableScene& before, const TableScene& after)
{
    const Slots& was = before.playerSlots;
    const Slots& is = after.playerSlots;
    return countOf(was) == 2 && cardRank(was[1]) == cardRank(was[2]) && is[1] == was[1] &&
           is[2] != kNoCard && is[2] != was[2];
}

// A hand is in play while the player may hit.
bool inPlay(const TableScene& scene)
{
    return scene.buttons[std::size_t(TableButton::Hit)].enabled;
}

// "Можно: Hit, Stay, Double." Between hands the betting area is an action too.
QString actionsText(const TableScene& scene)
{
    QStringList on;
    if (scene.bettingOpen)
        on << kBettingArea;
    for (int i = 0; i < kTableButtonCount; ++i) {
        if (scene.buttons[std::size_t(i)].enabled)
            on << tableButtonCaption(TableButton(i));
    }
    if (on.isEmpty())
        return QString();
    QString text = QStringLiteral("Можно: ") + on.join(QStringLiteral(", "));
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

// The buttons the hint paints red, or Stay, which it never paints, when it advises none.
QString hintText(const TableScene& scene)
{
    QStringList advised;
    for (int i = 0; i < kTableButtonCount; ++i) {
        if (scene.buttons[std::size_t(i)].red)
            advised << tableButtonCaption(TableButton(i));
    }
    if (advised.isEmpty())
        advised << tableButtonCaption(TableButton::Stay);
    return QStringLiteral("Подсказка: %1.").arg(advised.join(QStringLiteral(", ")));
}

bool sameActions(const TableScene& a, const TableScene& b)
{
    for (std::size_t i = 0; i < a.buttons.size(); ++i) {
        if (a.buttons[i].enabled != b.buttons[i].enabled)
            return false;
    }
    return a.bettingOpen == b.bettingOpen;
}

bool sameAdvice(const TableScene& a, const TableScene& b)
{
    for (std::size_t i = 0; i < a.buttons.size(); ++i) {
        if (a.buttons[i].red != b.buttons[i].red)
            return false;
    }
    return true;
}

} // namespace

TableScene sceneOf(const TableRules& rules, bool hintEnabled)
{
    const TableControls& controls = rules.controls();
    TableScene scene;
    scene.playerSlots = controls.playerSlots;
    scene.dealerSlots = controls.dealerSlots;
    scene.holeCovered = controls.holeCovered;
    scene.outcomeLabel = controls.outcomeLabel;
    scene.shownMoney = controls.shownMoney;
    scene.stakeCaption = rules.stakeCaption();
    scene.stripsVisible = controls.stripsVisible;
    scene.betweenSplitHands = rules.waitingBetweenSplitHands();
    scene.bettingOpen = rules.phase() == HandPhase::BetweenHands;
    scene.buttons = controls.buttons;
    scene.hintEnabled = hintEnabled;
    scene.insured = rules.round().hand().insured;
    return scene;
}

QString tellChange(const TableScene& before, const TableScene& after)
{
    QStringList parts;
    if (after.stripsVisible && !before.stripsVisible)
        parts << kCutAwaited;
    if (before.stripsVisible && !after.stripsVisible)
        parts << QStringLiteral("Колода сдвинута.");
    // A hand of a split is laid out whole: both sides are told afresh.
    const bool secondHand = before.betweenSplitHands && !after.betweenSplitHands;
    const bool firstHand = !secondHand && pairSplit(before, after);
    if (secondHand)
        parts << QStringLiteral("Вторая рука.");
    if (firstHand)
        parts << QStringLiteral("Первая рука.");
    const bool newHand = firstHand || secondHand;
    parts << tellPlayer(changeOf(before.playerSlots, after.playerSlots, newHand));
    parts << tellDealer(before, after, newHand);
    const bool outcomeTold =
        !after.outcomeLabel.isEmpty() && after.outcomeLabel != before.outcomeLabel;
    if (outcomeTold)
        parts << after.outcomeLabel + QLatin1Char('.');
    // Every outcome is followed by the money, a push's unchanged money too.
    if (after.shownMoney && (outcomeTold || after.shownMoney != before.shownMoney))
        parts << moneyText(*after.shownMoney);
    if (after.betweenSplitHands && !before.betweenSplitHands)
        parts << kPauseOfASplit;
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QString tellPlay(const TableScene& before, const TableScene& after)
{
    if (!inPlay(after))
        return QString();
    QStringList parts;
    // A hand laid out anew: the deal, or either hand of a split.
    const bool newHand = before.playerSlots[1] != after.playerSlots[1] ||
                         before.playerSlots[2] != after.playerSlots[2];
    if (newHand || !sameActions(before, after))
        parts << actionsText(after);
    const bool dealt = before.playerSlots != after.playerSlots;
    if (after.hintEnabled && (dealt || !sameAdvice(before, after)))
        parts << hintText(after);
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QString tellSummary(const TableScene& scene)
{
    QStringList parts;
    if (scene.stripsVisible)
        parts << kCutAwaited;
    const Slots player = cardsInSight(scene.playerSlots, false);
    if (countOf(player) > 0)
        parts << QStringLiteral("У вас %1, %2.").arg(cardList(listOf(player)), totalText(player));
    const Slots dealer = cardsInSight(scene.dealerSlots, scene.holeCovered);
    if (countOf(dealer) > 0)
        parts << dealerShows(listOf(dealer), dealer);
    if (!scene.outcomeLabel.isEmpty())
        parts << scene.outcomeLabel + QLatin1Char('.');
    if (!scene.stakeCaption.isEmpty())
        parts << QStringLiteral("Ставка: %1.").arg(scene.stakeCaption);
    if (scene.shownMoney)
        parts << moneyText(*scene.shownMoney);
    if (scene.betweenSplitHands)
        parts << kPauseOfASplit;
    parts << actionsText(scene);
    if (scene.hintEnabled && inPlay(scene))
        parts << hintText(scene);
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}
