#include "graphical_button_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace {

// How much darker a pressed face is, in Qt's percent of QColor::darker.
constexpr int kPressedFacePercent = 110;

} // namespace

GraphicalButtonStyle::GraphicalButtonStyle() : QProxyStyle(QApplication::style()->name()) {}

void GraphicalButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_PanelButtonCommand ||
        !option->palette.isBrushSet(QPalette::Active, QPalette::Button))
        return;
    // The frame is the style's outline and the lit line inside it, a frame width each.
    const int frame = 2 * pixelMetric(PM_DefaultFrameWidth, option, widget);
    QColor face = option->palette.color(QPalette::Button);
    if (option->state & State_Sunken)
        face = face.darker(kPressedFacePercent);
    painter->fillRect(option->rect.adjusted(frame, frame, -frame, -frame), face);
}
