// The processor time the game uses while it sits and waits for the player, in five states:
// the start screen after its gallery is complete, the table between hands, a hand waiting for
// the player's decision, a deal waiting for the cut, and the pause between two split hands.
// The real windows run on the offscreen platform with the real event pump; only the dialogs
// are answered by script. Usage: mirtavo-idle-cost [seconds per state, default 10]

#include "core/card.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/rigged_shuffle.h"
#include "doubles/scripted_dialogs.h"
#include "screens/window/start_screen.h"
#include "table/window/table_widget.h"
#include "ui/qt_event_pump.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for the given time.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void report(const char* state, double cpu, double seconds)
{
    std::printf("%-44s %7.3f s of processor in %4.1f s: %6.3f %% of one core\n", state, cpu,
                seconds, 100.0 * cpu / seconds);
}

// Measures an idle stretch of the event loop.
void measureIdle(const char* state, int ms)
{
    const double before = cpuSeconds();
    idle(ms);
    report(state, cpuSeconds() - before, ms / 1000.0);
}

// Measures a wait that a click starts and that ends only when `end` runs, `ms` later.
void measureWait(const char* state, int ms, const std::function<void()>& start,
                 const std::function<void()>& end)
{
    double cpu = 0;
    const double before = cpuSeconds();
    QTimer::singleShot(ms, [&] {
        cpu = cpuSeconds() - before;
        end();
    });
    start();
    report(state, cpu, ms / 1000.0);
}

QWidget* child(QWidget* window, const char* name)
{
    return window->findChild<QWidget*>(QString::fromUtf8(name));
}

void click(QWidget* widget, QPoint at = QPoint())
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      at.isNull() ? widget->rect().center() : at);
}

const QPoint kBettingArea(330, 200);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ms = (argc > 1 ? std::atoi(argv[1]) : 10) * 1000;

    QTemporaryDir folder;
    SharedState shared;
    shared.cardTable = buildCardTable();
    shared.playerName = QStringLiteral("Idle");
    shared.playerMoney = 1000000;
    ScriptedDialogs dialogs;
    RecordingScreens screens;
    QtEventPump pump;
    PlayerSeats seats(folder.path());
    const QLocale locale = QLocale::c();

    {
        FixedRandomSource random;
        StartScreen start(
            StartServices{shared, dialogs, screens, random, seats, folder.path(), locale});
        start.show();
        idle(52 * 150 + 500);
        measureIdle("start screen, gallery complete", ms);
    }

    // A pair of eights against a 10 and a 7 first, so that the split can be measured too.
    const std::vector<CardCode> opening = {makeCardCode(8, 1), makeCardCode(8, 2),
                                           makeCardCode(10, 1), makeCardCode(7, 1)};
    FixedRandomSource random(
        riggedShuffle(shared.cardTable, deckStartingWith(shared.cardTable, opening)));
    random.repeatWhenDry(0.0f);
    auto* table = new TableWidget(
        TableServices{shared, dialogs, pump, screens, random, seats, folder.path(), locale});
    table->show();

    // The first deal waits for the cut.
    dialogs.answer(QStringLiteral("10"));
    measureWait(
        "deal waiting for the cut", ms, [&] { click(table, kBettingArea); },
        [&] { click(child(table, "Picture1_1")); });
    measureIdle("hand waiting for the player's decision", ms);

    click(child(table, "cmdSplit"));
    measureWait(
        "between two split hands", ms, [&] { click(child(table, "cmdStay")); },
        [&] { click(table, QPoint(100, 100)); });
    click(child(table, "cmdStay"));
    measureIdle("table between hands", ms);

    delete table;
    return 0;
}
