#include "cut_strip.h"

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

CutStrip::CutStrip(QWidget* parent) : PressableWidget(parent)
{
    // Qt 6.8 tests a point against a child's rectangle from its first pixel to its last, so a
    // strip one pixel high is never under the mouse there: the table finds the strip under a
    // press itself, by whole pixel rows, on every version.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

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
