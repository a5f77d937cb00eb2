#pragma once

#include "table/rules/table_controls.h"

#include <QByteArray>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

// The player as the start screen hands them to the table.
struct PlayerLine
{
    QString name;
    qint32 money = 0;
    std::optional<double> won = 0.0;
    qint32 lost = 0;
    bool hint = false;
    QLocale locale = QLocale::c();
};

// One line of a replay script.
struct ScriptEvent
{
    enum class Kind
    {
        Random,
        Player,
        Answer,
        Cut,
        Mouse,
        Click,
        Key,
        Tick,
        Idle
    };

    Kind kind = Kind::Idle;
    std::vector<float> random;
    PlayerLine player;
    QString answer;
    int strip = 0;
    QPoint mouse;
    TableButton button = TableButton::Hit;
    QChar key;
    TableTimer timer = TableTimer::Money;
};

// Reads one line of the script. Throws std::invalid_argument saying what is wrong with it.
ScriptEvent parseScriptEvent(const QByteArray& line);
