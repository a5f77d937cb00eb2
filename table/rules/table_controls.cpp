/*
 * Turns the table's buttons and timers into fixed strings through plain switches that share no
 * state. In each switch the last enumerator breaks out to the return below it, so every path
 * yields a string, even for a value outside the enum. With no default label, a compiler can warn
 * when a new enumerator is left out.
 */
#include "table_controls.h"

QString tableButtonName(TableButton button)
{
    switch (button) {
    case TableButton::Hit:
        return QStringLiteral("cmdHit");
    case TableButton::Stay:
        return QStringLiteral("cmdStay");
    case TableButton::Double:
        return QStringLiteral("cmdDouble");
    case TableButton::Split:
        return QStringLiteral("cmdSplit");
    case TableButton::Surrender:
        return QStringLiteral("cmdSurrender");
    case TableButton::Leave:
        break;
    }
    return QStringLiteral("cmdGoOut");
}

QString tableButtonCaption(TableButton button)
{
    switch (button) {
    case TableButton::Hit:
        return QStringLiteral("Hit");
    case TableButton::Stay:
        return QStringLiteral("Stay");
    case TableButton::Double:
        return QStringLiteral("Double");
    case TableButton::Split:
        return QStringLiteral("Split");
    case TableButton::Surrender:
        return QStringLiteral("Surrender");
    case TableButton::Leave:
        break;
    }
    // The full stop is part of the caption; the narration's list of actions adds its own only when
    // the text does not already end in one.
    return QStringLiteral("Уйти.");
}

QString tableTimerName(TableTimer timer)
{
    switch (timer) {
    case TableTimer::Money:
        return QStringLiteral("Timer1");
    case TableTimer::Buttons:
        return QStringLiteral("Timer6");
    case TableTimer::Bust:
        return QStringLiteral("Timer2");
    case TableTimer::Typing:
        break;
    }
    return QStringLiteral("Timer4");
}
