/*
 * Turns a table button or timer into a fixed string name, one switch for each, with no state kept.
 */
#include "table_controls.h"

QString TableButtonName(TableButton button)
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
    // Leave comes here by its break, as would a value outside the enumeration, so each path
    // returns a string.
    return QStringLiteral("cmdGoOut");
}

QString TableTimerName(TableTimer timer)
{
    switch (timer) {
    case TableTimer::MoneyLabel:
        return QStringLiteral("Timer1");
    case TableTimer::LeaveAndDouble:
        return QStringLiteral("Timer6");
    case TableTimer::BustCheck:
        return QStringLiteral("Timer2");
    case TableTimer::TypedKeys:
        break;
    }
    // TypedKeys breaks out to this return in the same way.
    return QStringLiteral("Timer4");
}
