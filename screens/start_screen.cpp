/*
 * Shows the start screen's record on Qt widgets and passes the player's events to the rules.
 * Control runs in a loop: a widget signal calls a handler of rules_, the handler updates the
 * record, and the callback set in the constructor runs Mirror(), which copies the record back to
 * the widgets. Mirroring compares before it writes and blocks the list's signals, so a redraw is
 * not taken for a choice by the player. The widgets must exist before the callback is set, because
 * Mirror() uses them unchecked.
 */
#include "start_screen.h"

#include "ui/control_factory.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// All layout numbers here are in twips and pass through the twips helpers before they reach a
// widget.
constexpr int kClientWidth = 7920;
constexpr int kClientHeight = 6000;
constexpr int kTimer1IntervalMs = 150;

// The gallery: 4 rows of 13 cards.
constexpr int kGalleryColumns = 13;
constexpr int kGalleryLeft = 120;
constexpr int kGalleryTop = 120;
// The steps exceed the card size, which leaves gaps of 600 - 495 = 105 twips between columns and
// 1080 - 735 = 345 between rows.
constexpr int kGalleryColumnStep = 600;
constexpr int kGalleryRowStep = 1080;
constexpr int kGalleryCardWidth = 495;
constexpr int kGalleryCardHeight = 735;

// Backs and faces are both scaled to this one size, so turning a card does not change the size of
// its picture.
QSize GalleryCardSize()
{
    return {TwipsToPixels(kGalleryCardWidth), TwipsToPixels(kGalleryCardHeight)};
}

void SetCaption(QLabel* label, const QString& caption)
{
    // Mirror() runs after every change, so an unchanged caption skips the new text and the
    // resizing.
    if (label->text() == caption)
        return;
    label->setText(caption);
    // No layout manages these labels; without this a longer caption would be cut off at the old
    // size.
    label->adjustSize();
}

// Keys that type into the box; Tab only moves the focus on.
bool TypesIntoBox(const QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Keys such as the arrows carry no text and drop out by the first test. Tab does carry a
        // character, so it has to be excluded by its key code.
        return !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
    }
    // An input method sends events while a word is still being composed; only committed text
    // counts as typing.
    if (event->type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
    return false;
}

} // namespace

// The services are copied into rules_, not moved, because back_ still reads programFolder from the
// parameter afterwards. The back is ready before the body runs, as CreateControls() puts it on
// every gallery image.
StartScreen::StartScreen(StartServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rules_(services),
      back_(ScaledToFill(CardBackPicture(services.programFolder), GalleryCardSize()))
{
    setWindowTitle(QStringLiteral("Карточная игра \"Mirtavo\""));
    setWindowIcon(QIcon(QStringLiteral(":/icons/start.png")));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    CreateControls();

    // Set after the controls exist and before load(), so the state that load() prepares reaches
    // the widgets.
    rules_.setChangedCallback([this] { Mirror(); });
    rules_.load();
}

void StartScreen::CreateControls()
{
    cmdStart_ = MakeButton(this, QStringLiteral("cmdStart"), QStringLiteral("Начать"),
                           QStringLiteral("Начать игру"), TwipsRect(240, 4320, 2415, 615),
                           LayoutFont(QStringLiteral("Palatino Linotype"), 21.75, false, true));
    cmdHowToPlay_ = MakeButton(this, QStringLiteral("cmdHow_to_play"), QStringLiteral("Правила"),
                               QStringLiteral("Правила игры"), TwipsRect(3000, 4320, 2295, 615),
                               LayoutFont(QStringLiteral("Times New Roman"), 14.25, true));
    cmdExit_ = MakeButton(this, QStringLiteral("cmdExit"), QStringLiteral("Выход"),
                          QStringLiteral("Выход из игры"), TwipsRect(240, 4920, 2415, 615),
                          LayoutFont(QStringLiteral("MS Sans Serif"), 13.5));
    cmdSettings_ = MakeButton(this, QStringLiteral("cmdНастройки"), QStringLiteral("Настройки"),
                              QStringLiteral("Настройки игры"), TwipsRect(3000, 4920, 2295, 615),
                              LayoutFont(QStringLiteral("System"), 9.75, true, true));

    txtNewName_ = new QLineEdit(this);
    txtNewName_->setObjectName(QStringLiteral("txtNewName"));
    txtNewName_->setAccessibleName(QStringLiteral("Имя игрока"));
    txtNewName_->setGeometry(TwipsRect(5520, 4200, 2175, 375));
    // The filter sees the box's events before the box does, which lets the rules hear of a key
    // before the text changes.
    txtNewName_->installEventFilter(this);

    FileGamer_ = new QListWidget(this);
    FileGamer_->setObjectName(QStringLiteral("FileGamer"));
    FileGamer_->setAccessibleName(QStringLiteral("Сохранённые игроки"));
    FileGamer_->setGeometry(TwipsRect(5520, 4560, 2175, 1065));
    FileGamer_->setSelectionMode(QAbstractItemView::SingleSelection);

    MakeAutoLabel(this, QStringLiteral("Label2"), QStringLiteral("Информация об игроке"), 120,
                  5640);
    Label1_ = MakeAutoLabel(this, QStringLiteral("Label1"), QString(), 2040, 5640);
    Label1_->setAccessibleDescription(QStringLiteral("Состояние игрока"));
    Label3_ = MakeAutoLabel(this, QStringLiteral("Label3"), QString(), 3600, 5640);
    Label3_->setAccessibleDescription(QStringLiteral("Выигранные и проигранные партии"));

    for (int i = 0; i < kCardCount; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        image->setAccessibleName(QStringLiteral("Карта %1 галереи").arg(i + 1));
        image->setAttribute(Qt::WA_NoMousePropagation);
        image->setScaledContents(true);
        // Cards fill the grid row by row. For i = 17 the column is 17 % 13 = 4 and the row 17 / 13
        // = 1, so the left is 120 + 600 * 4 = 2520 and the top 120 + 1080 * 1 = 1200 twips.
        image->setGeometry(TwipsRect(kGalleryLeft + kGalleryColumnStep * (i % kGalleryColumns),
                                     kGalleryTop + kGalleryRowStep * (i / kGalleryColumns),
                                     kGalleryCardWidth, kGalleryCardHeight));
        image->setPixmap(back_);
        gallery_[std::size_t(i)] = image;
    }
    // Matches the backs just placed on the labels, so the first Mirror() loads pictures only for
    // cards that already show a face.
    shownGallery_.fill(kNoCard);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here; Mirror() starts and stops the timer as the record asks.
    Timer1_->setInterval(kTimer1IntervalMs);

    setTabOrder(cmdStart_, cmdHowToPlay_);
    setTabOrder(cmdHowToPlay_, cmdExit_);
    setTabOrder(cmdExit_, cmdSettings_);
    setTabOrder(cmdSettings_, txtNewName_);
    setTabOrder(txtNewName_, FileGamer_);

    connect(cmdStart_, &QPushButton::clicked, this, [this] { rules_.clickStart(); });
    connect(cmdHowToPlay_, &QPushButton::clicked, this, [this] { rules_.clickHowToPlay(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { rules_.clickExit(); });
    connect(cmdSettings_, &QPushButton::clicked, this, [this] { rules_.clickSettings(); });
    // Start follows the text as it changes; no polling needed.
    connect(txtNewName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { rules_.editName(text); });
    connect(FileGamer_, &QListWidget::itemSelectionChanged, this, &StartScreen::SelectionChanged);
    connect(FileGamer_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { rules_.doubleClickEntry(FileGamer_->row(item)); });
    connect(Timer1_, &QTimer::timeout, this, [this] { rules_.tickTimer1(); });
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The rules are told, but the event is not consumed: the base class result lets the key go on
    // to the box.
    if (watched == txtNewName_ && TypesIntoBox(event))
        rules_.keyPressInName();
    return QWidget::eventFilter(watched, event);
}

// The window manager's close is the exit button.
void StartScreen::closeEvent(QCloseEvent* event)
{
    // Accepting lets the window close; ignoring keeps it open when the player decides to stay.
    if (rules_.clickExit())
        event->accept();
    else
        event->ignore();
}

void StartScreen::SelectionChanged()
{
    const QList<QListWidgetItem*> selected = FileGamer_->selectedItems();
    if (selected.isEmpty()) {
        // The list never drops its entry by itself (a Ctrl+click); only typing a name does.
        MirrorSelection();
        return;
    }
    const int row = FileGamer_->row(selected.first());
    // A row the record already holds is not reported again, so the rules do not open the same
    // player twice.
    if (row != rules_.controls().FileGamerIndex)
        rules_.selectEntry(row);
}

void StartScreen::Mirror()
{
    const StartScreenRules::Controls& controls = rules_.controls();
    // setText() moves the cursor to the end, so equal text is left alone; otherwise typing in the
    // middle of a name would throw the cursor forward after each key. It does not emit textEdited,
    // so it never comes back as an edit.
    if (txtNewName_->text() != controls.txtNewName)
        txtNewName_->setText(controls.txtNewName);
    if (shownEntries_ != controls.FileGamer) {
        // Clearing a list with a selected entry changes its selection; unblocked, that would call
        // SelectionChanged() halfway through the refill.
        const QSignalBlocker blocker(FileGamer_);
        FileGamer_->clear();
        FileGamer_->addItems(controls.FileGamer);
        shownEntries_ = controls.FileGamer;
    }
    // Must follow the refill, which drops the selection and may change what each row holds.
    MirrorSelection();
    SetCaption(Label1_, controls.Label1);
    SetCaption(Label3_, controls.Label3);
    cmdStart_->setEnabled(controls.cmdStartEnabled);
    for (std::size_t i = 0; i < gallery_.size(); ++i) {
        const CardCode code = controls.Gallery[i];
        // Comparing codes avoids loading and scaling a whole deck of pictures each time one card
        // turns.
        if (shownGallery_[i] == code)
            continue;
        gallery_[i]->setPixmap(
            code == kNoCard ? back_ : ScaledToFill(LoadCardImage(code), GalleryCardSize()));
        shownGallery_[i] = code;
    }
    // start() on a running QTimer begins its interval anew. Starting only an idle one keeps the
    // gallery's pace steady when other events cause a redraw between ticks.
    if (!controls.Timer1Enabled)
        Timer1_->stop();
    else if (!Timer1_->isActive())
        Timer1_->start();
}

void StartScreen::MirrorSelection()
{
    const int index = rules_.controls().FileGamerIndex;
    // The selection is set from the record here, so its signal must not return to the rules as a
    // click.
    const QSignalBlocker blocker(FileGamer_);
    if (index < 0) {
        FileGamer_->clearSelection();
        return;
    }
    // The index has to be a row of the list as last filled, which is why Mirror() refills the
    // entries before calling this.
    QListWidgetItem* item = FileGamer_->item(index);
    if (!item->isSelected())
        FileGamer_->setCurrentItem(item);
}
