#include "bet_area.h"

#include <QPainter>

namespace {

const QColor kOutlineColour(0xFF, 0xFF, 0xFF);
constexpr int kOutlinePixels = 5;
constexpr int kCornerPixels = 16;
// The keyboard's focus: a dashed line in the labels' yellow, just inside the outline.
const QColor kFocusColour(0xFF, 0xFF, 0x00);
constexpr int kFocusPixels = 2;
constexpr int kFocusGapPixels = 3;

} // namespace

BetArea::BetArea(QWidget* parent) : PressableWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BetArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The outline lies inside the area, as wide as it is.
    const qreal inset = kOutlinePixels / 2.0;
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(kOutlineColour, kOutlinePixels));
    painter.drawRoundedRect(outline, kCornerPixels, kCornerPixels);
    if (!hasFocus())
        return;
    const qreal focusInset = kOutlinePixels + kFocusGapPixels + kFocusPixels / 2.0;
    const QRectF frame = QRectF(rect()).adjusted(focusInset, focusInset, -focusInset, -focusInset);
    painter.setPen(QPen(kFocusColour, kFocusPixels, Qt::DashLine));
    const qreal corner = kCornerPixels - (focusInset - inset);
    painter.drawRoundedRect(frame, corner, corner);
}
