// What each window hands the window system: its exact title, and for a dialog, its owner, its
// place over the owner and a width for its whole title.

#include "core/card.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/scripted_event_pump.h"
#include "screens/rules_screen.h"
#include "screens/settings_screen.h"
#include "screens/start_screen.h"
#include "table/table_widget.h"
#include "ui/app_setup.h"
#include "ui/qt_picture_files.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

// The title an X11 window manager receives: Qt appends the application's display name, once
// one is set, to every title that does not already end in it.
QString TitleShownOnX11(const QWindow* window)
{
    const QString title = window->title();
    const QString displayName = QGuiApplication::applicationDisplayName();
    const bool displayNameSet = displayName != QCoreApplication::applicationName();
    if (!displayNameSet || title.endsWith(displayName))
        return title;
    return title + QStringLiteral(" — ") + displayName;
}

// The services the screens need, all scripted, and a program folder of their own.
struct Services
{
    QTemporaryDir folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    ScriptedEventPump pump;
    RecordingScreens screens;
    FixedRandomSource random;
    QtPictureFiles pictures;
    QLocale locale{QLocale::Russian, QLocale::Russia};

    Services()
    {
        shared.CardTable = BuildCardTable();
        shared.PlayerName = QStringLiteral("Анна");
        random.repeatWhenDry(0.0f);
    }
};

using MakeScreen = std::function<QWidget*(Services&)>;

} // namespace

Q_DECLARE_METATYPE(MakeScreen)

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screensHandOverTheirExactTitles_data();
    void screensHandOverTheirExactTitles();
};

void TestWindows::initTestCase()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    SetApplicationIdentity();
    InstallGameFonts(*app);
}

void TestWindows::screensHandOverTheirExactTitles_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("title");
    QTest::newRow("start") << MakeScreen([](Services& s) {
        return new StartScreen(
            StartServices{s.shared, s.dialogs, s.screens, s.random, s.folder.path(), s.locale});
    }) << QStringLiteral("Карточная игра \"Mirtavo\"");
    QTest::newRow("table") << MakeScreen([](Services& s) {
        return new TableWidget(TableServices{s.shared, s.dialogs, s.pump, s.screens, s.random,
                                             s.folder.path(), s.locale});
    }) << QStringLiteral("Остановись вовремя!!!");
    QTest::newRow("settings") << MakeScreen([](Services& s) {
        return new SettingsScreen(
            SettingsServices{s.shared, s.dialogs, s.screens, s.pictures, s.folder.path()});
    }) << QStringLiteral("Настройки");
    QTest::newRow("rules") << MakeScreen([](Services& s) { return new RulesScreen(s.screens); })
                           << QStringLiteral("Правила игры.");
}

// The window system shows each screen's title as it stands, with nothing appended.
void TestWindows::screensHandOverTheirExactTitles()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, title);
    Services services;
    const std::unique_ptr<QWidget> screen(make(services));
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));

    QCOMPARE(screen->windowHandle()->title(), title);
    QCOMPARE(TitleShownOnX11(screen->windowHandle()), title);
}

QTEST_MAIN(TestWindows)
#include "test_windows.moc"
