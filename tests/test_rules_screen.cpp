#include "doubles/recording_screens.h"
#include "screens/window/rules_screen.h"
#include "tests/support/find_control.h"
#include "tests/support/focus_chain.h"
#include "ui/app_setup.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

namespace {

constexpr int kBottom = -3825;

using Step = std::function<void(QScrollBar*)>;

// The rules screen opened, as the player sees it.
struct Fixture
{
    RecordingScreens screens;
    std::unique_ptr<RulesScreen> screen;

    void open()
    {
        screen = std::make_unique<RulesScreen>(screens);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }

    template <typename T> T* control(const QString& name) const
    {
        return findControl<T>(screen.get(), name);
    }

    QScrollBar* bar() const { return control<QScrollBar>(QStringLiteral("VScroll1")); }
    QFrame* viewport() const { return control<QFrame>(QStringLiteral("Picture2")); }
    QFrame* text() const { return control<QFrame>(QStringLiteral("Picture1")); }

    // Drags the box to the bottom end of the bar.
    void dragToBottom() const
    {
        bar()->setSliderDown(true);
        bar()->setSliderPosition(bar()->maximum());
        bar()->setSliderDown(false);
    }

    // The label, in the viewport's coordinates, lies wholly in what the viewport shows.
    bool showsWhole(const QString& label) const
    {
        const QLabel* shown = control<QLabel>(label);
        const QRect inViewport(shown->mapTo(viewport(), QPoint(0, 0)), shown->size());
        return viewport()->contentsRect().contains(inViewport);
    }
};

} // namespace

class TestRulesScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadStartsAtTop();
    void bottomShowsLastLabel();
    void oneStepMovesOneTwip_data();
    void oneStepMovesOneTwip();
    void wheelScrollsAboutThreeLines_data();
    void wheelScrollsAboutThreeLines();
    void closingDiscardsScroll();
    void tabGoesRoundInLayoutOrder();
};

void TestRulesScreen::initTestCase()
{
    installGameFonts(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// The range runs from 0 at the top down to Picture2's height less Picture1's; the text starts
// at the top.
void TestRulesScreen::loadStartsAtTop()
{
    Fixture f;
    f.open();

    QCOMPARE(f.screen->scrollMinimum(), 0);
    QCOMPARE(f.screen->scrollMaximum(), kBottom);
    QCOMPARE(f.screen->scrollValue(), 0);
    QCOMPARE(f.text()->y(), 0);
    QCOMPARE(f.bar()->sliderPosition(), f.bar()->minimum());
    QVERIFY(f.showsWhole(QStringLiteral("Label1")));
    QVERIFY(!f.showsWhole(QStringLiteral("Label21")));
}

// Dragged to the bottom end, the text's last label shows whole inside the viewport.
void TestRulesScreen::bottomShowsLastLabel()
{
    Fixture f;
    f.open();

    f.dragToBottom();

    QCOMPARE(f.screen->scrollValue(), kBottom);
    QCOMPARE(f.text()->y(), twipsToPixels(kBottom));
    QVERIFY(f.showsWhole(QStringLiteral("Label21")));
    QVERIFY(!f.showsWhole(QStringLiteral("Label1")));
}

void TestRulesScreen::oneStepMovesOneTwip_data()
{
    QTest::addColumn<bool>("fromBottom");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("expected");

    const Step keyDown = [](QScrollBar* bar) { QTest::keyClick(bar, Qt::Key_Down); };
    const Step keyUp = [](QScrollBar* bar) { QTest::keyClick(bar, Qt::Key_Up); };
    // The arrows lie at the ends of the bar, the pages between them and the box.
    const Step lowerArrow = [](QScrollBar* bar) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    };
    const Step upperArrow = [](QScrollBar* bar) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
    };
    // Below the box while it is at the top end, above it while it is at the bottom end.
    const Step middle = [](QScrollBar* bar) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
    };

    QTest::newRow("key Down") << false << keyDown << -1;
    QTest::newRow("lower arrow") << false << lowerArrow << -1;
    QTest::newRow("page below the box") << false << middle << -1;
    QTest::newRow("key Up") << true << keyUp << kBottom + 1;
    QTest::newRow("upper arrow") << true << upperArrow << kBottom + 1;
    QTest::newRow("page above the box") << true << middle << kBottom + 1;
    QTest::newRow("key Up at the top end") << false << keyUp << 0;
    QTest::newRow("key Down at the bottom end") << true << keyDown << kBottom;
}

// An arrow or a page moves the value by one twip: down makes it smaller, and the ends hold.
void TestRulesScreen::oneStepMovesOneTwip()
{
    QFETCH(bool, fromBottom);
    QFETCH(Step, step);
    QFETCH(int, expected);

    Fixture f;
    f.open();
    if (fromBottom)
        f.dragToBottom();
    f.bar()->setFocus();

    step(f.bar());

    QCOMPARE(f.screen->scrollValue(), expected);
    QCOMPARE(f.text()->y(), twipsToPixels(expected));
}

void TestRulesScreen::wheelScrollsAboutThreeLines_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("fromBottom");
    QTest::newRow("down over a label") << "Label3" << false;
    QTest::newRow("down over the text panel") << "Picture1" << false;
    QTest::newRow("down over the scroll bar") << "VScroll1" << false;
    QTest::newRow("up over a label") << "Label21" << true;
    QTest::newRow("up over the scroll bar") << "VScroll1" << true;
}

// One notch of the wheel, over the text or over the bar, moves the text by about three of its
// lines, towards its end for a notch down.
void TestRulesScreen::wheelScrollsAboutThreeLines()
{
    QFETCH(QString, over);
    QFETCH(bool, fromBottom);
    Fixture f;
    f.open();
    if (fromBottom)
        f.dragToBottom();
    QWidget* target = f.control<QWidget>(over);
    const QPoint at(target->width() / 2, target->height() / 2);
    const int before = f.text()->y();

    const QPoint notch(0, fromBottom ? QWheelEvent::DefaultDeltasPerStep
                                     : -QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), notch, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);

    const int line = f.control<QLabel>(QStringLiteral("Label3"))->height();
    const int moved = f.text()->y() - before;
    QVERIFY2(qAbs(qAbs(moved) - 3 * line) <= line / 2, qPrintable(QString::number(moved)));
    QCOMPARE(moved > 0, fromBottom);
    QCOMPARE(f.text()->y(), twipsToPixels(f.screen->scrollValue()));
}

// Closing the window discards it: the next opening is a fresh load at the top.
void TestRulesScreen::closingDiscardsScroll()
{
    Fixture f;
    f.open();
    f.dragToBottom();

    QVERIFY(f.screen->close());

    QVERIFY(f.screens.closed(Screen::Rules));
    f.open();
    QCOMPARE(f.screen->scrollValue(), 0);
    QCOMPARE(f.text()->y(), 0);
}

// Tab goes from the viewport to the scroll bar to the text panel, and round.
void TestRulesScreen::tabGoesRoundInLayoutOrder()
{
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.screen.get()));

    QCOMPARE(focusChain(4), QStringList({QStringLiteral("Picture2"), QStringLiteral("VScroll1"),
                                         QStringLiteral("Picture1"), QStringLiteral("Picture2")}));
}

QTEST_MAIN(TestRulesScreen)
#include "test_rules_screen.moc"
