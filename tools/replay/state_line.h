#pragma once

#include "core/shared_state.h"
#include "doubles/scripted_dialogs.h"
#include "table/rules/table_rules.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Everything one state line shows, as it stands after an event.
struct TableView
{
    int event = 0;
    bool atTable = false; // false before the table opens and once it has been left
    const SharedState& shared;
    const TableRules* rules;                             // none before the table opens
    const std::vector<ScriptedDialogs::Record>& dialogs; // opened during the event
    QString programFolder;
};

// The view as one compact JSON object, keys in a fixed order, without the line break.
QByteArray stateLine(const TableView& view);
