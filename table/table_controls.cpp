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
    case TableButton::GoOut:
        break;
    }
    return QStringLiteral("cmdGoOut");
}
