/*
 * Builds the start window: a card gallery, four buttons, a name box and the list of saved players,
 * all driven by a rules object. Input goes to the rules, and their change callback runs mirror(),
 * which brings the widgets up to the rules' record and skips list entries and card images that
 * already match. Because widgets can signal when code changes them, the mirroring blocks or avoids
 * those signals so that it does not return as player input. The event filter handles what plain
 * signals cannot: typing in the name box, and focus and arrow keys in the list.
 */
#include "start_screen.h"

#include "core/card.h"
#include "core/player_file.h"
#include "enter_presses_button.h"
#include "ui/control_factory.h"
#include "ui/fonts.h"
#include "ui/label_caption.h"
#include "ui/pictures.h"
#include "ui/reader_announcer.h"
#include "ui/twips.h"

#include <QAccessible>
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

constexpr int kClientWidth = 7920;
constexpr int kClientHeight = 6000;
constexpr int kGalleryIntervalMs = 150;

// The gallery: 4 rows of 13 cards.
constexpr int kGalleryColumns = 13;
// Positions and sizes are in twips. The last column starts at 120 + 12 * 600 = 7320 and ends at
// 7815, inside the client width of 7920; the fourth row ends at 120 + 3 * 1080 + 735 = 4095, above
// the name box at 4200. Changing a step or a card size means checking both sums.
constexpr int kGalleryLeft = 120;
constexpr int kGalleryTop = 120;
constexpr int kGalleryColumnStep = 600;
constexpr int kGalleryRowStep = 1080;
constexpr int kGalleryCardWidth = 495;
constexpr int kGalleryCardHeight = 735;

// The back and the faces are both scaled to this size, so turning a card does not change its
// scale.
QSize galleryCardSize()
{
    return {twipsToPixels(kGalleryCardWidth), twipsToPixels(kGalleryCardHeight)};
}

// What a screen reader hears for a gallery image: its place, then the card once it is face up.
QString galleryCardName(int index, CardCode card)
{
    return cardPlaceName(QStringLiteral("Карта %1 галереи").arg(index + 1), card);
}

// Keys that type into the box; Tab only moves the focus on.
bool typesIntoBox(const QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Arrows and lone modifier keys carry no text and are ruled out by that. Tab does carry
        // text, so it has to be excluded by its key.
        return !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
    }
    // Only committed text counts; a composition still in progress does not.
    if (event->type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
    return false;
}

} // namespace

// The services are copied into the rules, not moved, because the card back, initialised after the
// rules, still reads the program folder from them.
StartScreen::StartScreen(StartServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rules_(services),
      cardBack_(scaledToFill(cardBackPicture(services.programFolder), galleryCardSize()))
{
    setWindowTitle(QStringLiteral("Карточная игра \"Mirtavo\""));
    setWindowIcon(QIcon(QStringLiteral(":/icons/start.png")));
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    createControls();
    pressFocusedButtonOnEnter(*this);

    // The controls exist by now, so the callback can fill them as soon as load() reports a change.
    rules_.setChangedCallback([this] { mirror(); });
    rules_.load();
}

void StartScreen::createControls()
{
    startButton_ = makeButton(this, QStringLiteral("cmdStart"), QStringLiteral("Начать"),
                              QStringLiteral("Начать игру"), twipsRect(240, 4320, 2415, 615),
                              layoutFont(QStringLiteral("Palatino Linotype"), 21.75, false, true));
    howToPlayButton_ = makeButton(this, QStringLiteral("cmdHow_to_play"), QStringLiteral("Правила"),
                                  QStringLiteral("Правила игры"), twipsRect(3000, 4320, 2295, 615),
                                  layoutFont(QStringLiteral("Times New Roman"), 14.25, true));
    exitButton_ = makeButton(this, QStringLiteral("cmdExit"), QStringLiteral("Выход"),
                             QStringLiteral("Выход из игры"), twipsRect(240, 4920, 2415, 615),
                             layoutFont(QStringLiteral("MS Sans Serif"), 13.5));
    settingsButton_ = makeButton(this, QStringLiteral("cmdНастройки"), QStringLiteral("Настройки"),
                                 QStringLiteral("Настройки игры"), twipsRect(3000, 4920, 2295, 615),
                                 layoutFont(QStringLiteral("System"), 9.75, true, true));

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("txtNewName"));
    nameEdit_->setAccessibleName(QStringLiteral("Имя игрока"));
    nameEdit_->setGeometry(twipsRect(5520, 4200, 2175, 375));
    nameEdit_->installEventFilter(this);

    playerList_ = new QListWidget(this);
    playerList_->setObjectName(QStringLiteral("FileGamer"));
    playerList_->setAccessibleName(QStringLiteral("Сохранённые игроки"));
    playerList_->setGeometry(twipsRect(5520, 4560, 2175, 1065));
    playerList_->setSelectionMode(QAbstractItemView::SingleSelection);
    playerList_->installEventFilter(this);

    makeAutoLabel(this, QStringLiteral("Label2"), QStringLiteral("Информация об игроке"), 120,
                  5640);
    moneyLabel_ = makeAutoLabel(this, QStringLiteral("Label1"), QString(), 2040, 5640);
    moneyLabel_->setAccessibleDescription(QStringLiteral("Состояние игрока"));
    statsLabel_ = makeAutoLabel(this, QStringLiteral("Label3"), QString(), 3600, 5640);
    statsLabel_->setAccessibleDescription(QStringLiteral("Выигранные и проигранные партии"));

    for (int i = 0; i < kCardCount; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        image->setAccessibleName(galleryCardName(i, kNoCard));
        image->setAttribute(Qt::WA_NoMousePropagation);
        image->setScaledContents(true);
        // The index runs along the rows: card 14 is in column 14 % 13 = 1 and row 14 / 13 = 1, so
        // it stands at 720, 1200 twips.
        image->setGeometry(twipsRect(kGalleryLeft + kGalleryColumnStep * (i % kGalleryColumns),
                                     kGalleryTop + kGalleryRowStep * (i / kGalleryColumns),
                                     kGalleryCardWidth, kGalleryCardHeight));
        image->setPixmap(cardBack_);
        gallery_[std::size_t(i)] = image;
    }
    // Records the backs just put up, so the first mirror() loads images only for cards that are
    // face up.
    shownGallery_.fill(kNoCard);

    announcer_ = new ReaderAnnouncer(this);

    galleryTimer_ = new QTimer(this);
    galleryTimer_->setObjectName(QStringLiteral("Timer1"));
    // The timer is only prepared here; mirror() starts and stops it as the rules' record asks.
    galleryTimer_->setInterval(kGalleryIntervalMs);

    setTabOrder(startButton_, howToPlayButton_);
    setTabOrder(howToPlayButton_, exitButton_);
    setTabOrder(exitButton_, settingsButton_);
    setTabOrder(settingsButton_, nameEdit_);
    setTabOrder(nameEdit_, playerList_);

    connect(startButton_, &QPushButton::clicked, this, [this] { rules_.clickStart(); });
    connect(howToPlayButton_, &QPushButton::clicked, this, [this] { rules_.clickHowToPlay(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { rules_.clickExit(); });
    connect(settingsButton_, &QPushButton::clicked, this, [this] { rules_.clickSettings(); });
    // Start follows the text as it changes; no polling needed.
    connect(nameEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { rules_.editName(text); });
    connect(playerList_, &QListWidget::itemSelectionChanged, this, &StartScreen::selectionChanged);
    connect(playerList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { rules_.doubleClickEntry(playerList_->row(item)); });
    connect(galleryTimer_, &QTimer::timeout, this, [this] { rules_.tickGalleryTimer(); });
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the box handles the event, so the rules hear of the key before the
    // text changes. The event then goes on to the box as usual.
    if (watched == nameEdit_ && typesIntoBox(event))
        rules_.keyPressInName();
    if (watched == playerList_ && event->type() == QEvent::FocusIn) {
        // The list makes its first entry current as it takes the focus, and only then tells a
        // screen reader the list itself: the entry is told after.
        QMetaObject::invokeMethod(this, &StartScreen::tellCurrentEntry, Qt::QueuedConnection);
    }
    // Taking the key here keeps the list from also moving to the next entry.
    if (watched == playerList_ && event->type() == QEvent::KeyPress &&
        choosesCurrentEntry(static_cast<const QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// While no entry is chosen, the first arrow chooses the entry the list stands on, the one told
// as the list took the focus, rather than the next one.
bool StartScreen::choosesCurrentEntry(const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Down && key->key() != Qt::Key_Up)
        return false;
    QListWidgetItem* current = playerList_->currentItem();
    // With row 0 current and nothing selected, Down selects row 0. The next Down finds a
    // selection, is left to the list and moves to row 1. Arrows with a modifier are left to the
    // list too.
    if (!current || !playerList_->selectedItems().isEmpty() || key->modifiers() != Qt::NoModifier)
        return false;
    // This raises the list's selection signal, so selectionChanged() passes the row to the rules
    // just as for a click.
    current->setSelected(true);
    return true;
}

void StartScreen::tellCurrentEntry()
{
    // The call was queued, so by now the focus may have moved on or the list may have lost its
    // current entry; then there is nothing to tell.
    const int row = playerList_->currentRow();
    if (!playerList_->hasFocus() || row < 0)
        return;
    QAccessibleEvent entry(playerList_, QAccessible::Focus);
    // Points the focus event at the row instead of the list as a whole.
    entry.setChild(row);
    QAccessible::updateAccessibility(&entry);
}

// The window manager's close is the exit button.
void StartScreen::closeEvent(QCloseEvent* event)
{
    // The rules' answer decides: on false the window stays open.
    if (rules_.clickExit())
        event->accept();
    else
        event->ignore();
}

void StartScreen::selectionChanged()
{
    const QList<QListWidgetItem*> selected = playerList_->selectedItems();
    if (selected.isEmpty()) {
        // The list never drops its entry by itself (a Ctrl+click); only typing a name does.
        mirrorSelection();
        return;
    }
    const int row = playerList_->row(selected.first());
    // A row the rules already hold is not sent again, so only a real change of player reaches
    // them.
    if (row != rules_.controls().selectedFile)
        rules_.selectEntry(row);
}

// The list is refilled before the selection is mirrored and the entries are told, since both work
// on its rows.
void StartScreen::mirror()
{
    const StartScreenRules::Controls& controls = rules_.controls();
    // Setting equal text would move the cursor to the end while the player types in the middle. A
    // real change raises no textEdited, so it does not return to the rules.
    if (nameEdit_->text() != controls.name)
        nameEdit_->setText(controls.name);
    if (shownPlayerFiles_ != controls.playerFiles) {
        // Emptying the list drops its selection; unblocked, that could run selectionChanged() in
        // the middle of the update.
        const QSignalBlocker blocker(playerList_);
        playerList_->clear();
        playerList_->addItems(controls.playerFiles);
        shownPlayerFiles_ = controls.playerFiles;
    }
    mirrorSelection();
    setCaption(moneyLabel_, controls.money, CaptionFit::SizeHint);
    setCaption(statsLabel_, controls.stats, CaptionFit::SizeHint);
    tellEntries();
    startButton_->setEnabled(controls.startEnabled);
    for (std::size_t i = 0; i < gallery_.size(); ++i) {
        const CardCode code = controls.gallery[i];
        if (shownGallery_[i] == code)
            continue;
        // Only a card that changed gets here, so a gallery tick does not load and scale every
        // image again.
        gallery_[i]->setPixmap(
            code == kNoCard ? cardBack_ : scaledToFill(loadCardImage(code), galleryCardSize()));
        gallery_[i]->setAccessibleName(galleryCardName(int(i), code));
        shownGallery_[i] = code;
    }
    if (!controls.galleryTimerEnabled)
        galleryTimer_->stop();
    else if (!galleryTimer_->isActive())
        galleryTimer_->start();
}

// Each entry tells a screen reader its player. The selected player's money and statistics, as
// the labels beside the list show them, are announced as they change: the entry's name stays, as
// a screen reader would say a change of it too, or break on it.
void StartScreen::tellEntries()
{
    const StartScreenRules::Controls& controls = rules_.controls();
    // Stays empty when no row matches the selected index.
    QString record;
    for (int row = 0; row < playerList_->count(); ++row) {
        QListWidgetItem* item = playerList_->item(row);
        QString player = item->text();
        if (player.endsWith(kPlayerFileSuffix, Qt::CaseInsensitive))
            player.chop(kPlayerFileSuffix.size());
        if (item->data(Qt::AccessibleTextRole).toString() != player)
            item->setData(Qt::AccessibleTextRole, player);
        if (row == controls.selectedFile)
            record = QStringLiteral("%1, %2, %3").arg(player, controls.money, controls.stats);
    }
    if (record != toldRecord_ && !record.isEmpty())
        announcer_->announce(record);
    // Kept even when empty: after the selection is cleared, choosing the same player again is
    // announced again, while an unchanged record stays silent.
    toldRecord_ = record;
}

void StartScreen::mirrorSelection()
{
    const int index = rules_.controls().selectedFile;
    // The selection comes from the rules here, so the list must not report it back. This also
    // keeps selectionChanged() from being entered again when it calls this method.
    const QSignalBlocker blocker(playerList_);
    if (index < 0) {
        // This drops the selection but not the current entry, which choosesCurrentEntry() needs
        // for the next arrow key.
        playerList_->clearSelection();
        return;
    }
    QListWidgetItem* item = playerList_->item(index);
    // In single selection mode, making the item current also selects it. An item already selected
    // is left alone.
    if (!item->isSelected())
        playerList_->setCurrentItem(item);
}
