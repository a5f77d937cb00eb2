#include "table_narration.h"

#include "hand_total.h"
#include "table_texts.h"

#include <QStringList>

namespace {

// The dealer's second card, which the card back covers.
constexpr int kHoleSlot = 2;

using Slots = OneBasedArray<CardCode, kCardSlots>;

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
    const bool many = countOf(shown) > 1;
    QStringList parts;
    if (turned && !change.fresh) {
        const QString hole = cardName(after.dealerSlots[kHoleSlot]);
        parts << (change.added.isEmpty() ? QStringLiteral("Закрытая карта дилера: %1, у дилера %2.")
                                               .arg(hole, totalText(shown))
                                         : QStringLiteral("Закрытая карта дилера: %1.").arg(hole));
    }
    if (!change.added.isEmpty()) {
        const QString cards = cardList(change.added);
        if (change.fresh)
            parts << (many ? QStringLiteral("У дилера %1, %2.").arg(cards, totalText(shown))
                           : QStringLiteral("У дилера %1.").arg(cards));
        else
            parts << QStringLiteral("У дилера ещё %1, %2.").arg(cards, totalText(shown));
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

} // namespace

TableScene sceneOf(const TableControls& controls, bool betweenSplitHands)
{
    TableScene scene;
    scene.playerSlots = controls.playerSlots;
    scene.dealerSlots = controls.dealerSlots;
    scene.holeCovered = controls.holeCovered;
    scene.outcomeLabel = controls.outcomeLabel;
    scene.shownMoney = controls.shownMoney;
    scene.stripsVisible = controls.stripsVisible;
    scene.betweenSplitHands = betweenSplitHands;
    return scene;
}

QString tellChange(const TableScene& before, const TableScene& after)
{
    QStringList parts;
    if (after.stripsVisible && !before.stripsVisible)
        parts << QStringLiteral("Сдвиньте колоду: Tab выбирает срез, пробел сдвигает.");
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
        parts << QStringLiteral("Деньги: %1%2.")
                     .arg(*after.shownMoney)
                     .arg(table_texts::kDollarSuffix);
    if (after.betweenSplitHands && !before.betweenSplitHands)
        parts << QStringLiteral("Вторая рука: нажмите пробел.");
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}
