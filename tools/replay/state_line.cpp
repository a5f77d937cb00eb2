#include "state_line.h"

#include "core/number_rules.h"
#include "core/player_file.h"
#include "ordered_json_object.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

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

OrderedJsonObject playerFiles(const QString& folder)
{
    OrderedJsonObject files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1Char('*') + kPlayerFileSuffix},
                                             QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        files.add(name, QString::fromUtf8(file.readAll()));
    }
    return files;
}

} // namespace

QByteArray stateLine(const TableView& view)
{
    const SharedState& shared = view.shared;
    const TableState& state = view.state;
    const TableControls& controls = view.controls;

    OrderedJsonObject labels;
    labels.add(QStringLiteral("Label1"), controls.nameLabel)
        .add(QStringLiteral("Label2"), view.moneyCaption)
        .add(QStringLiteral("Label3"), view.stakeCaption)
        .add(QStringLiteral("Label4"), controls.outcomeLabel);

    OrderedJsonObject enabled;
    QJsonArray red;
    for (int i = 0; i < kTableButtonCount; ++i) {
        const TableButton button = TableButton(i);
        enabled.add(tableButtonName(button), controls.button(button).enabled);
        if (controls.button(button).red)
            red.append(tableButtonName(button));
    }

    OrderedJsonObject timers;
    timers.add(tableTimerName(TableTimer::Bust), controls.bustTimerEnabled)
        .add(tableTimerName(TableTimer::Typing), controls.typingTimerEnabled);

    OrderedJsonObject line;
    line.add(QStringLiteral("event"), view.event)
        .add(QStringLiteral("screen"),
             view.atTable ? QStringLiteral("table") : QStringLiteral("start"))
        .add(QStringLiteral("name"), shared.playerName)
        .add(QStringLiteral("money"), shared.playerMoney)
        .add(QStringLiteral("won"), shared.gamesWon ? QJsonValue(*shared.gamesWon) : QJsonValue())
        .add(QStringLiteral("lost"), shared.gamesLost)
        // Whatever the player's locale, the stake is written with a period.
        .add(QStringLiteral("bet"), amountText(state.bet, QLocale::c()))
        .add(QStringLiteral("insured"), state.insured)
        .add(QStringLiteral("doubled"), state.doubled)
        .add(QStringLiteral("split"), state.splitMode)
        .add(QStringLiteral("proceed"), state.tablePressed)
        .add(QStringLiteral("shoe_pos"), state.shoePos)
        .add(QStringLiteral("deck"), codes(state.deck, kCardCount))
        .add(QStringLiteral("shoe"), codes(state.shoe, kCardCount))
        .add(QStringLiteral("player"), codes(state.playerCards, kCardSlots))
        .add(QStringLiteral("dealer"), codes(state.dealerCards, kCardSlots))
        .add(QStringLiteral("player_total"), state.playerTotal)
        .add(QStringLiteral("dealer_total"), state.dealerTotal)
        .add(QStringLiteral("player_count"), state.playerCardCount)
        .add(QStringLiteral("dealer_count"), state.dealerCardCount)
        .add(QStringLiteral("labels"), labels)
        .add(QStringLiteral("enabled"), enabled)
        .add(QStringLiteral("red"), red)
        .add(QStringLiteral("hole_covered"), controls.holeCovered)
        .add(QStringLiteral("strips"), controls.stripsVisible)
        .add(QStringLiteral("timers"), timers)
        .add(QStringLiteral("typed"), state.typedKeys)
        .add(QStringLiteral("dialogs"), dialogObjects(view.dialogs))
        .add(QStringLiteral("files"), playerFiles(view.programFolder));
    return line.toJson();
}
