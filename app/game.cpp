#include "app/game.h"

#include "app/command_line.h"
#include "app/platform_choice.h"
#include "app/utf8_locale.h"
#include "core/card.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "screens/window/rules_screen.h"
#include "screens/window/settings_screen.h"
#include "screens/window/start_screen.h"
#include "table/window/table_widget.h"
#include "ui/app_setup.h"
#include "ui/clock_random_source.h"
#include "ui/program_folder.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_picture_files.h"
#include "ui/screen_manager.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

int runGame(int argc, char* argv[], const std::function<void(QApplication&)>& beforeRun)
{
    useUtf8LocaleWhereNoneIsSet();
    if (!choosePlatformForThisProcess(argc, argv))
        return 1;
    QApplication app(argc, argv);
    if (const std::optional<int> refused = refuseLeftoverArguments(QCoreApplication::arguments()))
        return *refused;
    setApplicationIdentity();
    // The program ends only through the start screen's exit button.
    QApplication::setQuitOnLastWindowClosed(false);
    installRussianTranslations(app);
    installGameFonts(app);

    SharedState shared;
    shared.cardTable = buildCardTable();

    QtEventPump pump;
    QtPictureFiles pictures;
    ClockRandomSource random;
    ScreenManager screens;
    const ProgramFolders folders = resolveProgramFolder(QCoreApplication::applicationDirPath());
    const QString& folder = folders.folder;
    // Outlives the screens: a seat taken at the start screen is held at the table, and every seat
    // goes when the program ends.
    PlayerSeats seats(folder);
    const QLocale locale;
    // Each screen's dialogs open over that screen, even when no window is active (right after
    // another dialog closed).
    const auto dialogsOf = [&screens](Screen screen) {
        return QtDialogs([&screens, screen] { return screens.window(screen); });
    };
    QtDialogs startDialogs = dialogsOf(Screen::Start);
    QtDialogs tableDialogs = dialogsOf(Screen::Table);
    QtDialogs settingsDialogs = dialogsOf(Screen::Settings);

    screens.setFactory(Screen::Start, [&] {
        return new StartScreen(StartServices{shared, startDialogs, screens, random, seats, folder,
                                             locale, folders.extraPlayers});
    });
    screens.setFactory(Screen::Table, [&] {
        return new TableWidget(
            TableServices{shared, tableDialogs, pump, screens, random, seats, folder, locale});
    });
    screens.setFactory(Screen::Settings, [&] {
        return new SettingsScreen(
            SettingsServices{shared, settingsDialogs, screens, pictures, folder});
    });
    screens.setFactory(Screen::Rules, [&] { return new RulesScreen(screens); });

    screens.showScreen(Screen::Start);
    // Told once, over the first start screen: coming back to it later says nothing again.
    if (!folders.problem.isEmpty()) {
        QTimer::singleShot(0, &app, [&] {
            startDialogs.message(folders.problem, MessageButtons::Ok, MessageIcon::Warning,
                                 QString());
        });
    }
    if (beforeRun)
        beforeRun(app);
    return app.exec();
}
