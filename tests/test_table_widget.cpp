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
#include "table/cut_strip.h"
#include "table/table_widget.h"
#include "tests/support/find_control.h"
#include "tests/support/scripts_followed.h"
#include "ui/pictures.h"
#include "ui/qt_event_pump.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kName = QStringLiteral("Вася");
// The player draws 10 and 9 (19), the dealer shows a 10 over an 8 (18); the next card is a 10.
const std::vector<CardCode> kDeal = {MakeCardCode(10, 1), MakeCardCode(9, 1), MakeCardCode(10, 2),
                                     MakeCardCode(8, 2), MakeCardCode(10, 3)};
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
        shared.CardTable = BuildCardTable();
        shared.PlayerName = kName;
        shared.PlayerMoney = 1000;
        shared.GamesWon = 0.0;
        random.add(RiggedShuffle(BuildCardTable(), DeckStartingWith(BuildCardTable(), deal)));
    }
    ~Fixture() { delete table.data(); }

    void open()
    {
        QVERIFY(WritePlayerFile(folder.path(), kName, 1000, 0.0, 0).ok);
        table = new TableWidget(TableServices{shared, dialogs, pump, screens, random, seats,
                                              folder.path(),
                                              QLocale(QLocale::Russian, QLocale::Russia)});
        table->show();
        QVERIFY(QTest::qWaitForWindowActive(table));
    }

    template <typename T> T* control(const QString& name) const
    {
        return FindControl<T>(table.get(), name);
    }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QLabel* dealerCard(int i) const { return label(QStringLiteral("КартаДиллера%1").arg(i)); }
    QLabel* playerCard(int i) const { return label(QStringLiteral("Карта_Игрока%1").arg(i)); }
    QLabel* cardBack() const { return label(QStringLiteral("Рубашка")); }
    CutStrip* strip(int i) const { return control<CutStrip>(QStringLiteral("Picture1_%1").arg(i)); }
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

    void bet(const QString& stake)
    {
        dialogs.expectPrompt(QStringLiteral("Введите ставку"), stake);
        QTest::mouseClick(table, Qt::LeftButton, {}, kInBettingArea);
    }
};

bool Shows(const QLabel* picture, CardCode card)
{
    return picture->pixmap().toImage() == LoadCardImage(card).toImage();
}

} // namespace

class TestTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VERIFY_SCRIPTS_FOLLOWED(); }
    void openingTableAwaitsTheCut();
    void everyStripCuts_data();
    void everyStripCuts();
    void pressReachesTableOnlyOffControls_data();
    void pressReachesTableOnlyOffControls();
    void handIsDealtCoveredAndSettled();
    void bustIsSettledByTheBustCheck();
    void hintPaintsAFlatRedFace();
    void typedWordCountsEachKeyOnce_data();
    void typedWordCountsEachKeyOnce();
    void keyStillReachesTheFocusedControl();
    void windowManagerCloseIsIgnored();
    void closeDuringAWaitLetsTheHandlerFinish();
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
    QVERIFY(!f.cardBack()->isVisible());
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
    // Only a mouse-down on the table tells the rules to proceed.
    QCOMPARE(f.table->rules().state().Proceed, reachesTable);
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
    QVERIFY(Shows(f.playerCard(1), kDeal[0]));
    QVERIFY(Shows(f.playerCard(2), kDeal[1]));
    QVERIFY(Shows(f.dealerCard(1), kDeal[2]));
    QVERIFY(Shows(f.dealerCard(2), kDeal[3]));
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
    QVERIFY(Shows(f.playerCard(3), kDeal[4]));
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
    Fixture f({MakeCardCode(10, 1), MakeCardCode(6, 1), MakeCardCode(10, 2), MakeCardCode(8, 2)});
    f.shared.HintEnabled = true;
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
             f.table->rules().controls().TypingTimerEnabled);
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
    QCOMPARE(f.table->rules().state().PlayerCardCount, 2);
    QCOMPARE(f.table->rules().state().DealerCardCount, 2);
    QVERIFY(Shows(f.dealerCard(2), kDeal[3]));
    QCoreApplication::sendPostedEvents();
    QVERIFY(!f.table);
}

QTEST_MAIN(TestTableWidget)
#include "test_table_widget.moc"
