/*
 * Flattens a TableView into one JSON object. With a table open, factsOf copies the state of its
 * round, split and shoe into a TableFacts; without one, a default TableFacts and default
 * TableControls stand in, so the line has the same top-level keys either way. Small helpers turn
 * card arrays, dialog records and player files into JSON values, and stateLine adds them in the
 * order they are to appear. Nothing is kept between calls, but the player files are read from disk
 * each time, so the result depends on the folder as well as on the view.
 */
#include "state_line.h"

#include "core/number_rules.h"
#include "core/player_file.h"
#include "ordered_json_object.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

// The table's state as a line shows it; before the table opens, as it is before its load.
struct TableFacts
{
    Amount bet;
    bool insured = false;
    bool doubled = false;
    // Filled from the split's secondHandDue() and written under the key "split".
    bool splitMode = false;
    // Written under the key "proceed".
    bool tablePressed = false;
    int shoePos = 1;
    CardTableArray deck;
    OneBasedArray<qint16, kCardCount> shoe;
    OneBasedArray<CardCode, kMaxPlayerCards> playerCards;
    OneBasedArray<CardCode, kMaxDealerCards> dealerCards;
    int playerTotal = 0;
    int dealerTotal = 0;
    int playerCardCount = 0;
    int dealerCardCount = 0;
    QString typedKeys;
};

// Copies the values out, so the facts form a snapshot apart from the rules. A field added to
// TableFacts needs its line here too, or an open table would show the default.
TableFacts factsOf(const TableRules& rules)
{
    const TableRound& round = rules.round();
    const TableSplit& split = rules.split();
    TableFacts facts;
    facts.bet = rules.stake();
    facts.insured = round.hand().insured;
    // The table's doubled stays set from a double until the next deal, through a split's second
    // hand too.
    facts.doubled = round.hand().doubled || (split.secondHandPlayed() && split.hand(1).doubled);
    facts.splitMode = split.secondHandDue();
    facts.tablePressed = split.tablePressed();
    facts.shoePos = rules.shoe().shoePos();
    facts.deck = rules.shoe().deck();
    facts.shoe = rules.shoe().shoe();
    facts.playerCards = round.player().cards();
    facts.dealerCards = round.dealer().cards();
    facts.playerTotal = round.player().total();
    facts.dealerTotal = round.dealer().total();
    facts.playerCardCount = round.player().count();
    facts.dealerCardCount = round.dealer().count();
    facts.typedKeys = rules.hiddenCommands().typedKeys();
    return facts;
}

// Reads cards[1] to cards[count], as the arrays are one-based; count must not exceed the array's
// size. A count of 3 gives three numbers, 0 an empty array. The arrays differ in element type,
// hence the template and the conversion to int.
template <typename Array> QJsonArray codes(const Array& cards, int count)
{
    QJsonArray codes;
    for (int i = 1; i <= count; ++i)
        codes.append(int(cards[i]));
    return codes;
}

std::vector<OrderedJsonObject> dialogObjects(const std::vector<ScriptedDialogs::Record>& records)
{
    std::vector<OrderedJsonObject> dialogs;
    for (const ScriptedDialogs::Record& record : records) {
        OrderedJsonObject dialog;
        dialog.add(QStringLiteral("kind"), dialogKindName(record.kind))
            .add(QStringLiteral("text"), record.text)
            .add(QStringLiteral("title"), record.title)
            .add(QStringLiteral("answer"), record.answer);
        dialogs.push_back(dialog);
    }
    return dialogs;
}

// Maps each file name to its text, sorted by name so that the directory's own order does not show.
// Hidden files are asked for because on Unix a name beginning with a period would otherwise be
// left out.
OrderedJsonObject playerFiles(const QString& folder)
{
    OrderedJsonObject files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1Char('*') + kPlayerFileSuffix},
                                             QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened simply gets no key.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Bytes that are not valid UTF-8 come out as replacement characters.
        files.add(name, QString::fromUtf8(file.readAll()));
    }
    return files;
}

} // namespace

QByteArray stateLine(const TableView& view)
{
    const SharedState& shared = view.shared;
    // Before the table opens, what a table shows before it is loaded.
    const TableFacts facts = view.rules ? factsOf(*view.rules) : TableFacts();
    // A named default object, for the reference below to use while there is no table.
    const TableControls noControls;
    const TableControls& controls = view.rules ? view.rules->controls() : noControls;

    OrderedJsonObject labels;
    labels.add(QStringLiteral("Label1"), controls.nameLabel)
        .add(QStringLiteral("Label2"), view.rules ? view.rules->moneyCaption() : QString())
        .add(QStringLiteral("Label3"), view.rules ? view.rules->stakeCaption() : QString())
        .add(QStringLiteral("Label4"), controls.outcomeLabel);

    OrderedJsonObject enabled;
    QJsonArray red;
    // The cast relies on TableButton's values running from 0 to kTableButtonCount - 1. Each button
    // gets a key in enabled, while red lists only the names of the red ones, in the same order.
    for (int i = 0; i < kTableButtonCount; ++i) {
        const TableButton button = TableButton(i);
        enabled.add(tableButtonName(button), controls.button(button).enabled);
        if (controls.button(button).red)
            red.append(tableButtonName(button));
    }

    OrderedJsonObject timers;
    timers.add(tableTimerName(TableTimer::Bust), controls.bustTimerEnabled)
        .add(tableTimerName(TableTimer::Typing), controls.typingTimerEnabled);

    // The screen follows atTable but the facts follow rules, so a view with rules set and atTable
    // false reads "start" and still carries the table's cards. A gamesWon without a value becomes
    // null. The card lists have fixed lengths whatever player_count and dealer_count say.
    OrderedJsonObject line;
    line.add(QStringLiteral("event"), view.event)
        .add(QStringLiteral("screen"),
             view.atTable ? QStringLiteral("table") : QStringLiteral("start"))
        .add(QStringLiteral("name"), shared.playerName)
        .add(QStringLiteral("money"), shared.playerMoney)
        .add(QStringLiteral("won"), shared.gamesWon ? QJsonValue(*shared.gamesWon) : QJsonValue())
        .add(QStringLiteral("lost"), shared.gamesLost)
        // Whatever the player's locale, the stake is written with a period.
        .add(QStringLiteral("bet"), amountText(facts.bet, QLocale::c()))
        .add(QStringLiteral("insured"), facts.insured)
        .add(QStringLiteral("doubled"), facts.doubled)
        .add(QStringLiteral("split"), facts.splitMode)
        .add(QStringLiteral("proceed"), facts.tablePressed)
        .add(QStringLiteral("shoe_pos"), facts.shoePos)
        .add(QStringLiteral("deck"), codes(facts.deck, kCardCount))
        .add(QStringLiteral("shoe"), codes(facts.shoe, kCardCount))
        .add(QStringLiteral("player"), codes(facts.playerCards, kCardSlots))
        .add(QStringLiteral("dealer"), codes(facts.dealerCards, kCardSlots))
        .add(QStringLiteral("player_total"), facts.playerTotal)
        .add(QStringLiteral("dealer_total"), facts.dealerTotal)
        .add(QStringLiteral("player_count"), facts.playerCardCount)
        .add(QStringLiteral("dealer_count"), facts.dealerCardCount)
        .add(QStringLiteral("labels"), labels)
        .add(QStringLiteral("enabled"), enabled)
        .add(QStringLiteral("red"), red)
        .add(QStringLiteral("hole_covered"), controls.holeCovered)
        .add(QStringLiteral("strips"), controls.stripsVisible)
        .add(QStringLiteral("timers"), timers)
        .add(QStringLiteral("typed"), facts.typedKeys)
        .add(QStringLiteral("dialogs"), dialogObjects(view.dialogs))
        .add(QStringLiteral("files"), playerFiles(view.programFolder));
    return line.toJson();
}
