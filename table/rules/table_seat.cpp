#include "table_seat.h"

#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/seated_player_file.h"
#include "services/dialogs.h"
#include "services/screens.h"
#include "table_services.h"
#include "table_texts.h"
#include "table_waits.h"

using namespace table_texts;

TableSeat::TableSeat(TableServices& services, TableWaits& waits)
    : services_(services), waits_(waits)
{
}

void TableSeat::leave()
{
    SharedState& shared = services_.shared;
    const FileOutcome written =
        saveSeatedPlayer(shared.seat, services_.programFolder, shared.playerName,
                         shared.playerMoney, shared.gamesWon, shared.gamesLost);
    if (shared.playerMoney <= 0) {
        // The money is gone: the player's file goes, and the visit ends whatever the disk says.
        const FileOutcome deleted =
            deleteSeatedPlayer(shared.seat, services_.programFolder, shared.playerName);
        if (!deleted.ok)
            waits_.showMessage(deleted.message, kSaveFailedTitle);
    } else if (!written.ok && !agreesToLeaveUnsaved(written.message, kSaveFailedTitle)) {
        return;
    }
    closeTable();
}

void TableSeat::closeTable()
{
    // Saved, deleted or left unsaved: the player may sit down at another copy's table now.
    services_.shared.seat = Seat();
    services_.screens.showScreen(Screen::Start);
    services_.screens.closeScreen(Screen::Table);
}

bool TableSeat::agreesToLeaveUnsaved(const QString& failure, const QString& title)
{
    return waits_.askYesNo(failure + QStringLiteral("\r\n") + kLeaveUnsavedQuestion,
                           MessageIcon::Warning, title);
}
