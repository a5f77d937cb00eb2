// Words typed at the table that add or set money, rename the player or show a covered card.

#include "table_hidden_commands.h"

#include "core/look_alike_names.h"
#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/same_file.h"
#include "core/seated_player_file.h"
#include "hidden_words.h"
#include "table_controls.h"
#include "table_seat.h"
#include "table_services.h"
#include "table_texts.h"
#include "table_waits.h"

#include <QDir>
#include <limits>

using namespace table_texts;

TableHiddenCommands::TableHiddenCommands(TableServices& services, const NumberFormat& format,
                                         TableWaits& waits, TableSeat& seat,
                                         TableControls& controls)
    : services_(services), format_(format), waits_(waits), seat_(seat), controls_(controls)
{
}

void TableHiddenCommands::reset()
{
    typedKeys_.clear();
    runTypingTimer(false);
}

void TableHiddenCommands::keyPress(QChar character, const CardsToPeekAt& cards)
{
    // The first key of a run finds nothing typed and stops the timer; the next one starts it.
    runTypingTimer(!typedKeys_.isEmpty());
    const QChar key = character.toUpper();
    if (isKeptLetter(key))
        typedKeys_ += key;
    else
        typedKeys_.clear();
    runHiddenCommand(cards);
    if (typedKeys_.size() > kLongestHiddenWord)
        typedKeys_.clear();
}

void TableHiddenCommands::tickTypingTimer()
{
    typedKeys_.clear();
    runTypingTimer(false);
}

void TableHiddenCommands::runHiddenCommand(const CardsToPeekAt& cards)
{
    QString& typed = typedKeys_;
    if (typed == kSmallChipsWord) {
        changeMoneyBy(2000);
        typed.clear();
    }
    if (typed == kHeapsOfChipsWord) {
        changeMoneyBy(10000);
        typed.clear();
    }
    if (typed == kPickYourAmountWord) {
        pickAmount();
        typed.clear();
    }
    if (typed == kSwapIdentityWord) {
        typed.clear();
        swapIdentity(cards);
    } else if (typed == kPeekAtDealerWord && cards.coveredCard) {
        const QString rank = rankText(*cards.coveredCard);
        typed.clear();
        waits_.showMessage(kDealerCard + rank, kCheaterTitle);
    } else if (typed == kPeekUpcomingWord && cards.nextCard) {
        // Until a used-up shoe is shuffled and cut, the next card is not known yet.
        waits_.showMessage(kNextCard + rankText(*cards.nextCard), kCheaterTitle);
        typed.clear();
    }
}

void TableHiddenCommands::pickAmount()
{
    // Cancel, text that is no number, or an amount beyond the money's range changes nothing.
    const std::optional<Amount> amount =
        parseAmount(waits_.ask(kAmountPrompt, kCheaterTitle), format_);
    if (!amount)
        return;
    const qint64 whole = amount->toWhole();
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return;
    services_.shared.playerMoney = qint32(whole);
}

namespace {

// Why the player cannot take the new name at the table, or "" when it can: a name that cannot be
// saved, or one a reader cannot tell from another saved player's.
QString newNameProblem(const QString& folder, const QString& newName, const QString& oldName)
{
    if (QString problem = playerNameProblem(folder, newName); !problem.isEmpty())
        return problem;
    const QStringList saved =
        QDir(folder).entryList({QStringLiteral("*") + kPlayerFileSuffix}, QDir::Files);
    if (const QString lookAlike = lookAlikePlayer(saved, newName, oldName); !lookAlike.isEmpty())
        return lookAlikeText(newName, lookAlike);
    return QString();
}

} // namespace

void TableHiddenCommands::swapIdentity(const CardsToPeekAt& cards)
{
    SharedState& shared = services_.shared;
    // Ask first and write the new file before the old one goes, so that a Cancel or a failed
    // write never loses the player's record.
    const QString newName =
        typedPlayerName(waits_.ask(kNewNamePrompt, kCheaterTitle),
                        QDir(services_.programFolder)
                            .entryList({QStringLiteral("*") + kPlayerFileSuffix}, QDir::Files));
    if (newName.isEmpty())
        return;
    if (const QString problem = newNameProblem(services_.programFolder, newName, shared.playerName);
        !problem.isEmpty()) {
        waits_.showMessage(problem, kCheaterTitle);
        return;
    }
    // The seat moves with the name: the new name's is taken first and the old one given up only
    // once the rename is done, so that no other copy seats the player under either name between.
    // On every road out before that, the new seat gives itself up.
    Seat newSeat = services_.seats.take(newName);
    if (!newSeat) {
        waits_.showMessage(newSeat.message(), kCheaterTitle);
        return;
    }
    // A saved player who sits nowhere is replaced only when the player says so, as at the start.
    if (savesOverAnotherPlayer(services_.programFolder, newName, shared.playerName) &&
        !waits_.askYesNo(kReplacePlayerQuestion, MessageIcon::None, kReplacePlayerTitle)) {
        return;
    }
    const FileOutcome written =
        saveSeatedPlayer(newSeat, services_.programFolder, newName, shared.playerMoney, 0.0, 0);
    if (!written.ok) {
        // Between hands the table may be left as after a failed save on leaving; during a hand
        // it cannot, so the player only learns why and plays on under the old name.
        if (cards.stakeStanding)
            waits_.showMessage(written.message, kCheaterTitle);
        else if (seat_.agreesToLeaveUnsaved(written.message, kCheaterTitle))
            seat_.closeTable();
        return;
    }
    const QString oldName = shared.playerName;
    shared.playerName = newName;
    controls_.nameLabel = newName;
    shared.gamesWon = 0.0;
    shared.gamesLost = 0;
    // A new name that differs in letter case only is the old file itself where the file system
    // ignores case: deleting the old name would delete the file just written.
    if (!sameFile(playerFilePath(services_.programFolder, oldName),
                  playerFilePath(services_.programFolder, newName))) {
        const FileOutcome deleted =
            deleteSeatedPlayer(shared.seat, services_.programFolder, oldName);
        if (!deleted.ok)
            waits_.showMessage(deleted.message, kCheaterTitle);
    }
    // The old name's seat is given up here.
    shared.seat = std::move(newSeat);
}

void TableHiddenCommands::runTypingTimer(bool running)
{
    typingTimerRunning_ = running;
    controls_.typingTimerEnabled = running;
}

void TableHiddenCommands::changeMoneyBy(qint64 dollars)
{
    qint32& money = services_.shared.playerMoney;
    money = saturateToInt32(qint64(money) + dollars);
}
