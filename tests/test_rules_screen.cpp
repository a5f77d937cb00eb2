#include "doubles/recording_screens.h"
#include "screens/rules_screen.h"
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
        return FindControl<T>(screen.get(), name);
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
    void closingDiscardsScroll();
    void tabGoesRoundInLayoutOrder();
};

void TestRulesScreen::initTestCase()
{
    InstallGameFonts(*qobject_cast<QApplication*>(QCoreApplication::instance()));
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
    QCOMPARE(f.text()->y(), TwipsToPixels(kBottom));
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
    QCOMPARE(f.text()->y(), TwipsToPixels(expected));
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

    QCOMPARE(FocusChain(4), QStringList({QStringLiteral("Picture2"), QStringLiteral("VScroll1"),
                                         QStringLiteral("Picture1"), QStringLiteral("Picture2")}));
}

QTEST_MAIN(TestRulesScreen)
#include "test_rules_screen.moc"
