#include "cut_strip.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The edge of a card, and the shadow between two cards.
const QColor kEdgeColour(0xF4, 0xF1, 0xE8);
const QColor kShadowColour(0x8E, 0x86, 0x77);
// A slice one pixel high has no room for both; a tone between them still sets it apart.
const QColor kThinSliceColour(0xC4, 0xBC, 0xAC);
// The slice the keyboard's focus is on stands out from the deck's pale edge.
const QColor kFocusColour(0x00, 0x00, 0x00);

} // namespace

CutStrip::CutStrip(QWidget* parent) : PressableWidget(parent) {}

void CutStrip::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (hasFocus()) {
        painter.fillRect(rect(), kFocusColour);
        return;
    }
    if (height() < 2) {
        painter.fillRect(rect(), kThinSliceColour);
        return;
    }
    painter.fillRect(rect(), kEdgeColour);
    painter.fillRect(QRect(0, height() - 1, width(), 1), kShadowColour);
}

// Every press stays with the strip, so none reaches the table beneath it.
void CutStrip::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A strip is a pixel or two high: the click counts even when the mouse slips off it before the
// button comes up.
void CutStrip::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    press();
}

// The second press of a double click makes no second click.
void CutStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    event->accept();
}
