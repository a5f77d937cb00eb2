/*
 * Both functions take the same three steps: ask the seat for a problem, change the file, then let
 * the seat claim what is on disk.
 */
#include "seated_player_file.h"

#include "player_seats.h"

FileOutcome saveSeatedPlayer(Seat& seat, const QString& folder, const QString& name, qint32 money,
                             const std::optional<double>& won, qint32 lost)
{
    // An empty text means no problem; any other returns before the disk is touched.
    if (const QString problem = seat.saveProblem(); !problem.isEmpty())
        return {false, QStringLiteral("Не удалось сохранить игрока «%1»: %2.").arg(name, problem)};
    const FileOutcome written = writePlayerFile(folder, name, money, won, lost);
    seat.ownFileAsItIs();
    return written;
}

FileOutcome deleteSeatedPlayer(Seat& seat, const QString& folder, const QString& name)
{
    if (const QString problem = seat.saveProblem(); !problem.isEmpty())
        return {false,
                QStringLiteral("Не удалось удалить файл игрока «%1»: %2.").arg(name, problem)};
    const FileOutcome deleted = deletePlayerFile(folder, name);
    // Reached even when the deletion failed, and must follow it, so that the seat claims the state
    // left afterwards.
    seat.ownFileAsItIs();
    return deleted;
}
