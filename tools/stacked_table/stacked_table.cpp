// Opens the table window for a player with 1000 $, on a deck stacked so that the cards given are
// dealt first, in order, with the window system's own dialogs and event pump: for screenshots of
// moments that a shuffled deck reaches only by chance, such as the pause between two split hands.
// Leaving the table ends it.
// Usage: mirtavo-stacked-table CODE...  (card codes, rank * 10 + suit: 81 is the 8 of hearts)

#include "core/card.h"
#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/rigged_shuffle.h"
#include "services/screens.h"
#include "table/window/table_widget.h"
#include "ui/app_setup.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_event_pump.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// Leaving the table, which shows the start screen, ends the program. It ends the event loop
// itself: quit() would first ask every window to close, and the table refuses, since only
// "Уйти." leaves it.
class LeavingScreens : public Screens
{
public:
    void showScreen(Screen screen) override
    {
        if (screen == Screen::Start)
            QCoreApplication::exit(0);
    }
    void closeScreen(Screen /*screen*/) override {}
    void endProgram() override { QCoreApplication::exit(0); }
};

int usage(const QString& problem)
{
    QTextStream(stderr) << "mirtavo-stacked-table: " << problem << "\n"
                        << "usage: mirtavo-stacked-table CODE...  (81 is the 8 of hearts)\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    installRussianTranslations(app);
    installGameFonts(app);

    std::vector<CardCode> cards;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        bool number = false;
        const int code = argument.toInt(&number);
        if (!number || !isValidCardCode(code))
            return usage(QStringLiteral("«%1» is no card code").arg(argument));
        if (std::find(cards.begin(), cards.end(), CardCode(code)) != cards.end())
            return usage(QStringLiteral("%1 is given twice").arg(code));
        cards.push_back(CardCode(code));
    }

    const QTemporaryDir folder;
    if (!folder.isValid())
        return usage(QStringLiteral("no temporary program folder: ") + folder.errorString());
    SharedState shared;
    shared.cardTable = buildCardTable();
    shared.playerName = QStringLiteral("Игрок");
    shared.playerMoney = 1000;
    shared.gamesWon = 0.0;
    if (const FileOutcome written =
            writePlayerFile(folder.path(), shared.playerName, shared.playerMoney, 0.0, 0);
        !written.ok) {
        return usage(written.message);
    }

    FixedRandomSource random;
    random.add(riggedShuffle(shared.cardTable, deckStartingWith(shared.cardTable, cards)));
    // Later shuffles leave the deck as it was.
    random.repeatWhenDry(0.0f);
    QtEventPump pump;
    LeavingScreens screens;
    PlayerSeats seats(folder.path());
    QPointer<TableWidget> table;
    QtDialogs dialogs([&table] { return table.data(); });
    table = new TableWidget(
        TableServices{shared, dialogs, pump, screens, random, seats, folder.path(), QLocale()});
    table->show();
    const int status = app.exec();
    delete table.data();
    return status;
}
