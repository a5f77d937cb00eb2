#include "table_widget.h"

#include "bet_area.h"
#include "core/card.h"
#include "cut_strip.h"
#include "table/rules/table_texts.h"
#include "ui/control_factory.h"
#include "ui/fonts.h"
#include "ui/graphical_button_style.h"
#include "ui/label_caption.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QColor kTableColour(0xFF, 0x00, 0x00);
// The back colour of a button the strategy hint advises.
const QColor kHintColour(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kOutcomeColour(0xFF, 0xC0, 0xFF);
const QColor kLimitsColour(0x00, 0xC0, 0xC0);
const QColor kLimitsBackColour(0x00, 0x00, 0xFF);

constexpr int kButtonTop = 7440;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

constexpr int kCardWidth = 1200;
constexpr int kCardHeight = 1935;
constexpr int kDealerRowTop = 120;
constexpr int kPlayerRowTop = 5400;
constexpr std::array<int, kCardSlots> kDealerCardLefts = {240,  1680, 3120, 4560,
                                                          6000, 7440, 8880, 10320};
// The player's last two places stand a little further left than the dealer's.
constexpr std::array<int, kCardSlots> kPlayerCardLefts = {240,  1680, 3120, 4560,
                                                          6000, 7440, 8760, 10200};
// The dealer's second card, which the card back covers.
constexpr int kHoleSlot = 2;
constexpr int kCardBackLeft = 1680;
constexpr int kCardBackTop = 120;
constexpr int kCardBackWidth = 1215;

struct ButtonLayout
{
    TableButton button;
    int left;
    QString caption;
    QString toolTip;
    QString accessibleName;
};

// Strips stand 25 twips apart, a pixel and two thirds: rounding each edge to the nearest pixel
// stacks them without gaps.
constexpr int nearestPixel(int twips)
{
    return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Labels and pictures keep their presses: none reaches the table's mouse-down.
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* makePicture(QWidget* parent, const QString& name, const QString& accessibleName,
                    const QRect& geometry)
{
    QLabel* picture = makeLabel(parent, name, geometry);
    picture->setAccessibleName(accessibleName);
    picture->setScaledContents(true);
    return picture;
}

QLabel* makeTextLabel(QWidget* parent, const QString& name, int left, int top, int width,
                      int height, const QColor& colour)
{
    QLabel* label = makeLabel(parent, name, twipsRect(left, top, width, height));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The pixel a point of the mouse lies in: Qt 6.8 gives the X server's fractions of a pixel.
QPoint pixelAt(QPointF point)
{
    return QPoint(qFloor(point.x()), qFloor(point.y()));
}

void setShown(QWidget* widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

// An advised button shows the hint's colour; the others the window system's button face.
void showBackColour(QPushButton* button, bool hinted)
{
    if (!hinted) {
        button->setPalette(QPalette());
        return;
    }
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, kHintColour);
    button->setPalette(palette);
}

void showCard(QLabel* picture, CardCode& shown, CardCode wanted)
{
    if (shown == wanted)
        return;
    shown = wanted;
    if (wanted == kNoCard)
        picture->clear();
    else
        picture->setPixmap(loadCardImage(wanted));
}

QString dealerSlotName(int slot)
{
    return QStringLiteral("Карта дилера %1").arg(slot);
}

QString playerSlotName(int slot)
{
    return QStringLiteral("Карта игрока %1").arg(slot);
}

// A card slot tells a screen reader its place and the card it holds. Set only on a change,
// since every new name is announced.
void tellCard(QLabel* picture, const QString& place, CardCode card)
{
    const QString name = cardPlaceName(place, card);
    if (picture->accessibleName() != name)
        picture->setAccessibleName(name);
}

} // namespace

template <typename Handler> void TableWidget::forward(Handler handler)
{
    ++handlerDepth_;
    handler();
    sync();
    if (--handlerDepth_ == 0 && deleteDeferred_)
        QMetaObject::invokeMethod(
            qApp,
            [table = QPointer<TableWidget>(this)] {
                // A handler begun meanwhile queues the deletion again when it ends.
                if (table && table->handlerDepth_ == 0)
                    delete table.data();
            },
            Qt::QueuedConnection);
}

TableWidget::TableWidget(TableServices services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rules_(services),
      driver_(rules_), back_(cardBackPicture(services.programFolder))
{
    using namespace table_layout;
    setObjectName(QStringLiteral("Стол"));
    setWindowTitle(QStringLiteral("Остановись вовремя!!!"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/table.png")));
    setCursor(QCursor(QPixmap(QStringLiteral(":/icons/cursor.png")), 1, 1));
    // The geometry places the client area; the frame goes round it.
    setGeometry(twipsRect(kWindowLeft, kWindowTop, kClientWidth, kClientHeight));
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTableColour);
    setPalette(palette);
    setAutoFillBackground(true);

    createControls();

    rules_.setChangedCallback([this] {
        driver_.beforeHandingOn();
        sync();
    });
    // Events already queued come before the bust check, as they would before a timer's tick.
    driver_.deferBustCheck([this] {
        if (!bustTimer_->isActive())
            bustTimer_->start();
    });
    forward([this] { driver_.load(); });
}

void TableWidget::createControls()
{
    // Made from the bottom of the pile up: each control lies over those made before it.
    for (int i = 2; i <= kCardSlots; ++i) {
        dealerCards_[i] =
            makePicture(this, QStringLiteral("КартаДиллера%1").arg(i), dealerSlotName(i),
                        twipsRect(kDealerCardLefts[std::size_t(i - 1)], kDealerRowTop, kCardWidth,
                                  kCardHeight));
    }
    const auto makePlayerCard = [this](int i) {
        playerCards_[i] =
            makePicture(this, QStringLiteral("Карта_Игрока%1").arg(i), playerSlotName(i),
                        twipsRect(kPlayerCardLefts[std::size_t(i - 1)], kPlayerRowTop, kCardWidth,
                                  kCardHeight));
    };
    makePlayerCard(1);
    makePlayerCard(2);
    dealerCards_[1] =
        makePicture(this, QStringLiteral("КартаДиллера1"), dealerSlotName(1),
                    twipsRect(kDealerCardLefts[0], kDealerRowTop, kCardWidth, kCardHeight));
    for (int i = 3; i <= 6; ++i)
        makePlayerCard(i);
    betArea_ = new BetArea(this);
    betArea_->setGeometry(twipsRect(table_layout::kBetAreaLeft, table_layout::kBetAreaTop,
                                    table_layout::kBetAreaWidth, table_layout::kBetAreaHeight));
    // Space or Enter on the area is a press in its middle, as if the mouse had pressed there.
    connect(betArea_, &BetArea::clicked, this, [this] {
        using namespace table_layout;
        forward([this] {
            driver_.mouseDown(kBetAreaLeft + kBetAreaWidth / 2, kBetAreaTop + kBetAreaHeight / 2);
        });
    });
    nameLabel_ = makeTextLabel(this, QStringLiteral("Label1"), 8880, 2160, 480, 195, kYellow);
    nameLabel_->setAccessibleDescription(QStringLiteral("Имя игрока"));
    makePlayerCard(7);
    makePlayerCard(8);
    stakeLabel_ = makeTextLabel(this, QStringLiteral("Label3"), 4800, 2880, 720, 300, kYellow);
    stakeLabel_->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 12));
    stakeLabel_->setAccessibleDescription(QStringLiteral("Ставка"));
    cardBack_ =
        makePicture(this, QStringLiteral("Рубашка"), QStringLiteral("Закрытая карта дилера"),
                    twipsRect(kCardBackLeft, kCardBackTop, kCardBackWidth, kCardHeight));
    cardBack_->setPixmap(back_);
    cardBack_->hide();
    outcomeLabel_ =
        makeTextLabel(this, QStringLiteral("Label4"), 4995, 4800, 165, 555, kOutcomeColour);
    outcomeLabel_->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 24, false, false, true));
    outcomeLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    outcomeLabel_->setAccessibleDescription(QStringLiteral("Итог раздачи"));
    cutPromptLabel_ = makeTextLabel(this, QStringLiteral("Label5"), 120, 2160, 855, 255, kYellow);
    cutPromptLabel_->setText(QStringLiteral("СДВИНЬ"));
    cutPromptLabel_->setAccessibleDescription(
        QStringLiteral("Сдвиньте колоду, щёлкнув по её срезу"));
    cutPromptLabel_->hide();
    minimumStakeLabel_ =
        makeTextLabel(this, QStringLiteral("Label6"), 8280, 3120, 2865, 195, kLimitsColour);
    minimumStakeLabel_->setText(table_texts::kMinimumStakeCaption);
    maximumStakeLabel_ =
        makeTextLabel(this, QStringLiteral("Label7"), 8280, 3360, 2865, 195, kLimitsColour);
    maximumStakeLabel_->setText(table_texts::kMaximumStakeCaption);
    for (QLabel* limits : {minimumStakeLabel_, maximumStakeLabel_}) {
        QPalette palette = limits->palette();
        palette.setColor(QPalette::Window, kLimitsBackColour);
        limits->setPalette(palette);
        limits->setAutoFillBackground(true);
        fitToCaption(limits, CaptionFit::Advance);
    }
    moneyLabel_ = makeTextLabel(this, QStringLiteral("Label2"), 8880, 2520, 480, 195, kYellow);
    moneyLabel_->setAccessibleDescription(QStringLiteral("Деньги игрока"));
    for (QLabel* label : {nameLabel_, moneyLabel_, stakeLabel_, outcomeLabel_})
        fitToCaption(label, CaptionFit::Advance);

    createButtons();
    createStrips();

    bustTimer_ = new QTimer(this);
    bustTimer_->setObjectName(tableTimerName(TableTimer::Bust));
    // It runs only while there is a bust hand to settle.
    bustTimer_->setSingleShot(true);
    bustTimer_->setInterval(kBustTimerIntervalMs);
    connect(bustTimer_, &QTimer::timeout, this,
            [this] { forward([this] { driver_.tick(TableTimer::Bust); }); });
    typingTimer_ = new QTimer(this);
    typingTimer_->setObjectName(tableTimerName(TableTimer::Typing));
    typingTimer_->setInterval(kTypingTimerIntervalMs);
    connect(typingTimer_, &QTimer::timeout, this,
            [this] { forward([this] { driver_.tick(TableTimer::Typing); }); });

    // Key preview: the table sees every key typed in it before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TableWidget::createButtons()
{
    const ButtonLayout layouts[] = {
        {TableButton::Hit, 240, QStringLiteral("Hit"), QStringLiteral("Ещё одну карту."),
         QStringLiteral("Ещё карту")},
        {TableButton::Stay, 1680, QStringLiteral("Stay"), QStringLiteral("Хватит. Ходит дилер."),
         QStringLiteral("Хватит")},
        {TableButton::Double, 3120, QStringLiteral("Double"),
         QStringLiteral("Одну карту и ходит дилер"), QStringLiteral("Удвоить ставку")},
        {TableButton::Split, 4560, QStringLiteral("Split"), QStringLiteral("Разбиение на пару"),
         QStringLiteral("Разбить пару")},
        {TableButton::Surrender, 6000, QStringLiteral("Surrender"), QStringLiteral("Сдаться."),
         QStringLiteral("Сдаться")},
        {TableButton::Leave, 10440, QStringLiteral("Уйти."), QString(),
         QStringLiteral("Уйти из-за стола")},
    };
    for (const ButtonLayout& layout : layouts) {
        QPushButton* button =
            makeButton(this, tableButtonName(layout.button), layout.caption, layout.accessibleName,
                       twipsRect(layout.left, kButtonTop, kButtonWidth, kButtonHeight));
        button->setToolTip(layout.toolTip);
        // A button keeps its presses, right button included (see eventFilter for a disabled
        // one).
        button->setAttribute(Qt::WA_NoMousePropagation);
        button->setEnabled(false);
        const TableButton which = layout.button;
        connect(button, &QPushButton::clicked, this,
                [this, which] { forward([this, which] { driver_.clickButton(which); }); });
        buttons_[std::size_t(layout.button)] = button;
    }
    buttons_[std::size_t(TableButton::Surrender)]->setFont(
        layoutFont(QStringLiteral("Times New Roman"), 9.75));
    // The graphical style shows the hint's back colour. Made after the buttons, it goes after
    // them when the table is discarded.
    auto* graphicalStyle = new GraphicalButtonStyle;
    graphicalStyle->setParent(this);
    for (QPushButton* button : buttons_)
        button->setStyle(graphicalStyle);
}

void TableWidget::createStrips()
{
    using namespace table_layout;
    for (int i = 1; i <= kStripCount; ++i) {
        auto* strip = new CutStrip(this);
        strip->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        strip->setAccessibleName(QStringLiteral("Срез колоды %1").arg(i));
        const int top = nearestPixel(kStripAnchorTop + kStripHeight * i);
        const int bottom = nearestPixel(kStripAnchorTop + kStripHeight * (i + 1));
        strip->setGeometry(twipsToPixels(kStripLeft), top, twipsToPixels(kStripWidth),
                           bottom - top);
        strip->hide();
        connect(strip, &CutStrip::clicked, this,
                [this, i] { forward([this, i] { driver_.clickStrip(i); }); });
        cutStrips_[i] = strip;
    }
}

bool TableWidget::event(QEvent* event)
{
    // The screens discard the table from inside a handler (leaving it). When that handler runs
    // nested in one that waits, the waiting rules are still on the stack: the window goes once
    // every handler has returned. (Posting a new deferred delete would be dropped as a repeat.)
    if (event->type() == QEvent::DeferredDelete && handlerDepth_ > 0) {
        deleteDeferred_ = true;
        return true;
    }
    return QWidget::event(event);
}

// A key is delivered first to the focused control and then, while ignored, to its parents:
// only the first delivery counts.
bool TableWidget::isFirstReceiver(const QObject* watched) const
{
    const QWidget* focus = QApplication::focusWidget();
    if (watched == focus)
        return true;
    return watched == this && !(focus && isAncestorOf(focus));
}

CutStrip* TableWidget::stripAt(QPoint at) const
{
    for (CutStrip* strip : cutStrips_) {
        if (strip->isVisible() && strip->geometry().contains(at))
            return strip;
    }
    return nullptr;
}

// The strips lie over every other control. Every press on one stays with it, so none reaches
// the table beneath, and its left button's release is its click, even when the mouse slipped
// off the strip meanwhile; the second press of a double click makes no second click.
bool TableWidget::takeStripPress(const QWidget* receiver, QMouseEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (!pressedStrip_ || event->button() != Qt::LeftButton)
            return false;
        std::exchange(pressedStrip_, nullptr)->press();
        return true;
    }
    CutStrip* strip = stripAt(receiver->mapTo(this, pixelAt(event->position())));
    if (!strip)
        return false;
    const bool firstPress = event->type() == QEvent::MouseButtonPress;
    pressedStrip_ = firstPress && event->button() == Qt::LeftButton ? strip : nullptr;
    return true;
}

bool TableWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (takeStripPress(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    // A press on a disabled control goes to the table beneath it, disabled buttons included
    // (which Qt would otherwise swallow).
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* button = qobject_cast<const QPushButton*>(watched);
        if (button && !button->isEnabled()) {
            mouseDown(button->mapTo(this, pixelAt(static_cast<QMouseEvent*>(event)->position())));
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && isFirstReceiver(watched)) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty()) {
            const QChar character = text.front();
            forward([this, character] { driver_.keyPress(character); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The table is left only through "Уйти.", which saves the player.
void TableWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    mouseDown(pixelAt(event->position()));
    event->accept();
}

void TableWidget::mouseDown(QPoint at)
{
    forward([this, at] { driver_.mouseDown(pixelsToTwips(at.x()), pixelsToTwips(at.y())); });
}

// The second press of a double click is no mouse-down of its own.
void TableWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// The Tab order of the table, which its layout leaves open: the six buttons, the betting area,
// then the strips while they show. Only a Tab or Shift+Tab leads into the area and the strips
// (their own focus policy keeps Qt's chain, a click and a window's activation out of them). Qt
// also calls this to move the focus on when the focused control is disabled or hidden; that move
// keeps to the buttons, as it always has, so that a space a mouse player types between hands
// never lands in the betting area or on a strip. A strip that goes as the deck is cut hands its
// focus to the betting area.
bool TableWidget::focusNextPrevChild(bool next)
{
    QWidget* from = QApplication::focusWidget();
    const bool byTab = !from || (from->isEnabled() && from->isVisible());
    if (!byTab && qobject_cast<CutStrip*>(from)) {
        betArea_->setFocus(Qt::TabFocusReason);
        return true;
    }
    std::vector<QWidget*> order(buttons_.begin(), buttons_.end());
    const std::size_t buttonCount = order.size();
    order.push_back(betArea_);
    order.insert(order.end(), cutStrips_.begin(), cutStrips_.end());
    const auto found = std::find(order.begin(), order.end(), from);
    const std::size_t count = order.size();
    // From a control outside the order, Tab starts at its beginning and Shift+Tab at its end.
    std::size_t at =
        found != order.end() ? std::size_t(found - order.begin()) : (next ? count - 1 : 0);
    for (std::size_t step = 1; step <= count; ++step) {
        at = next ? (at + 1) % count : (at + count - 1) % count;
        QWidget* candidate = order[at];
        if (candidate->isEnabled() && candidate->isVisible() && (byTab || at < buttonCount)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TableWidget::sync()
{
    const TableControls& controls = rules_.controls();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QPushButton* button = buttons_[i];
        const ButtonControl& wanted = controls.buttons[i];
        if (button->isEnabled() != wanted.enabled)
            button->setEnabled(wanted.enabled);
        if (shownRed_[i] != wanted.red) {
            shownRed_[i] = wanted.red;
            showBackColour(button, wanted.red);
        }
    }
    setCaption(nameLabel_, controls.nameLabel, CaptionFit::Advance);
    setCaption(moneyLabel_, rules_.moneyCaption(), CaptionFit::Advance);
    setCaption(stakeLabel_, rules_.stakeCaption(), CaptionFit::Advance);
    setCaption(outcomeLabel_, controls.outcomeLabel, CaptionFit::Advance);
    for (int i = 1; i <= kCardSlots; ++i) {
        showCard(dealerCards_[i], shownDealerCards_[i], controls.dealerSlots[i]);
        showCard(playerCards_[i], shownPlayerCards_[i], controls.playerSlots[i]);
        tellCard(playerCards_[i], playerSlotName(i), controls.playerSlots[i]);
        // The covered card tells nothing of its face until it is turned over.
        const bool covered = i == kHoleSlot && controls.holeCovered;
        tellCard(dealerCards_[i], dealerSlotName(i), covered ? kNoCard : controls.dealerSlots[i]);
    }
    setShown(cardBack_, controls.holeCovered);
    // Under the back the hole card is hidden too, so a screen reader passes over it and meets
    // only the back, "Закрытая карта дилера". The back covers it whole: nothing changes to see.
    setShown(dealerCards_[kHoleSlot], !controls.holeCovered);
    setShown(cutPromptLabel_, controls.stripsVisible);
    for (CutStrip* strip : cutStrips_)
        setShown(strip, controls.stripsVisible);

    if (controls.typingTimerEnabled != typingTimerRunning_) {
        typingTimerRunning_ = controls.typingTimerEnabled;
        if (typingTimerRunning_)
            typingTimer_->start();
        else
            typingTimer_->stop();
    }
}
