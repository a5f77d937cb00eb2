/*
 * Compares each table snapshot with the last one told, and at an event's end with the last one
 * ended, joining the differences into one sentence whose counter signals a focus move.
 */
#include "table_narrator.h"

#include "table_rules.h"

#include <QStringList>

namespace {

// A dialog over a dealer hand that shows only its first card, an ace: the insurance question.
bool asksInsurance(const TableScene& scene)
{
    return isAce(scene.dealerSlots[1]) && scene.dealerSlots[2] == kNoCard;
}

} // namespace

void TableNarrator::tell(const TableScene& now, Moment moment)
{
    if (moment == Moment::DialogOpens) {
        // Leaves told_ alone, so the next sentence still covers these changes; a later dialog
        // cannot clear the flag.
        insuranceAsked_ = insuranceAsked_ || asksInsurance(now);
        return;
    }
    QStringList parts;
    parts << tellChange(told_, now);
    told_ = now;
    if (insuranceAsked_) {
        parts << (now.insured ? QStringLiteral("Страховка взята.")
                              : QStringLiteral("Без страховки."));
        insuranceAsked_ = false;
    }
    // A wait for the cut leaves ended_ as it was, so the offers are compared across the whole
    // event.
    if (moment == Moment::EventEnds) {
        parts << tellPlay(ended_, now);
        ended_ = now;
    }
    // Empty parts would add stray spaces, or move the focus for nothing.
    parts.removeAll(QString());
    if (!parts.isEmpty())
        giveOut(parts.join(QLatin1Char(' ')));
}

void TableNarrator::tellSummary(const TableScene& now)
{
    giveOut(::tellSummary(now));
}

void TableNarrator::giveOut(const QString& sentence)
{
    controls_.sentence = sentence;
    ++controls_.focusMoves;
}

bool eventGoesOn(const TableRules& rules)
{
    // The cut is made, but the draw has not resumed.
    return rules.bustCheckPending() || (rules.waitingForCut() && !rules.shoe().cutAwaited());
}

TableNarrator::Moment handingOnMoment(const TableRules& rules)
{
    return rules.waitingForCut() ? TableNarrator::Moment::WaitBegins
                                 : TableNarrator::Moment::DialogOpens;
}
