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
#include "ui/reader_announcer.h"
#include "ui/reader_summary.h"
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
#include <QToolTip>
#include <QtMath>
#include <algorithm>
#include <map>
#include <utility>

using table_window_layout::ControlKind;
using table_window_layout::ControlPlace;
using table_window_layout::TableLabel;

namespace {

const QColor kTableColour(0xFF, 0x00, 0x00);
// The back colour of a button the strategy hint advises.
const QColor kHintColour(0xFF, 0x00, 0x00);

// The dealer's second card, which the card back covers.
constexpr int kHoleSlot = 2;

// The key that takes the player to the summary: no letter of the hidden words, and no key that
// moves the focus or presses a control.
constexpr Qt::Key kSummaryKey = Qt::Key_F2;

// Strips stand 25 twips apart, a pixel and two thirds: rounding each edge to the nearest pixel
// stacks them without gaps.
constexpr int nearestPixel(int twips)
{
    return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

QRect pixelsOf(const ControlPlace& place)
{
    return twipsRect(place.twips.x(), place.twips.y(), place.twips.width(), place.twips.height());
}

QLabel* makeLabel(QWidget* parent, const ControlPlace& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(place.name);
    // Labels and pictures keep their presses: none reaches the table's mouse-down.
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setGeometry(pixelsOf(place));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* makePicture(QWidget* parent, const ControlPlace& place, const QString& accessibleName)
{
    QLabel* picture = makeLabel(parent, place);
    picture->setAccessibleName(accessibleName);
    picture->setScaledContents(true);
    if (place.hidden)
        picture->hide();
    return picture;
}

QFont fontOf(const ControlPlace& place)
{
    return layoutFont(place.fontFace, place.fontPoints, false, false, place.underlined);
}

QLabel* makeTextLabel(QWidget* parent, const ControlPlace& place)
{
    QLabel* label = makeLabel(parent, place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, place.textColour);
    if (place.backColour.isValid()) {
        palette.setColor(QPalette::Window, place.backColour);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    if (!place.fontFace.isEmpty())
        label->setFont(fontOf(place));
    if (place.centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (!place.caption.isEmpty())
        label->setText(place.caption);
    if (!place.accessibleDescription.isEmpty())
        label->setAccessibleDescription(place.accessibleDescription);
    if (place.fitted)
        fitToCaption(label, CaptionFit::Advance);
    if (place.hidden)
        label->hide();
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

// A card slot tells a screen reader its place and the card it holds; an empty one has no name,
// and a screen reader passes over it. Set only on a change.
void tellCard(QLabel* picture, const QString& place, CardCode card)
{
    const QString name = card == kNoCard ? QString() : cardPlaceName(place, card);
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
    // A normal window, so that the game keeps its entry in the task bar while the table shows;
    // its frame has a title bar alone, no minimise, maximise or close button.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      shared_(services.shared), rules_(services), driver_(rules_),
      back_(cardBackPicture(services.programFolder))
{
    using table_layout::kClientHeight;
    using table_layout::kClientWidth;
    using table_window_layout::kWindowLeft;
    using table_window_layout::kWindowTop;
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

    rules_.setChangedCallback([this] { sync(handingOnMoment(rules_)); });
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
    std::map<int, QWidget*> tabOrder;
    for (const ControlPlace& place : table_window_layout::controlPlaces()) {
        switch (place.kind) {
        case ControlKind::Summary:
            createSummary(place);
            break;
        case ControlKind::DealerCard:
            dealerCards_[place.slot] = makePicture(this, place, dealerSlotName(place.slot));
            break;
        case ControlKind::PlayerCard:
            playerCards_[place.slot] = makePicture(this, place, playerSlotName(place.slot));
            break;
        case ControlKind::CardBack:
            cardBack_ = makePicture(this, place, place.accessibleName);
            break;
        case ControlKind::BetArea:
            createBetArea(place);
            break;
        case ControlKind::Label:
            labels_[std::size_t(place.label)] = makeTextLabel(this, place);
            break;
        case ControlKind::Button:
            createButton(place);
            break;
        case ControlKind::Strip:
            createStrip(place);
            break;
        }
        if (place.tabOrder > 0)
            tabOrder[place.tabOrder] = findChild<QWidget*>(place.name, Qt::FindDirectChildrenOnly);
    }
    for (const auto& [order, control] : tabOrder)
        tabOrder_.push_back(control);
    // The graphical style shows the hint's back colour. Made after the buttons, it goes after
    // them when the table is discarded.
    auto* graphicalStyle = new GraphicalButtonStyle;
    graphicalStyle->setParent(this);
    for (QPushButton* button : buttons_)
        button->setStyle(graphicalStyle);
    announcer_ = new ReaderAnnouncer(this);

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

void TableWidget::createSummary(const ControlPlace& place)
{
    summary_ = new ReaderSummary(this);
    summary_->setObjectName(place.name);
    summary_->setAccessibleName(place.accessibleName);
    summary_->setGeometry(pixelsOf(place));
}

void TableWidget::createBetArea(const ControlPlace& place)
{
    betArea_ = new BetArea(this);
    betArea_->setObjectName(place.name);
    betArea_->setAccessibleName(place.accessibleName);
    betArea_->setAccessibleDescription(place.accessibleDescription);
    betArea_->setGeometry(pixelsOf(place));
    // Space or Enter on the area is a press in its middle, as if the mouse had pressed there.
    const QPoint middle(place.twips.x() + place.twips.width() / 2,
                        place.twips.y() + place.twips.height() / 2);
    connect(betArea_, &BetArea::clicked, this, [this, middle] {
        forward([this, middle] { driver_.mouseDown(middle.x(), middle.y()); });
    });
}

void TableWidget::createButton(const ControlPlace& place)
{
    QPushButton* button =
        makeButton(this, place.name, place.caption, place.accessibleName, pixelsOf(place));
    if (!place.fontFace.isEmpty())
        button->setFont(fontOf(place));
    // Shown by eventFilter: a tooltip set on the button would also be its description, which a
    // screen reader says after the name that already tells the same.
    toolTips_[std::size_t(place.button)] = place.toolTip;
    // A button keeps its presses, right button included (see eventFilter for a disabled one).
    button->setAttribute(Qt::WA_NoMousePropagation);
    button->setEnabled(false);
    const TableButton which = place.button;
    connect(button, &QPushButton::clicked, this,
            [this, which] { forward([this, which] { driver_.clickButton(which); }); });
    buttons_[std::size_t(which)] = button;
}

void TableWidget::createStrip(const ControlPlace& place)
{
    auto* strip = new CutStrip(this);
    strip->setObjectName(place.name);
    strip->setAccessibleName(place.accessibleName);
    const int top = nearestPixel(place.twips.y());
    const int bottom = nearestPixel(place.twips.y() + place.twips.height());
    strip->setGeometry(twipsToPixels(place.twips.x()), top, twipsToPixels(place.twips.width()),
                       bottom - top);
    strip->hide();
    const int i = place.slot;
    connect(strip, &CutStrip::clicked, this,
            [this, i] { forward([this, i] { driver_.clickStrip(i); }); });
    cutStrips_[i] = strip;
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
    // The focus that comes back to the summary tells what it holds.
    if (event->type() == QEvent::WindowActivate)
        unheard_.clear();
    return QWidget::event(event);
}

// A key is delivered first to the focused control and then, while ignored, to its parents:
// only the first delivery counts.
bool TableWidget::isFirstReceiver(const QObject* watched, const QEvent* key)
{
    // A key its control ignores passes on to the table, once a dialog it opened may have taken
    // the focus: the focus no longer shows that the table has seen the key.
    if (watched == this && std::exchange(keyPassingOn_, nullptr) == key)
        return false;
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
    // Any other event, such as the key's release, ends the key's way up.
    if (event != keyPassingOn_)
        keyPassingOn_ = nullptr;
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
    if (event->type() == QEvent::ToolTip) {
        const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
        if (found != buttons_.end()) {
            const QString& tip = toolTips_[std::size_t(found - buttons_.begin())];
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, *found);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && isFirstReceiver(watched, event)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The summary, from anywhere at the table: the table as it stands.
        if (key->key() == kSummaryKey) {
            narrator_.tellSummary(scene());
            moveFocus();
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty()) {
            const QChar character = text.front();
            forward([this, character] { driver_.keyPress(character); });
            if (watched != this)
                keyPassingOn_ = event;
        }
        // Enter presses the focused button as Space does, once the table has seen the key.
        auto* button = qobject_cast<QPushButton*>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && button &&
            std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end() &&
            button->isEnabled() && button->hasFocus()) {
            button->click();
            return true;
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

// The Tab order of the table, from its layout: the summary, the strips while they show, the
// betting area between hands, the buttons that are on. Only a Tab or Shift+Tab leads into the
// area and the strips (their own focus policy keeps Qt's chain, a click and a window's
// activation out of them). Qt also calls this to move the focus on when the focused control is
// turned off or hidden: that focus goes to the summary, where Space and Enter press nothing.
bool TableWidget::focusNextPrevChild(bool next)
{
    QWidget* from = QApplication::focusWidget();
    const bool byTab = !from || (from->isEnabled() && from->isVisible());
    if (!byTab) {
        summary_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    const std::size_t count = tabOrder_.size();
    // From a control outside the order, Tab starts at its beginning and Shift+Tab at its end.
    std::size_t at =
        found != tabOrder_.end() ? std::size_t(found - tabOrder_.begin()) : (next ? count - 1 : 0);
    for (std::size_t step = 1; step <= count; ++step) {
        at = next ? (at + 1) % count : (at + count - 1) % count;
        QWidget* candidate = tabOrder_[at];
        if (candidate->isEnabled() && candidate->isVisible()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// The sentence comes with the focus, which a screen reader follows wherever it was: where the
// focus already rests on the summary, the announcer tells it. A window that is not active (not
// yet shown, or behind a dialog) tells nothing: what it is given meanwhile is told together, as
// the focus comes back to the summary with the window's activation.
void TableWidget::moveFocus()
{
    const ReaderControls& reader = narrator_.controls();
    if (reader.focusMoves == focusMoves_)
        return;
    focusMoves_ = reader.focusMoves;
    const QString sentence =
        unheard_.isEmpty() ? reader.sentence : unheard_ + QLatin1Char(' ') + reader.sentence;
    summary_->hold(sentence);
    if (!isActiveWindow()) {
        unheard_ = sentence;
        summary_->setFocus(Qt::OtherFocusReason);
        return;
    }
    unheard_.clear();
    if (focusWidget() != summary_)
        summary_->setFocus(Qt::OtherFocusReason);
    else
        announcer_->announce(sentence);
}

TableScene TableWidget::scene() const
{
    return sceneOf(rules_, shared_.hintEnabled);
}

void TableWidget::showCardBack(bool covered)
{
    if (cardBackShown_ == covered)
        return;
    cardBackShown_ = covered;
    // The back stays in its place, over the covered card, so that a screen reader keeps it; it
    // changes its picture and its name. Bare, it lets presses through to the card beneath.
    if (covered)
        cardBack_->setPixmap(back_);
    else
        cardBack_->clear();
    cardBack_->setAccessibleName(covered ? QStringLiteral("Закрытая карта дилера") : QString());
    cardBack_->setAttribute(Qt::WA_TransparentForMouseEvents, !covered);
}

void TableWidget::sync(TableNarrator::Moment moment)
{
    const TableControls& controls = rules_.controls();
    if (moment != TableNarrator::Moment::EventEnds || !eventGoesOn(rules_))
        narrator_.tell(scene(), moment);
    // Before any control goes off, so that its focus goes nowhere else on the way.
    moveFocus();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (controls.buttons[i].enabled != buttons_[i]->isEnabled())
            buttons_[i]->setEnabled(controls.buttons[i].enabled);
    }
    betArea_->setEnabled(rules_.phase() == HandPhase::BetweenHands);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QPushButton* button = buttons_[i];
        const ButtonControl& wanted = controls.buttons[i];
        if (shownRed_[i] != wanted.red) {
            shownRed_[i] = wanted.red;
            showBackColour(button, wanted.red);
        }
    }
    setCaption(label(TableLabel::Name), controls.nameLabel, CaptionFit::Advance);
    setCaption(label(TableLabel::Money), rules_.moneyCaption(), CaptionFit::Advance);
    setCaption(label(TableLabel::Stake), rules_.stakeCaption(), CaptionFit::Advance);
    setCaption(label(TableLabel::Outcome), controls.outcomeLabel, CaptionFit::Advance);
    for (int i = 1; i <= kCardSlots; ++i) {
        showCard(playerCards_[i], shownPlayerCards_[i], controls.playerSlots[i]);
        tellCard(playerCards_[i], playerSlotName(i), controls.playerSlots[i]);
        // The covered card's place stays empty under the back, which covers it whole, so that
        // nothing tells its face until it is turned over.
        const bool covered = i == kHoleSlot && controls.holeCovered;
        const CardCode shown = covered ? kNoCard : controls.dealerSlots[i];
        showCard(dealerCards_[i], shownDealerCards_[i], shown);
        tellCard(dealerCards_[i], dealerSlotName(i), shown);
    }
    showCardBack(controls.holeCovered);
    setShown(label(TableLabel::CutPrompt), controls.stripsVisible);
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
