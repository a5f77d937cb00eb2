#include "replay_session.h"

#include "core/player_file.h"
#include "state_line.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

ReplaySession::ReplaySession(std::istream& script, std::ostream& states)
    : script_(script), states_(states), dialogs_([this](const ScriptedDialogs::Record& dialog) {
          running_.back().dialogs.push_back(dialog);
      })
{
    shared_.cardTable = buildCardTable();
    // Whenever the rules wait, the script's next lines are what the player does meanwhile.
    pump_.setSource([this] {
        // At the end of the script the source returns false, as there is nothing left to feed into
        // the wait.
        const std::optional<QByteArray> line = readLine();
        if (!line)
            return false;
        // Number and text are captured by value: line is gone when this function returns, and
        // lineCount_ may have moved on by the time the callback runs.
        pump_.then([this, number = lineCount_, text = *line] { playLine(number, text); });
        return true;
    });
}

QString ReplaySession::run()
{
    if (!folder_.isValid())
        return QStringLiteral("no temporary program folder: ") + folder_.errorString();
    try {
        while (const std::optional<QByteArray> line = readLine())
            playLine(lineCount_, *line);
    } catch (const std::exception& error) {
        // The innermost event still running is the one that failed.
        const int line = running_.empty() ? lineCount_ : running_.back().line;
        return QStringLiteral("line %1: %2").arg(line).arg(QString::fromUtf8(error.what()));
    }
    return QString();
}

std::optional<QByteArray> ReplaySession::readLine()
{
    std::string line;
    if (!std::getline(script_, line))
        return std::nullopt;
    // Counted only after a successful read, so the end of the script does not add a line. The
    // first line is number 1.
    ++lineCount_;
    return QByteArray::fromStdString(line);
}

void ReplaySession::playLine(int number, const QByteArray& line)
{
    running_.push_back({number, {}});
    const std::size_t depth = running_.size();
    play(parseScriptEvent(line));
    // The line that ended a pause has shown its state already.
    if (running_.size() != depth)
        return;
    writeState(running_.back());
    running_.pop_back();
}

void ReplaySession::waitOutPause(bool pausedBefore)
{
    // An event that began the pause between a split's hands waits, as one that waits for the
    // cut does: the next lines are played meanwhile, and it shows the second hand it ends with.
    if (!pausedBefore && pausing())
        pump_.waitUntil([this] { return !pausing(); });
}

bool ReplaySession::pausing() const
{
    return rules_ && rules_->waitingBetweenSplitHands();
}

void ReplaySession::endPause()
{
    // The line that ends the pause is done; what follows (the second hand laid out, its
    // insurance question) belongs to the line that waited.
    writeState(running_.back());
    running_.pop_back();
}

void ReplaySession::play(const ScriptEvent& event)
{
    const bool pausedBefore = pausing();
    switch (event.kind) {
    case ScriptEvent::Kind::Random:
        random_.add(event.random);
        break;
    case ScriptEvent::Kind::Player:
        openTable(event.player);
        break;
    case ScriptEvent::Kind::Answer:
        dialogs_.answer(event.answer);
        break;
    case ScriptEvent::Kind::Cut:
        table().clickStrip(event.strip);
        break;
    case ScriptEvent::Kind::Mouse:
        table().mouseDown(event.mouse.x(), event.mouse.y());
        break;
    case ScriptEvent::Kind::Click:
        table().clickButton(event.button);
        break;
    case ScriptEvent::Kind::Key:
        table().keyPress(event.key);
        break;
    case ScriptEvent::Kind::Tick:
        table().tick(event.timer);
        break;
    case ScriptEvent::Kind::Idle: {
        // Refused before the player line and once the table has been left.
        TableDriver& driver = table();
        for (int i = 0; i < kTableTimerCount; ++i) {
            // A bust check that takes the last money leaves the table, and its timers stop.
            if (screens_.closed(Screen::Table))
                break;
            // The timers after one whose tick began a pause tick once it is over.
            const bool pausedBeforeTick = pausing();
            driver.tick(TableTimer(i));
            waitOutPause(pausedBeforeTick);
        }
        return;
    }
    }
    waitOutPause(pausedBefore);
}

void ReplaySession::openTable(const PlayerLine& player)
{
    if (rules_)
        throw std::invalid_argument("a second player line: the table is already open");
    if (const QString problem = playerNameProblem(folder_.path(), player.name); !problem.isEmpty())
        throw std::invalid_argument("the player's name is refused: " + problem.toStdString());
    shared_.playerName = player.name;
    shared_.playerMoney = player.money;
    shared_.gamesWon = player.won;
    shared_.gamesLost = player.lost;
    shared_.hintEnabled = player.hint;
    // The start screen saves the player before it opens the table.
    const FileOutcome written =
        writePlayerFile(folder_.path(), player.name, player.money, player.won, player.lost);
    if (!written.ok)
        throw std::runtime_error(written.message.toStdString());
    rules_ = std::make_unique<TableRules>(TableServices{shared_, dialogs_, pump_, screens_, random_,
                                                        seats_, folder_.path(), player.locale});
    rules_->setPauseEndCallback([this] { endPause(); });
    driver_ = std::make_unique<TableDriver>(*rules_, TableDriver::Timers::TickWhenTold);
    driver_->load();
}

TableDriver& ReplaySession::table()
{
    if (!driver_)
        throw std::invalid_argument("a table event before the player line");
    if (screens_.closed(Screen::Table))
        throw std::invalid_argument("a table event after the table was left");
    return *driver_;
}

void ReplaySession::writeState(const RunningEvent& event)
{
    // Random and answer lines may come before the player line, so rules_ can still be null here.
    // After the table is left it stays set, and the line goes on showing the last round.
    const TableView view{event.line,    rules_ && !screens_.closed(Screen::Table),
                         shared_,       rules_.get(),
                         event.dialogs, folder_.path()};
    states_ << stateLine(view).toStdString() << '\n' << std::flush;
}
