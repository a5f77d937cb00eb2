#include "rules_screen.h"

#include "screens/rules/rules_text.h"
#include "services/screens.h"
#include "ui/blank_icon.h"
#include "ui/reader_role.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int kClientLeft = 1290;
constexpr int kClientTop = 1905;
constexpr int kClientWidth = 5205;
constexpr int kClientHeight = 5520;

constexpr int kViewportHeight = 5295;
constexpr int kTextPanelHeight = 9120;
// Moving the text panel up by the difference brings its bottom to the viewport's bottom.
constexpr int kScrollMaximum = kViewportHeight - kTextPanelHeight;
constexpr int kScrollMinimum = 0;

// A panel with the default single border. Its children stand inside the border, in the client
// area, and show only the part of them that lies inside it. The role is the one a screen reader
// meets it by: never a frame, which it takes for a window and whose focus it passes over.
QWidget* makePanel(QWidget* parent, const QString& name, const QString& accessibleName,
                   QAccessible::Role role, const QRect& geometry, QFrame*& panel)
{
    panel = new QFrame;
    setReaderRole(panel, role);
    panel->setParent(parent);
    panel->setObjectName(name);
    panel->setAccessibleName(accessibleName);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->setGeometry(geometry);
    auto* client = new QWidget(panel);
    client->setGeometry(panel->contentsRect());
    return client;
}

void makeLabel(QWidget* parent, int number, const RulesLabel& layout)
{
    auto* label = new QLabel(layout.caption, parent);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->move(twipsPoint(layout.left, layout.top));
    if (layout.wrapWidth == 0) {
        label->adjustSize();
        return;
    }
    label->setWordWrap(true);
    const int width = twipsToPixels(layout.wrapWidth);
    label->resize(width, label->heightForWidth(width));
}

// A one-pixel line across the panel at a height, from its left edge.
void makeLine(QWidget* parent, const QString& name, int top, int right)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(0, twipsToPixels(top), twipsToPixels(right) + 1, 1);
}

} // namespace

RulesScreen::RulesScreen(Screens& screens, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      screens_(screens)
{
    setWindowTitle(QStringLiteral("Правила игры."));
    // The window has no icon.
    setWindowIcon(blankWindowIcon());
    // The geometry of a window is its client area: the frame goes around it. The border resizes
    // the window, but the controls keep their places.
    setGeometry(twipsRect(kClientLeft, kClientTop, kClientWidth, kClientHeight));
    createControls();
    // The wheel turned anywhere over the window scrolls the text, labels included.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Every opening starts at the top.
    scrollBar_->setValue(-kScrollMinimum);
}

void RulesScreen::createControls()
{
    // Each Tab stop tells its own thing once: a screen reader reads a focused pane whole, its
    // labels included, but says a section by its name. So the viewport is a section and
    // only the text panel reads the rules.
    QWidget* viewportClient =
        makePanel(this, QStringLiteral("Picture2"), QStringLiteral("Область правил"),
                  QAccessible::Section, twipsRect(120, 120, 5055, kViewportHeight), viewport_);
    QWidget* textClient =
        makePanel(viewportClient, QStringLiteral("Picture1"), QStringLiteral("Текст правил"),
                  QAccessible::Pane, twipsRect(0, 0, 4695, kTextPanelHeight), textPanel_);
    for (std::size_t i = 0; i < kRulesLabels.size(); ++i)
        makeLabel(textClient, int(i) + 1, kRulesLabels[i]);
    makeLine(textClient, QStringLiteral("Line1"), 4800, 4680);
    makeLine(textClient, QStringLiteral("Line2"), 8280, 4560);

    // Created after the text panel, so it lies over the panel's right edge.
    scrollBar_ = new QScrollBar(Qt::Vertical, viewportClient);
    scrollBar_->setObjectName(QStringLiteral("VScroll1"));
    scrollBar_->setAccessibleName(QStringLiteral("Прокрутка правил"));
    // A tab stop like the panels, so the keys can scroll.
    scrollBar_->setFocusPolicy(Qt::StrongFocus);
    scrollBar_->setGeometry(twipsRect(4680, 120, 255, 5055));
    // The bar's own value runs the other way, 0 at the top to 3825 at the bottom, so its
    // arrows, pages, keys and wheel move the text the natural way.
    scrollBar_->setRange(-kScrollMinimum, -kScrollMaximum);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);

    setTabOrder(viewport_, scrollBar_);
    setTabOrder(scrollBar_, textPanel_);

    // The bar tracks its box, so a drag changes the value as it goes: one handler serves both.
    connect(scrollBar_, &QScrollBar::valueChanged, this, &RulesScreen::scrollChanged);
}

int RulesScreen::scrollMinimum() const
{
    return kScrollMinimum;
}

int RulesScreen::scrollMaximum() const
{
    return kScrollMaximum;
}

int RulesScreen::scrollValue() const
{
    return -scrollBar_->value();
}

void RulesScreen::scrollChanged()
{
    textPanel_->move(0, twipsToPixels(scrollValue()));
}

bool RulesScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        scrollByWheel(static_cast<const QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The bar's arrows move the text one twip; a notch of the wheel moves it as many lines of text
// as the desktop scrolls a notch, as a reader expects.
void RulesScreen::scrollByWheel(const QWheelEvent* event)
{
    const int notch = QApplication::wheelScrollLines() * pixelsToTwips(fontMetrics().lineSpacing());
    const int twips =
        qRound(qreal(event->angleDelta().y()) * notch / QWheelEvent::DefaultDeltasPerStep);
    scrollBar_->setValue(scrollBar_->value() - twips);
}

void RulesScreen::closeEvent(QCloseEvent* event)
{
    screens_.closeScreen(Screen::Rules);
    event->accept();
}
