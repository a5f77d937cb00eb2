// The table window through its real widgets: what it shows, and that every click, key and tick
// reaches the rules once and from the right control.

#include "core/card.h"
#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/rigged_shuffle.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/shoe_walk.h"
#include "table/window/bet_area.h"
#include "table/window/cut_strip.h"
#include "table/window/table_widget.h"
#include "tests/support/find_control.h"
#include "tests/support/scripts_followed.h"
#include "ui/pictures.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_event_pump.h"
#include "ui/reader_announcer.h"
#include "ui/reader_summary.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

const QString kName = QStringLiteral("Вася");
// The player draws 10 and 9 (19), the dealer shows a 10 over an 8 (18); the next card is a 10.
const std::vector<CardCode> kDeal = {makeCardCode(10, 1), makeCardCode(9, 1), makeCardCode(10, 2),
                                     makeCardCode(8, 2), makeCardCode(10, 3)};
// A press in the betting area, away from the stake label.
const QPoint kInBettingArea(300, 200);

// A program folder with the player's file, and the table opened on it with the deck stacked.
struct Fixture
{
    QTemporaryDir folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    QtEventPump pump;
    RecordingScreens screens;
    FixedRandomSource random;
    PlayerSeats seats{folder.path()};
    QPointer<TableWidget> table;

    explicit Fixture(const std::vector<CardCode>& deal = kDeal)
    {
        shared.cardTable = buildCardTable();
        shared.playerName = kName;
        shared.playerMoney = 1000;
        shared.gamesWon = 0.0;
        random.add(riggedShuffle(buildCardTable(), deckStartingWith(buildCardTable(), deal)));
    }
    ~Fixture() { delete table.data(); }

    // The dialogs are the script's unless others are given.
    void open(Dialogs* shownBy = nullptr)
    {
        QVERIFY(writePlayerFile(folder.path(), kName, 1000, 0.0, 0).ok);
        table = new TableWidget(TableServices{shared, shownBy ? *shownBy : dialogs, pump, screens,
                                              random, seats, folder.path(),
                                              QLocale(QLocale::Russian, QLocale::Russia)});
        table->show();
        QVERIFY(QTest::qWaitForWindowActive(table));
    }

    template <typename T> T* control(const QString& name) const
    {
        return findControl<T>(table.get(), name);
    }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QLabel* dealerCard(int i) const { return label(QStringLiteral("КартаДиллера%1").arg(i)); }
    QLabel* playerCard(int i) const { return label(QStringLiteral("Карта_Игрока%1").arg(i)); }
    QLabel* cardBack() const { return label(QStringLiteral("Рубашка")); }
    CutStrip* strip(int i) const { return control<CutStrip>(QStringLiteral("Picture1_%1").arg(i)); }
    BetArea* betArea() const { return control<BetArea>(QStringLiteral("Shape1")); }
    QTimer* timer(const QString& name) const { return control<QTimer>(name); }

    bool stripsShown() const
    {
        for (int i = 1; i <= 52; ++i) {
            if (strip(i)->isVisible() != label(QStringLiteral("Label5"))->isVisible())
                qFatal("strip %d and the cut prompt disagree", i);
        }
        return strip(1)->isVisible();
    }

    void cut() const { QTest::mouseClick(strip(1), Qt::LeftButton); }
    void click(TableButton which) const
    {
        QTest::mouseClick(button(tableButtonName(which)), Qt::LeftButton);
    }
    const TableRules& rules() const { return table->rules(); }

    void bet(const QString& stake)
    {
        dialogs.expectPrompt(QStringLiteral("Введите ставку"), stake);
        QTest::mouseClick(table, Qt::LeftButton, {}, kInBettingArea);
    }
};

bool shows(const QLabel* picture, CardCode card)
{
    return picture->pixmap().toImage() == loadCardImage(card).toImage();
}

// What a screen reader hears for a control.
QString readerName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Every text a screen reader can reach in the window, hidden controls included.
QStringList readerTexts(QAccessibleInterface* node)
{
    QStringList texts;
    for (QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        texts << readerTexts(node->child(i));
    return texts;
}

// A key pressed where the keyboard's focus is, as the window system delivers it.
void pressKey(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

// A press and release of the left button at a point of the window, found by the window
// system's own hit test rather than sent to a chosen widget.
void clickWindowAt(QWidget* window, QPoint at)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// Whether the betting area shows the keyboard's dashed yellow frame inside its outline.
bool showsFocusFrame(BetArea* area)
{
    const QImage image = area->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        yellow += image.pixelColor(image.width() / 2, y) == QColor(0xFF, 0xFF, 0x00);
    return yellow > 0;
}

// Runs the action at the next turn of the event loop: inside the wait that the next event
// begins.
void inTheNextWait(QObject* context, std::function<void()> action)
{
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

// A pair of eights split against a 10 over a 9. Hand 1 draws a 10 (18) against the dealer's
// 10 and 10 (20) and loses; hand 2 draws a 10 too, against the 9 and a 7.
const std::vector<CardCode> kSplitDeal = {
    makeCardCode(8, 1),  makeCardCode(8, 2),  makeCardCode(10, 4), makeCardCode(9, 3),
    makeCardCode(10, 1), makeCardCode(10, 2), makeCardCode(10, 3), makeCardCode(7, 4)};

// What a screen reader is given, as it is given: the name of each control the focus comes to
// (the summary's name is its sentence), and each sentence the notification announces.
struct ReaderEar
{
    explicit ReaderEar(TableWidget* table)
    {
        focus = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
            if (now)
                heard << QAccessible::queryAccessibleInterface(now)->text(QAccessible::Name);
        });
        announcements =
            QObject::connect(table->findChild<ReaderAnnouncer*>(), &ReaderAnnouncer::announced,
                             [this](const QString& sentence) { heard << sentence; });
    }
    ~ReaderEar()
    {
        QObject::disconnect(focus);
        QObject::disconnect(announcements);
    }
    QStringList heard;
    QMetaObject::Connection focus;
    QMetaObject::Connection announcements;
};

// The window system's own modal dialogs, each answered as a player does: the reply typed into
// the window that has the keyboard's focus, then Enter. A dialog takes the focus from the table
// while it is open. Records each dialog's text.
class ModalDialogs : public Dialogs
{
public:
    explicit ModalDialogs(std::function<QWidget*()> owner) : shown_(std::move(owner)) {}

    // What is typed into a prompt whose text holds the part given; nothing into the others.
    void reply(const QString& part, const QString& typed) { replies_.emplace_back(part, typed); }
    const QStringList& texts() const { return texts_; }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override
    {
        answer(text);
        return shown_.message(text, buttons, icon, title);
    }
    QString prompt(const QString& text, const QString& title) override
    {
        answer(text);
        return shown_.prompt(text, title);
    }
    QString openFile(const QString& title, const QString&) override
    {
        texts_ << title;
        return QString();
    }

private:
    void answer(const QString& text)
    {
        texts_ << text;
        QString typed;
        for (const auto& [part, reply] : replies_) {
            if (text.contains(part))
                typed = reply;
        }
        // Once the dialog is shown and has the focus; a dialog that never gets it is closed, so
        // that the test fails rather than waits.
        auto* answering = new QTimer;
        answering->setInterval(10);
        QObject::connect(answering, &QTimer::timeout, [answering, typed, tries = 0]() mutable {
            QWidget* dialog = QApplication::activeModalWidget();
            QWidget* focus = QApplication::focusWidget();
            if (dialog && focus && dialog->isAncestorOf(focus)) {
                QTest::keyClicks(focus, typed);
                QTest::keyClick(focus, Qt::Key_Return);
            } else if (++tries < 500) {
                return;
            } else if (auto* shown = qobject_cast<QDialog*>(dialog)) {
                shown->reject();
            }
            answering->deleteLater();
            answering->stop();
        });
        answering->start();
    }

    QtDialogs shown_;
    std::vector<std::pair<QString, QString>> replies_;
    QStringList texts_;
};

} // namespace

class TestTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void openingTableAwaitsTheCut();
    void everyStripCuts_data();
    void everyStripCuts();
    void everyRowOfTheDeckEdgeCuts_data();
    void everyRowOfTheDeckEdgeCuts();
    void cutCountsWhenTheMouseSlipsOff();
    void pressReachesTableOnlyOffControls_data();
    void pressReachesTableOnlyOffControls();
    void handIsDealtCoveredAndSettled();
    void bustIsSettledByTheBustCheck();
    void hintPaintsAFlatRedFace();
    void buttonsShowTheirTooltips_data();
    void buttonsShowTheirTooltips();
    void typedWordCountsEachKeyOnce_data();
    void typedWordCountsEachKeyOnce();
    void keyStillReachesTheFocusedControl();
    void windowManagerCloseIsIgnored();
    void closeDuringAWaitLetsTheHandlerFinish();
    void moneyIsCurrentInThePauseBetweenSplitHands();
    void doubleIsOfferedWhileADrawWaitsForTheCut_data();
    void doubleIsOfferedWhileADrawWaitsForTheCut();
    void cardsAreToldToAScreenReader();
    void coveredCardTellsNothingOfItsFace();
    void tabGoesFromTheSummaryThroughTheStripsTheBettingAreaAndTheButtons();
    void keyOnAStripCutsThere_data();
    void keyOnAStripCutsThere();
    void keyOnTheBettingAreaIsAPressInIt();
    void mouseNeverFocusesTheStripsOrTheBettingArea();
    void windowActivationNeverFocusesTheStripsOrTheBettingArea();
    void disabledButtonKeepsTheFocusAmongTheButtons();
    void readerPressesTheStripsAndTheBettingArea();
    void focusRestsOnTheSummaryAfterEveryAction_data();
    void focusRestsOnTheSummaryAfterEveryAction();
    void summaryKeyTellsTheTableFromAnywhere();
    void whatIsToldBehindADialogIsToldAsTheTableComesBack();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void aScreenReaderIsToldTheHandAsItHappens();
    void wordActsRightAfterADialogWord_data();
    void wordActsRightAfterADialogWord();
};

void TestTableWidget::openingTableAwaitsTheCut()
{
    // The load shows the player, the money, the limits and the strips, with only the leave
    // button usable.
    Fixture f;
    f.open();
    QCOMPARE(f.table->windowTitle(), QStringLiteral("Остановись вовремя!!!"));
    QCOMPARE(f.table->size(), QSize(776, 528));
    QCOMPARE(f.label(QStringLiteral("Label1"))->text(), kName);
    QCOMPARE(f.label(QStringLiteral("Label2"))->text(), QStringLiteral("1000 $"));
    QCOMPARE(f.label(QStringLiteral("Label3"))->text(), QString());
    QCOMPARE(f.label(QStringLiteral("Label6"))->text(),
             QStringLiteral("Минимальная ставка 10 $      "));
    QCOMPARE(f.label(QStringLiteral("Label7"))->text(),
             QStringLiteral("Максимальная ставка 5000 $"));
    for (const char* name : {"cmdHit", "cmdStay", "cmdDouble", "cmdSplit", "cmdSurrender"})
        QVERIFY2(!f.button(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(f.button(QStringLiteral("cmdGoOut"))->isEnabled());
    QVERIFY(f.stripsShown());
    QVERIFY(f.cardBack()->pixmap().isNull());
    for (int i = 1; i <= 8; ++i)
        QVERIFY(f.playerCard(i)->pixmap().isNull() && f.dealerCard(i)->pixmap().isNull());
    // The strips stack without gaps, from just below the anchor to a little above the buttons.
    for (int i = 1; i < 52; ++i)
        QCOMPARE(f.strip(i)->geometry().bottom() + 1, f.strip(i + 1)->geometry().top());
    QCOMPARE(f.strip(1)->geometry().top(), 170);
    QCOMPARE(f.strip(52)->geometry().bottom() + 1, 256);
}

void TestTableWidget::everyStripCuts_data()
{
    QTest::addColumn<int>("strip");
    QTest::newRow("first") << 1;
    QTest::newRow("middle") << 26;
    QTest::newRow("last") << 52;
}

void TestTableWidget::everyStripCuts()
{
    // A click on any strip cuts the deck: the strips and "СДВИНЬ" go.
    QFETCH(int, strip);
    Fixture f;
    f.open();
    QTest::mouseClick(f.strip(strip), Qt::LeftButton);
    QVERIFY(!f.stripsShown());
    QVERIFY(f.dialogs.log().empty());
}

void TestTableWidget::everyRowOfTheDeckEdgeCuts_data()
{
    // Rows of the client area: a third of the strips are one pixel high.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("strip");
    QTest::newRow("first strip, one pixel") << 170 << 1;
    QTest::newRow("second strip, top row") << 171 << 2;
    QTest::newRow("second strip, bottom row") << 172 << 2;
    QTest::newRow("middle, one pixel") << 200 << 19;
    QTest::newRow("last strip, one pixel") << 255 << 52;
}

void TestTableWidget::everyRowOfTheDeckEdgeCuts()
{
    // A click found by the window system's hit test cuts at whatever row of the edge it lands,
    // a strip a pixel high included.
    QFETCH(int, row);
    QFETCH(int, strip);
    Fixture f;
    f.open();
    QVERIFY(f.strip(strip)->geometry().contains(QPoint(20, row)));
    clickWindowAt(f.table, QPoint(20, row));
    QVERIFY(!f.stripsShown());
    QVERIFY(!f.rules().split().tablePressed());
}

void TestTableWidget::cutCountsWhenTheMouseSlipsOff()
{
    // The button goes down on a strip and comes up off the deck: the click is the strip's.
    Fixture f;
    f.open();
    QTest::mousePress(f.table->windowHandle(), Qt::LeftButton, {}, QPoint(20, 200));
    QVERIFY(f.stripsShown());
    QTest::mouseRelease(f.table->windowHandle(), Qt::LeftButton, {}, QPoint(300, 400));
    QVERIFY(!f.stripsShown());
    QVERIFY(!f.rules().split().tablePressed());
}

void TestTableWidget::pressReachesTableOnlyOffControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("at"); // in the control; the middle when null
    QTest::addColumn<bool>("reachesTable");
    QTest::newRow("stake label in the betting area")
        << "Label3" << Qt::LeftButton << QPoint() << false;
    QTest::newRow("name label") << "Label1" << Qt::LeftButton << QPoint() << false;
    QTest::newRow("limits label, right button") << "Label6" << Qt::RightButton << QPoint() << false;
    QTest::newRow("card image") << "КартаДиллера2" << Qt::LeftButton << QPoint() << false;
    QTest::newRow("strip") << "Picture1_17" << Qt::LeftButton << QPoint() << false;
    QTest::newRow("enabled button, right button")
        << "cmdGoOut" << Qt::RightButton << QPoint() << false;
    QTest::newRow("disabled button") << "cmdHit" << Qt::LeftButton << QPoint() << true;
    QTest::newRow("the table off the betting area")
        << "Стол" << Qt::RightButton << QPoint(700, 100) << true;
}

void TestTableWidget::pressReachesTableOnlyOffControls()
{
    // Labels, pictures, strips and enabled buttons keep their presses; a press anywhere else,
    // disabled buttons included, is the table's mouse-down.
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, at);
    QFETCH(bool, reachesTable);
    Fixture f;
    f.open();
    QWidget* target =
        control == f.table->objectName() ? f.table.data() : f.control<QWidget>(control);
    QTest::mouseClick(target, button, {}, at);
    // Only a mouse-down on the table counts as the table pressed.
    QCOMPARE(f.table->rules().split().tablePressed(), reachesTable);
    QVERIFY(f.dialogs.log().empty());
}

void TestTableWidget::handIsDealtCoveredAndSettled()
{
    // A bet in the betting area deals four cards with the hole card covered; Stay settles.
    Fixture f;
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QCOMPARE(f.dialogs.log().front().kind, ScriptedDialogs::Kind::Prompt);
    QCOMPARE(f.label(QStringLiteral("Label3"))->text(), QStringLiteral("100 $"));
    QVERIFY(shows(f.playerCard(1), kDeal[0]));
    QVERIFY(shows(f.playerCard(2), kDeal[1]));
    QVERIFY(shows(f.dealerCard(1), kDeal[2]));
    // The covered card's place stays empty under the back.
    QVERIFY(f.dealerCard(2)->pixmap().isNull());
    QVERIFY(f.playerCard(3)->pixmap().isNull());
    QVERIFY(!f.cardBack()->pixmap().isNull());
    // The back lies over the whole of the dealer's second card.
    const QRect hole = f.dealerCard(2)->geometry();
    for (const QPoint& corner :
         {hole.topLeft(), hole.topRight(), hole.bottomLeft(), hole.bottomRight(), hole.center()})
        QCOMPARE(f.table->childAt(corner), f.cardBack());
    QVERIFY(f.button(QStringLiteral("cmdHit"))->isEnabled());
    QVERIFY(f.button(QStringLiteral("cmdStay"))->isEnabled());
    QVERIFY(!f.button(QStringLiteral("cmdGoOut"))->isEnabled());

    QTest::mouseClick(f.button(QStringLiteral("cmdStay")), Qt::LeftButton);
    QCOMPARE(f.label(QStringLiteral("Label4"))->text(), QStringLiteral("Победа"));
    QCOMPARE(f.label(QStringLiteral("Label2"))->text(), QStringLiteral("1100 $"));
    QCOMPARE(f.table->childAt(hole.center()), f.dealerCard(2));
    QVERIFY(shows(f.dealerCard(2), kDeal[3]));
    QVERIFY(f.cardBack()->pixmap().isNull());
    QVERIFY(!f.button(QStringLiteral("cmdStay"))->isEnabled());
    QVERIFY(f.button(QStringLiteral("cmdGoOut"))->isEnabled());
}

void TestTableWidget::bustIsSettledByTheBustCheck()
{
    // A hit that busts is settled by Timer2's tick, which the window arms only for it.
    Fixture f;
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    QVERIFY(!f.timer(QStringLiteral("Timer2"))->isActive());
    QTest::mouseClick(f.button(QStringLiteral("cmdHit")), Qt::LeftButton);
    QVERIFY(shows(f.playerCard(3), kDeal[4]));
    QVERIFY(f.timer(QStringLiteral("Timer2"))->isActive());
    QTRY_COMPARE(f.label(QStringLiteral("Label4"))->text(), QStringLiteral("Поражение"));
    QCOMPARE(f.label(QStringLiteral("Label2"))->text(), QStringLiteral("900 $"));
    QVERIFY(!f.timer(QStringLiteral("Timer2"))->isActive());
}

void TestTableWidget::hintPaintsAFlatRedFace()
{
    // An advised button shows a face of exactly the hint's red, inside the outline every button
    // has and under its caption, also once the hand is over and the button disabled.
    const QRgb red = qRgb(0xFF, 0x00, 0x00);
    // 16 against a 10: Hit is advised, Stay never is.
    Fixture f({makeCardCode(10, 1), makeCardCode(6, 1), makeCardCode(10, 2), makeCardCode(8, 2)});
    f.shared.hintEnabled = true;
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    QPushButton* hit = f.button(QStringLiteral("cmdHit"));
    QPushButton* stay = f.button(QStringLiteral("cmdStay"));
    QCOMPARE(hit->palette().color(QPalette::Button), QColor(red));
    QCOMPARE(hit->size(), stay->size());
    const int w = hit->width();
    const int h = hit->height();

    for (const bool handOver : {false, true}) {
        if (handOver)
            QTest::mouseClick(stay, Qt::LeftButton);
        QCOMPARE(hit->isEnabled(), !handOver);
        const QImage hinted = hit->grab().toImage();
        const QImage plain = stay->grab().toImage();
        for (const QPoint& face :
             {QPoint(3, h / 2), QPoint(w - 4, h / 2), QPoint(w / 2, 3), QPoint(w / 2, h - 4)})
            QCOMPARE(hinted.pixel(face), red);
        for (int x = 3; x < w - 3; ++x) {
            QCOMPARE(hinted.pixel(x, 0), plain.pixel(x, 0));
            QCOMPARE(hinted.pixel(x, h - 1), plain.pixel(x, h - 1));
        }
        for (int y = 3; y < h - 3; ++y) {
            QCOMPARE(hinted.pixel(0, y), plain.pixel(0, y));
            QCOMPARE(hinted.pixel(w - 1, y), plain.pixel(w - 1, y));
        }
        int caption = 0;
        for (int y = 3; y < h - 3; ++y) {
            for (int x = 3; x < w - 3; ++x)
                caption += hinted.pixel(x, y) != red;
        }
        QVERIFY2(caption > 20, qPrintable(QString::number(caption)));
    }
}

void TestTableWidget::buttonsShowTheirTooltips_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tip");
    QTest::newRow("hit") << QStringLiteral("cmdHit") << QStringLiteral("Ещё одну карту.");
    QTest::newRow("surrender") << QStringLiteral("cmdSurrender") << QStringLiteral("Сдаться.");
}

void TestTableWidget::buttonsShowTheirTooltips()
{
    // The mouse resting on a button shows its tooltip, though the button holds none for a
    // screen reader to repeat.
    QFETCH(QString, button);
    QFETCH(QString, tip);
    Fixture f;
    f.open();
    QPushButton* target = f.button(button);
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &rest);
    QTRY_COMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

void TestTableWidget::typedWordCountsEachKeyOnce_data()
{
    QTest::addColumn<bool>("buttonHasFocus");
    QTest::newRow("focused button ignores the letters") << true;
    QTest::newRow("nothing has the focus") << false;
}

void TestTableWidget::typedWordCountsEachKeyOnce()
{
    // Key preview: every key typed in the window reaches the rules exactly once, whichever
    // control has the focus.
    QFETCH(bool, buttonHasFocus);
    Fixture f;
    f.open();
    QPushButton* goOut = f.button(QStringLiteral("cmdGoOut"));
    if (buttonHasFocus)
        goOut->setFocus();
    else if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    QWidget* receiver = buttonHasFocus ? static_cast<QWidget*>(goOut) : f.table.data();
    QCOMPARE(QApplication::focusWidget(), buttonHasFocus ? receiver : nullptr);
    QTest::keyClicks(receiver, QStringLiteral("SMALLCHIPSPLEASE"));
    QCOMPARE(f.label(QStringLiteral("Label2"))->text(), QStringLiteral("3000 $"));
    QCOMPARE(f.timer(QStringLiteral("Timer4"))->isActive(),
             f.table->rules().controls().typingTimerEnabled);
}

void TestTableWidget::keyStillReachesTheFocusedControl()
{
    // The preview lets the key on: Space on the focused leave button still presses it.
    Fixture f;
    f.open();
    QPushButton* goOut = f.button(QStringLiteral("cmdGoOut"));
    goOut->setFocus();
    QTest::keyClick(goOut, Qt::Key_Space);
    QVERIFY(f.screens.closed(Screen::Table));
}

void TestTableWidget::windowManagerCloseIsIgnored()
{
    // Only "Уйти." leaves the table; a close from the window manager changes nothing.
    Fixture f;
    f.open();
    QCloseEvent close;
    QApplication::sendEvent(f.table, &close);
    QVERIFY(!close.isAccepted());
    QVERIFY(f.table->isVisible());
    QVERIFY(f.screens.log().empty());
}

void TestTableWidget::closeDuringAWaitLetsTheHandlerFinish()
{
    // The screens may discard the table from a handler nested in one that waits for the cut:
    // the waiting handler still finishes the deal before the window goes.
    Fixture f;
    f.open();
    QPointer<CutStrip> strip = f.strip(1);
    QObject context;
    // Run inside the wait: the discard, then, once the discard has had its chance, the cut.
    QMetaObject::invokeMethod(
        &context,
        [&] {
            f.table->deleteLater();
            QMetaObject::invokeMethod(
                &context, [&] { QTest::mouseClick(strip, Qt::LeftButton); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    f.bet(QStringLiteral("100"));
    QVERIFY(f.table);
    QCOMPARE(f.table->rules().round().player().count(), 2);
    QCOMPARE(f.table->rules().round().dealer().count(), 2);
    QVERIFY(!f.cardBack()->pixmap().isNull());
    QCoreApplication::sendPostedEvents();
    QVERIFY(!f.table);
}

void TestTableWidget::moneyIsCurrentInThePauseBetweenSplitHands()
{
    // The money label is polled in the pause between split hands: the first hand's loss shows
    // while the table waits for the click that lays out the second hand.
    Fixture f(kSplitDeal);
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    f.click(TableButton::Split);
    QCOMPARE(readerName(f.playerCard(2)), QStringLiteral("Карта игрока 2: десятка червей"));
    QCOMPARE(readerName(f.dealerCard(1)), QStringLiteral("Карта дилера 1: десятка бубен"));

    f.click(TableButton::Stay);
    // The Stay has returned: the pause is a state of the table, not a wait inside the click.
    QVERIFY(f.rules().waitingBetweenSplitHands());
    QCoreApplication::processEvents();
    QVERIFY(f.rules().waitingBetweenSplitHands());
    QCOMPARE(f.label(QStringLiteral("Label2"))->text(), QStringLiteral("900 $"));
    QCOMPARE(f.label(QStringLiteral("Label4"))->text(), QStringLiteral("Поражение"));
    QVERIFY(!f.button(QStringLiteral("cmdGoOut"))->isEnabled());
    QTest::mouseClick(f.table, Qt::LeftButton, {}, QPoint(700, 100));
    // The click laid out the second hand.
    QVERIFY(!f.rules().split().secondHandDue());
    QCOMPARE(f.label(QStringLiteral("Label3"))->text(), QStringLiteral("100 $"));
    QCOMPARE(readerName(f.playerCard(1)), QStringLiteral("Карта игрока 1: восьмёрка пик"));
    QCOMPARE(readerName(f.dealerCard(1)), QStringLiteral("Карта дилера 1: девятка треф"));
}

void TestTableWidget::doubleIsOfferedWhileADrawWaitsForTheCut_data()
{
    QTest::addColumn<int>("walkTo"); // the shoe place of the deal's first card
    QTest::addColumn<bool>("hit");
    QTest::newRow("the deal's first dealer card") << 50 << false;
    QTest::newRow("a hit on two cards") << 48 << true;
}

void TestTableWidget::doubleIsOfferedWhileADrawWaitsForTheCut()
{
    // The buttons are polled inside the wait for the cut too: with Hit on and two cards held,
    // Double is on while a draw waits for the fresh shoe, even right after a hit turned it off.
    QFETCH(int, walkTo);
    QFETCH(bool, hit);
    const ShoeWalk walk(walkTo);
    // The player's 5 and 6; when the hit waits, the dealer's 9 and 7 come before it. Otherwise
    // the dealer's cards are the fresh shoe's.
    std::vector<CardCode> next = {makeCardCode(5, 2), makeCardCode(6, 2)};
    if (hit)
        next.insert(next.end(), {makeCardCode(9, 4), makeCardCode(7, 3)});
    Fixture f(walk.deck(next));
    // The fresh shoe keeps the deck's order.
    f.random.repeatWhenDry(0.0f);
    f.open();
    f.cut();
    walk.play(f);

    bool waiting = false;
    bool hitInWait = false;
    bool doubleInWait = false;
    QObject context;
    const auto lookThenCut = [&] {
        waiting = f.rules().waitingForCut();
        hitInWait = f.button(QStringLiteral("cmdHit"))->isEnabled();
        doubleInWait = f.button(QStringLiteral("cmdDouble"))->isEnabled();
        f.cut();
    };
    if (hit) {
        f.bet(QStringLiteral("10"));
        QVERIFY(!f.stripsShown());
        inTheNextWait(&context, lookThenCut);
        f.click(TableButton::Hit);
    } else {
        inTheNextWait(&context, lookThenCut);
        f.bet(QStringLiteral("10"));
    }
    QVERIFY(waiting);
    QVERIFY(hitInWait);
    QVERIFY(doubleInWait);
    // Once the card is dealt, three cards take the offer away again.
    QCOMPARE(f.rules().round().player().count(), hit ? 3 : 2);
    QCOMPARE(f.button(QStringLiteral("cmdDouble"))->isEnabled(), !hit);
}

void TestTableWidget::cardsAreToldToAScreenReader()
{
    // Each card image tells its place and then its card, and the names follow the cards: the
    // deal, a draw, the hole card turned over, a new hand. An empty place has no name, and a
    // screen reader passes over it.
    Fixture f;
    f.open();
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(readerName(f.playerCard(i)), QString());
        QCOMPARE(readerName(f.dealerCard(i)), QString());
    }
    f.cut();
    f.bet(QStringLiteral("100"));
    QCOMPARE(readerName(f.playerCard(1)), QStringLiteral("Карта игрока 1: десятка червей"));
    QCOMPARE(readerName(f.playerCard(2)), QStringLiteral("Карта игрока 2: девятка червей"));
    QCOMPARE(readerName(f.dealerCard(1)), QStringLiteral("Карта дилера 1: десятка пик"));
    QCOMPARE(readerName(f.cardBack()), QStringLiteral("Закрытая карта дилера"));
    QCOMPARE(readerName(f.playerCard(3)), QString());

    f.click(TableButton::Hit);
    QCOMPARE(readerName(f.playerCard(3)), QStringLiteral("Карта игрока 3: десятка треф"));
    // The bust is settled and the hole card turned over.
    QTRY_COMPARE(f.label(QStringLiteral("Label4"))->text(), QStringLiteral("Поражение"));
    QVERIFY(f.dealerCard(2)->isVisible());
    QCOMPARE(readerName(f.dealerCard(2)), QStringLiteral("Карта дилера 2: восьмёрка пик"));

    f.bet(QStringLiteral("100"));
    QCOMPARE(readerName(f.playerCard(1)),
             QStringLiteral("Карта игрока 1: ") + cardName(f.rules().round().player().card(1)));
    QCOMPARE(readerName(f.playerCard(3)), QString());
}

void TestTableWidget::coveredCardTellsNothingOfItsFace()
{
    // Nothing a screen reader can reach tells the covered card: the back is told as covered, and
    // the place beneath it stays empty, until the dealer's play. Neither is ever hidden, so that
    // a screen reader keeps both in its view; the back turns bare and nameless.
    Fixture f;
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    const QString hole = cardName(kDeal[3]);
    const QStringList texts = readerTexts(QAccessible::queryAccessibleInterface(f.table));
    QVERIFY(texts.contains(QStringLiteral("Закрытая карта дилера")));
    QVERIFY2(texts.filter(hole).isEmpty(), qPrintable(texts.filter(hole).join(QLatin1Char('|'))));
    QVERIFY(f.dealerCard(2)->isVisible());
    QCOMPARE(readerName(f.dealerCard(2)), QString());
    // The back still covers the place whole.
    QCOMPARE(f.table->childAt(f.dealerCard(2)->geometry().center()), f.cardBack());

    f.click(TableButton::Stay);
    QVERIFY(f.cardBack()->isVisible());
    QCOMPARE(readerName(f.cardBack()), QString());
    QCOMPARE(readerName(f.dealerCard(2)), QStringLiteral("Карта дилера 2: ") + hole);
}

void TestTableWidget::tabGoesFromTheSummaryThroughTheStripsTheBettingAreaAndTheButtons()
{
    // From the summary, where the focus rests as the table opens, Tab reaches each strip in the
    // deck's order, then the betting area, then the buttons that are on, and wraps to the
    // summary; Shift+Tab goes back. The area's frame shows only while it has the focus.
    Fixture f;
    f.open();
    auto* summary = f.control<ReaderSummary>(QStringLiteral("Сводка"));
    QPushButton* goOut = f.button(QStringLiteral("cmdGoOut"));
    QCOMPARE(QApplication::focusWidget(), summary);
    for (int i = 1; i <= 52; ++i) {
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.strip(i));
    }
    QVERIFY(!showsFocusFrame(f.betArea()));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.betArea());
    QVERIFY(showsFocusFrame(f.betArea()));
    // Only "Уйти." of the buttons is on.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), goOut);
    QVERIFY(!showsFocusFrame(f.betArea()));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), summary);
    pressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), goOut);
    // Once the deck is cut, the strips are out of the order; during a hand, the betting area.
    f.cut();
    QCOMPARE(QApplication::focusWidget(), summary);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.betArea());
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), goOut);
    f.bet(QStringLiteral("100"));
    QCOMPARE(QApplication::focusWidget(), summary);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.button(QStringLiteral("cmdHit")));
    pressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), summary);
    pressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.button(QStringLiteral("cmdSurrender")));
}

void TestTableWidget::keyOnAStripCutsThere_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("space on the first") << 1 << Qt::Key_Space;
    QTest::newRow("enter on the 17th") << 17 << Qt::Key_Return;
    QTest::newRow("keypad enter on the last") << 52 << Qt::Key_Enter;
}

void TestTableWidget::keyOnAStripCutsThere()
{
    // Space or Enter on the focused strip is its click: the shoe is cut. The table's key
    // handler sees the key first, so a space still clears the letters typed. The focus then
    // moves from the strips, which go, to the summary.
    QFETCH(int, strip);
    QFETCH(Qt::Key, key);
    Fixture f;
    f.open();
    f.strip(strip)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.strip(strip), QStringLiteral("SMALL"));
    QCOMPARE(f.rules().hiddenCommands().typedKeys(), QStringLiteral("SMALL"));
    QVERIFY(f.stripsShown());
    pressKey(key);
    QVERIFY(!f.stripsShown());
    const Shoe& shoe = f.rules().shoe();
    QCOMPARE(shoe.shoePos(), 1);
    QVERIFY(std::equal(shoe.shoe().begin(), shoe.shoe().end(), shoe.deck().begin()));
    QVERIFY(f.rules().split().tablePressed());
    // Enter is no letter either: every key outside the words clears them.
    QCOMPARE(f.rules().hiddenCommands().typedKeys(), QString());
    QCOMPARE(QApplication::focusWidget(), f.control<ReaderSummary>(QStringLiteral("Сводка")));
    QVERIFY(f.dialogs.log().empty());
}

void TestTableWidget::keyOnTheBettingAreaIsAPressInIt()
{
    // Space on the focused betting area goes through the table's mouse-down and asks for the
    // stake. During a hand the area is off and out of the Tab order.
    Fixture f;
    f.open();
    f.cut();
    f.betArea()->setFocus(Qt::TabFocusReason);
    f.dialogs.expectPrompt(QStringLiteral("Введите ставку"), QStringLiteral("100"));
    pressKey(Qt::Key_Space);
    QVERIFY(f.rules().split().tablePressed());
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QCOMPARE(f.label(QStringLiteral("Label3"))->text(), QStringLiteral("100 $"));
    QCOMPARE(f.rules().round().player().count(), 2);
    QVERIFY(!f.betArea()->isEnabled());
}

void TestTableWidget::mouseNeverFocusesTheStripsOrTheBettingArea()
{
    // A mouse player's click on a strip or in the betting area acts, but neither takes the
    // focus and no focus frame shows.
    Fixture f;
    f.open();
    f.button(QStringLiteral("cmdGoOut"))->setFocus();
    clickWindowAt(f.table, f.strip(26)->geometry().center());
    QVERIFY(!f.stripsShown());
    QVERIFY(!qobject_cast<CutStrip*>(QApplication::focusWidget()));

    // The area lets the press through to the table, which asks for the stake.
    QCOMPARE(f.table->childAt(kInBettingArea), nullptr);
    f.dialogs.expectPrompt(QStringLiteral("Введите ставку"), QStringLiteral("100"));
    clickWindowAt(f.table, kInBettingArea);
    QCOMPARE(f.rules().round().player().count(), 2);
    QVERIFY(QApplication::focusWidget() != f.betArea());
    QVERIFY(!showsFocusFrame(f.betArea()));
}

void TestTableWidget::windowActivationNeverFocusesTheStripsOrTheBettingArea()
{
    // A bet placed before the cut waits with every button off. When the table is activated
    // again meanwhile (a dialog closed, another window clicked), Qt finds no button to focus and
    // leaves the focus nowhere: not in the betting area, not on a strip.
    Fixture f;
    f.open();
    QWidget other;
    other.show();
    bool focusedInWait = true;
    QObject context;
    inTheNextWait(&context, [&] {
        f.table->clearFocus();
        other.activateWindow();
        if (QTest::qWaitForWindowActive(&other)) {
            f.table->activateWindow();
            (void)QTest::qWaitForWindowActive(f.table);
        }
        QWidget* focus = QApplication::focusWidget();
        focusedInWait = focus == f.betArea() || qobject_cast<CutStrip*>(focus);
        f.cut();
    });
    f.bet(QStringLiteral("100"));
    QCOMPARE(f.rules().round().player().count(), 2);
    QVERIFY(!focusedInWait);
    QVERIFY(!showsFocusFrame(f.betArea()));
}

void TestTableWidget::disabledButtonKeepsTheFocusAmongTheButtons()
{
    // When the focused button goes off at the end of a hand, the focus moves as it always has,
    // among the buttons: a space typed then presses no betting area and opens no stake prompt.
    Fixture f;
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    QPushButton* stay = f.button(QStringLiteral("cmdStay"));
    stay->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(stay, Qt::Key_Space);
    QCOMPARE(f.label(QStringLiteral("Label4"))->text(), QStringLiteral("Победа"));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != f.betArea());
    QVERIFY(!qobject_cast<CutStrip*>(focus));
    if (focus)
        QTest::keyClick(focus, Qt::Key_Space);
    else
        QTest::keyClick(f.table, Qt::Key_Space);
    // No prompt was scripted: opening one would fail the test.
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
}

void TestTableWidget::readerPressesTheStripsAndTheBettingArea()
{
    // A screen reader meets the strips and the betting area as buttons named in Russian, and
    // their press action is their click.
    Fixture f;
    f.open();
    for (QWidget* control :
         {static_cast<QWidget*>(f.strip(5)), static_cast<QWidget*>(f.betArea())}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(reader->role(), QAccessible::Button);
        QVERIFY(reader->state().focusable);
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        QVERIFY(reader->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QCOMPARE(readerName(f.strip(5)), QStringLiteral("Срез колоды 5 из 52"));
    QCOMPARE(readerName(f.betArea()), QStringLiteral("Поле ставки"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.betArea())->text(QAccessible::Description),
             QStringLiteral("Ставка от 10 до 5000 $, не больше ваших денег"));

    QAccessible::queryAccessibleInterface(f.strip(5))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!f.stripsShown());
    f.dialogs.expectPrompt(QStringLiteral("Введите ставку"), QStringLiteral("100"));
    QAccessible::queryAccessibleInterface(f.betArea())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.rules().round().player().count(), 2);
}

void TestTableWidget::focusRestsOnTheSummaryAfterEveryAction_data()
{
    QTest::addColumn<QString>("pressed"); // a control, pressed with Space
    QTest::addColumn<std::vector<CardCode>>("deal");
    QTest::addColumn<bool>("split"); // the pair is split first
    // The player's 2 and 3 against a 10 over an 8; a hit draws a 4.
    const std::vector<CardCode> low = {makeCardCode(2, 1), makeCardCode(3, 1), makeCardCode(10, 2),
                                       makeCardCode(8, 2), makeCardCode(4, 3)};
    QTest::newRow("a strip: the cut") << QStringLiteral("Picture1_1") << kDeal << false;
    QTest::newRow("the betting area: the deal") << QStringLiteral("Shape1") << kDeal << false;
    QTest::newRow("hit") << QStringLiteral("cmdHit") << low << false;
    QTest::newRow("hit to a bust") << QStringLiteral("cmdHit") << kDeal << false;
    QTest::newRow("stay: the hand ends") << QStringLiteral("cmdStay") << kDeal << false;
    QTest::newRow("double") << QStringLiteral("cmdDouble") << low << false;
    QTest::newRow("surrender") << QStringLiteral("cmdSurrender") << kDeal << false;
    QTest::newRow("split: the first hand") << QStringLiteral("cmdSplit") << kSplitDeal << false;
    QTest::newRow("stay on the first hand: the pause, then the second hand")
        << QStringLiteral("cmdStay") << kSplitDeal << true;
}

void TestTableWidget::focusRestsOnTheSummaryAfterEveryAction()
{
    // Whatever Space pressed, the focus goes straight to the summary and rests there, at the
    // pause of a split too: a second tap of Space and then Enter, as a quick player makes them,
    // change no money and no stake, open no dialog and leave nothing, and nothing on the way
    // (not "Уйти.", not Surrender, not Double) had the focus.
    QFETCH(QString, pressed);
    QFETCH(std::vector<CardCode>, deal);
    QFETCH(bool, split);
    Fixture f(deal);
    f.open();
    auto* summary = f.control<ReaderSummary>(QStringLiteral("Сводка"));
    const bool cut = pressed.startsWith(QLatin1String("Picture1"));
    const bool bet = pressed == QLatin1String("Shape1");
    if (!cut)
        f.cut();
    if (!cut && !bet)
        f.bet(QStringLiteral("100"));
    if (split)
        f.click(TableButton::Split);
    if (bet)
        f.dialogs.expectPrompt(QStringLiteral("Введите ставку"), QStringLiteral("100"));

    QStringList passed;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            if (now)
                passed << now->objectName();
        });
    f.control<QWidget>(pressed)->setFocus(Qt::TabFocusReason);
    passed.clear();
    pressKey(Qt::Key_Space);
    // A bust is settled by the 1 ms bust check, long before a second tap.
    QTRY_VERIFY(!f.timer(QStringLiteral("Timer2"))->isActive() || !f.rules().bustCheckPending());
    QCOMPARE(QApplication::focusWidget(), summary);
    // At the pause the focus rests on the summary, and Space there lays out the second hand.
    if (split) {
        QVERIFY(f.rules().waitingBetweenSplitHands());
        pressKey(Qt::Key_Space);
        QVERIFY(!f.rules().waitingBetweenSplitHands());
        QCOMPARE(QApplication::focusWidget(), summary);
    }

    const QString money = f.label(QStringLiteral("Label2"))->text();
    const QString stake = f.label(QStringLiteral("Label3"))->text();
    const std::size_t dialogs = f.dialogs.log().size();
    const int cards = f.rules().round().player().count();
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Return);
    QObject::disconnect(watch);
    QCOMPARE(QApplication::focusWidget(), summary);
    QCOMPARE(f.label(QStringLiteral("Label2"))->text(), money);
    QCOMPARE(f.label(QStringLiteral("Label3"))->text(), stake);
    QCOMPARE(f.dialogs.log().size(), dialogs);
    QCOMPARE(f.rules().round().player().count(), cards);
    QVERIFY(f.screens.log().empty());
    QCOMPARE(passed, QStringList{summary->objectName()});
}

void TestTableWidget::summaryKeyTellsTheTableFromAnywhere()
{
    // F2, wherever the focus is, brings it to the summary, which tells the table as it stands;
    // pressed again there, the summary is told again.
    Fixture f;
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    f.button(QStringLiteral("cmdStay"))->setFocus(Qt::TabFocusReason);
    ReaderEar ear(f.table);
    pressKey(Qt::Key_F2);
    const QString table =
        QStringLiteral("У вас десятка червей и девятка червей, 19. У дилера десятка пик. Ставка: "
                       "100 $. Деньги: 1000 $. Можно: Hit, Stay, Double, Surrender.");
    QCOMPARE(QApplication::focusWidget(), f.control<ReaderSummary>(QStringLiteral("Сводка")));
    pressKey(Qt::Key_F2);
    QCOMPARE(ear.heard, QStringList({table, table}));
    // F2 is no key of the hidden words: the letters typed so far stay.
    QCOMPARE(f.rules().round().player().count(), 2);
}

void TestTableWidget::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("keypad enter") << Qt::Key_Enter;
}

void TestTableWidget::enterPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    Fixture f;
    f.open();
    f.cut();
    f.bet(QStringLiteral("100"));
    QPushButton* hit = f.button(QStringLiteral("cmdHit"));
    hit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hit, key);
    QCOMPARE(f.rules().round().player().count(), 3);
}

void TestTableWidget::whatIsToldBehindADialogIsToldAsTheTableComesBack()
{
    // The cards dealt before the insurance question and its answer after it are given while
    // another window is active: a screen reader hears them together as the table's summary
    // gets the focus back, not the answer alone.
    Fixture f({makeCardCode(10, 1), makeCardCode(9, 1), makeCardCode(14, 2), makeCardCode(8, 2)});
    f.open();
    f.cut();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f.dialogs.expectPrompt(QStringLiteral("Введите ставку"), QStringLiteral("100"));
    f.dialogs.expectMessage(QStringLiteral("Страхуемся?"), QStringLiteral("yes"));
    QTest::mouseClick(f.table, Qt::LeftButton, {}, kInBettingArea);
    ReaderEar ear(f.table);
    f.table->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.table));
    QCOMPARE(ear.heard, QStringList{QStringLiteral(
                            "У вас десятка червей и девятка червей, 19. У дилера туз пик. "
                            "Страховка взята. Можно: Hit, Stay, Double, Surrender.")});
}

void TestTableWidget::aScreenReaderIsToldTheHandAsItHappens()
{
    // One sentence for each event, told once: with the focus as it comes to the summary, or by
    // the notification where the focus already rests there. A hit that busts is told whole,
    // with the bust check's turned card, outcome and money.
    Fixture f;
    f.open();
    auto* summary = f.control<ReaderSummary>(QStringLiteral("Сводка"));
    // What the table shows as it opens is told as its window, active, gives the summary focus.
    QCOMPARE(QApplication::focusWidget(), summary);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(summary)->text(QAccessible::Name),
        QStringLiteral("Сдвиньте колоду: Tab выбирает срез, пробел сдвигает. Деньги: 1000 $."));
    ReaderEar ear(f.table);
    f.cut();
    f.bet(QStringLiteral("100"));
    QCOMPARE(ear.heard, QStringList({QStringLiteral("Колода сдвинута."),
                                     QStringLiteral("У вас десятка червей и девятка червей, 19. У "
                                                    "дилера десятка пик. Можно: Hit, Stay, Double, "
                                                    "Surrender.")}));
    f.button(QStringLiteral("cmdHit"))->setFocus(Qt::TabFocusReason);
    ear.heard.clear();
    pressKey(Qt::Key_Space);
    QTRY_COMPARE(f.label(QStringLiteral("Label4"))->text(), QStringLiteral("Поражение"));
    QCOMPARE(ear.heard, QStringList{QStringLiteral(
                            "У вас ещё десятка треф, 29, перебор. Закрытая карта дилера: восьмёрка "
                            "пик, у дилера 18. Поражение. Деньги: 900 $.")});
    // The sentence stays in the summary, where a screen reader shows it in braille.
    QCOMPARE(QAccessible::queryAccessibleInterface(summary)->text(QAccessible::Name),
             ear.heard.last());
    auto* announcer = f.table->findChild<ReaderAnnouncer*>();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(reader->role(), QAccessible::Notification);
    // The notification's text is its label's, not a name that would repeat it.
    QCOMPARE(reader->text(QAccessible::Name), QString());
    QCOMPARE(reader->child(0)->text(QAccessible::Name), announcer->sentence());
    // Neither paints anything or takes a press.
    QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(summary->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestTableWidget::wordActsRightAfterADialogWord_data()
{
    QTest::addColumn<QString>("dialogWord");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<int>("money");
    const QString money = QStringLiteral("Сколько денег ВЫ хотите?");
    const QString name = QStringLiteral("Введите ВАШЕ новое имя");
    const QString dealer = QStringLiteral("Карта дилера - 8 ");
    const QString next = QStringLiteral("Следующая карта - 10");
    const struct
    {
        QString word;
        QString told;
    } dialogWords[] = {{QStringLiteral("PEEKUPCOMING"), next},
                       {QStringLiteral("PEEKATDEALER"), dealer},
                       {QStringLiteral("PICKYOURAMOUNT"), money},
                       {QStringLiteral("SWAPIDENTITY"), name}};
    const struct
    {
        QString word;
        QString shows;
        int money;
    } words[] = {{QStringLiteral("smallchipsplease"), QString(), 3000},
                 {QStringLiteral("heapsofchipsplease"), QString(), 11000},
                 {QStringLiteral("pickyouramount"), money, 1000},
                 {QStringLiteral("swapidentity"), name, 1000},
                 {QStringLiteral("peekatdealer"), dealer, 1000},
                 {QStringLiteral("peekupcoming"), next, 1000}};
    for (const auto& first : dialogWords) {
        for (const auto& then : words) {
            QTest::addRow("%s, then %s", qPrintable(first.word), qPrintable(then.word))
                << first.word << first.told << then.word << then.shows << then.money;
        }
    }
}

void TestTableWidget::wordActsRightAfterADialogWord()
{
    // A word that opens a dialog empties what was typed: the word typed right after the dialog
    // closes acts. The key that ended the first word reaches the table once, though the dialog
    // took the focus from the control it was typed into.
    QFETCH(QString, dialogWord);
    QFETCH(QString, told);
    QFETCH(QString, word);
    QFETCH(QString, shows);
    QFETCH(int, money);
    Fixture f;
    ModalDialogs dialogs([&f] { return f.table.data(); });
    dialogs.reply(QStringLiteral("Введите ставку"), QStringLiteral("100"));
    f.open(&dialogs);
    f.cut();
    // The window manager gives the focus back to the table once a dialog has closed.
    const auto backAtTheTable = [&f] {
        f.table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.table));
    };
    QTest::mouseClick(f.table, Qt::LeftButton, {}, kInBettingArea);
    backAtTheTable();
    // A hand is under way: the dealer's second card is covered, the next card known.
    QVERIFY(f.cardBack()->isVisible());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && f.table->isAncestorOf(focus));
    QTest::keyClicks(focus, dialogWord);
    QCOMPARE(dialogs.texts().back(), told);
    backAtTheTable();
    QTest::keyClicks(QApplication::focusWidget(), word);
    QCOMPARE(f.rules().hiddenCommands().typedKeys(), QString());
    QCOMPARE(dialogs.texts().back(), shows.isEmpty() ? told : shows);
    QCOMPARE(f.shared.playerMoney, money);
}

QTEST_MAIN(TestTableWidget)
#include "test_table_widget.moc"
