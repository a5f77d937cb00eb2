#pragma once

#include "table/rules/table_controls.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

// The table window's layout: where the window and its controls stand, in twips, and how each
// control looks when the table opens. The betting area and the client area, which the rules
// measure mouse-downs against, come from table_layout.h.
namespace table_window_layout {

// The top-left corner of the client area on the screen.
constexpr int kWindowLeft = 45;
constexpr int kWindowTop = 315;

// The cut strips Picture1(1) to Picture1(52) stand one under another below Picture1(0), which
// only anchors them and never shows.
constexpr int kStripLeft = 0;
constexpr int kStripAnchorTop = 2520;
constexpr int kStripWidth = 615;
constexpr int kStripHeight = 25;

enum class ControlKind
{
    Summary,
    DealerCard,
    PlayerCard,
    CardBack,
    BetArea,
    Label,
    Button,
    Strip
};

// The labels Label1 to Label7, by what they show.
enum class TableLabel
{
    Name,
    Money,
    Stake,
    Outcome,
    CutPrompt,
    MinimumStake,
    MaximumStake
};
constexpr int kTableLabelCount = 7;

// One control of the table.
struct ControlPlace
{
    ControlKind kind = ControlKind::Label;
    QString name; // the objectName
    QRect twips;  // left, top, width and height
    int slot = 0; // a card's place in its row, 1 to 8, or a strip's in the deck, 1 to 52
    TableLabel label = TableLabel::Name;
    TableButton button = TableButton::Hit;
    QString caption;
    QString toolTip;
    QString accessibleName;
    QString accessibleDescription;
    QColor textColour;
    QColor backColour; // none: the table shows through
    QString fontFace;  // none: the window's own font
    qreal fontPoints = 0;
    bool underlined = false;
    bool centred = false;
    // Sized to its caption, as every label but the cut prompt is.
    bool fitted = true;
    bool hidden = false;
    // Its place in the table's Tab order, which runs from the lowest up; 0 where Tab never
    // goes. Tab passes over a control that is off or hidden.
    int tabOrder = 0;
};

// The table's controls from the bottom of the pile up: each lies over those before it.
const std::vector<ControlPlace>& controlPlaces();

} // namespace table_window_layout
