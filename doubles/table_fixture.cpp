#include "table_fixture.h"

#include "core/player_file.h"
#include "script_failures.h"

#include <QFile>

TableFixture::TableFixture(const std::vector<CardCode>& firstCards, qint32 money,
                           const QLocale& locale)
{
    shared.cardTable = buildCardTable();
    shared.playerName = QStringLiteral("Анна");
    shared.playerMoney = money;
    shared.gamesWon = 0.0;
    shared.gamesLost = 0;
    // The file the start screen leaves; a test that found none would fail for a reason it does
    // not name.
    const FileOutcome written = writePlayerFile(folder.path(), shared.playerName, money, 0.0, 0);
    if (!written.ok)
        reportScriptFailure(QStringLiteral("table fixture: ") + written.message);

    random.add(riggedShuffle(shared.cardTable, deckStartingWith(shared.cardTable, firstCards)));
    // Later shuffles, unless a test feeds its own values: ten swaps of the first card with
    // itself, which leave the deck as it was.
    random.repeatWhenDry(0.0f);

    rules_ = std::make_unique<TableRules>(
        TableServices{shared, dialogs, pump, screens, random, seats, folder.path(), locale});
    driver_ = std::make_unique<TableDriver>(*rules_, TableDriver::Timers::TickWhenTold);
    // A test whose script runs dry in a wait for the cut fails; the player then cuts, so that
    // play unwinds and the other tests still run.
    pump.setWayOut([this] { driver_->clickStrip(1); });
    driver_->load();
}

void TableFixture::bet(const QString& answer, const QStringList& thenAnswers)
{
    dialogs.expectPrompt(QStringLiteral("Введите ставку"), answer);
    for (const QString& then : thenAnswers)
        dialogs.expectMessage(QString(), then);
    driver_->mouseDown(5000, 3000);
}

void TableFixture::typeKeys(const QString& keys)
{
    for (const QChar key : keys)
        driver_->keyPress(key);
}

QString TableFixture::playerFile() const
{
    return playerFilePath(folder.path(), shared.playerName);
}

bool TableFixture::playerFileExists() const
{
    return QFile::exists(playerFile());
}
