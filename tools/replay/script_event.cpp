/*
 * Turns one line of JSON into a ScriptEvent or throws with a message that says what is wrong.
 * parseScriptEvent works from the outside in: the line must be a JSON object, hold exactly one
 * event key and no stray keys, and only then does the helper for that kind convert the value. Just
 * the field that belongs to the kind is filled; the others keep their defaults. The helpers test
 * the JSON type themselves because Qt's getters return a default for a wrong type instead of
 * failing.
 */
#include "script_event.h"

#include "table/rules/table_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

using Kind = ScriptEvent::Kind;

// The order here, not the order on the line, decides how two events are reported: a line with tick
// first and cut second fails with "cut and tick". The key locale is missing because it only
// accompanies player.
const std::pair<const char*, Kind> kEventKeys[] = {
    {"random", Kind::Random}, {"player", Kind::Player}, {"answer", Kind::Answer},
    {"cut", Kind::Cut},       {"mouse", Kind::Mouse},   {"click", Kind::Click},
    {"key", Kind::Key},       {"tick", Kind::Tick},     {"idle", Kind::Idle}};

[[noreturn]] void fail(const QString& what)
{
    throw std::invalid_argument(what.toStdString());
}

// Accepts a number only if it is whole and fits 32 bits: 3.0 gives 3, while 3.5 and 2147483648 are
// refused. The range has to be tested before the cast, since converting a double that does not fit
// is undefined. Without isDouble, a string would pass as 0.
qint32 int32(const QJsonValue& value, const QString& what)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::trunc(number) ||
        number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        fail(what + QStringLiteral(" must be a whole number"));
    return qint32(number);
}

// An empty string is accepted; only a value of another type fails.
QString text(const QJsonValue& value, const QString& what)
{
    if (!value.isString())
        fail(what + QStringLiteral(" must be a string"));
    return value.toString();
}

// Refusing unknown keys makes a misspelled optional key, such as "hnt" for "hint", an error
// instead of a silent default.
void checkKeys(const QJsonObject& object, const QStringList& allowed, const QString& where)
{
    for (const QString& key : object.keys()) {
        if (!allowed.contains(key))
            fail(QStringLiteral("unexpected key \"%1\" in %2").arg(key, where));
    }
}

// An empty array is accepted and gives an empty list.
std::vector<float> randomValues(const QJsonValue& value)
{
    if (!value.isArray())
        fail(QStringLiteral("random must be an array of numbers"));
    std::vector<float> values;
    for (const QJsonValue& item : value.toArray()) {
        // The shuffle turns each value into a deck place; one outside [0, 1) has no place.
        const double number = item.toDouble(-1);
        if (!item.isDouble() || number < 0 || number >= 1)
            fail(QStringLiteral("random values must be numbers from 0 up to, not including, 1"));
        values.push_back(float(number));
    }
    return values;
}

// Takes the whole line, not just the value of player, because locale stands beside the player
// object and not inside it.
PlayerLine player(const QJsonObject& line)
{
    const QJsonValue value = line.value(QLatin1String("player"));
    if (!value.isObject())
        fail(QStringLiteral("player must be an object"));
    const QJsonObject player = value.toObject();
    checkKeys(player, {"name", "money", "won", "lost", "hint"}, QStringLiteral("player"));
    if (!player.contains(QLatin1String("name")) || !player.contains(QLatin1String("money")))
        fail(QStringLiteral("player needs a name and money"));

    // Optional keys that are absent leave the defaults of PlayerLine: won and lost 0, no hint, the
    // C locale.
    PlayerLine result;
    result.name = text(player.value(QLatin1String("name")), QStringLiteral("name"));
    result.money = int32(player.value(QLatin1String("money")), QStringLiteral("money"));
    // Three cases differ: no won key means 0, null means no value at all, and a number is kept as
    // a double, so a fraction passes here though money and lost must be whole.
    if (player.contains(QLatin1String("won"))) {
        const QJsonValue won = player.value(QLatin1String("won"));
        if (won.isNull())
            result.won = std::nullopt;
        else if (won.isDouble())
            result.won = won.toDouble();
        else
            fail(QStringLiteral("won must be a number or null"));
    }
    if (player.contains(QLatin1String("lost")))
        result.lost = int32(player.value(QLatin1String("lost")), QStringLiteral("lost"));
    if (player.contains(QLatin1String("hint"))) {
        const QJsonValue hint = player.value(QLatin1String("hint"));
        if (!hint.isBool())
            fail(QStringLiteral("hint must be true or false"));
        result.hint = hint.toBool();
    }
    if (line.contains(QLatin1String("locale"))) {
        const QString name = text(line.value(QLatin1String("locale")), QStringLiteral("locale"));
        result.locale = QLocale(name);
        // QLocale falls back to C for a name it does not know.
        if (result.locale.language() == QLocale::C && name != QLatin1String("C"))
            fail(QStringLiteral("unknown locale \"%1\"").arg(name));
    }
    return result;
}

QPoint mouse(const QJsonValue& value)
{
    const QJsonArray point = value.toArray();
    // toArray gives an empty array for any other type, so reading the size is harmless. Negative
    // coordinates pass; only the shape and whole numbers are checked.
    if (!value.isArray() || point.size() != 2)
        fail(QStringLiteral("mouse must be [x, y] in twips"));
    return QPoint(int32(point[0], QStringLiteral("x")), int32(point[1], QStringLiteral("y")));
}

TableButton button(const QJsonValue& value)
{
    const QString name = text(value, QStringLiteral("click"));
    // Compares with the names the state line prints, case included. The casts rely on the buttons
    // being numbered from 0 to kTableButtonCount - 1 without gaps.
    for (int i = 0; i < kTableButtonCount; ++i) {
        if (tableButtonName(TableButton(i)) == name)
            return TableButton(i);
    }
    fail(QStringLiteral("unknown button \"%1\"").arg(name));
}

TableTimer timer(const QJsonValue& value)
{
    const QString name = text(value, QStringLiteral("tick"));
    for (int i = 0; i < kTableTimerCount; ++i) {
        if (tableTimerName(TableTimer(i)) == name)
            return TableTimer(i);
    }
    fail(QStringLiteral("unknown timer \"%1\"").arg(name));
}

} // namespace

ScriptEvent parseScriptEvent(const QByteArray& line)
{
    // A blank line is not a separator: it is refused like any other bad line and ends the replay.
    if (line.trimmed().isEmpty())
        fail(QStringLiteral("an empty line"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("invalid JSON: %1 at offset %2")
                 .arg(error.errorString())
                 .arg(error.offset));
    if (!document.isObject())
        fail(QStringLiteral("not a JSON object"));
    const QJsonObject object = document.object();

    ScriptEvent event;
    QString eventKey;
    // The loop goes on after a match so that a second event key is noticed.
    for (const auto& [key, kind] : kEventKeys) {
        if (!object.contains(QLatin1String(key)))
            continue;
        if (!eventKey.isEmpty())
            fail(QStringLiteral("two events on one line: %1 and %2").arg(eventKey, key));
        eventKey = QLatin1String(key);
        event.kind = kind;
    }
    if (eventKey.isEmpty())
        fail(QStringLiteral("unknown event: %1").arg(QString::fromUtf8(line.trimmed())));
    // Only now is the kind known, and with it whether locale may appear: {"cut": 3, "locale": "C"}
    // is refused for its second key.
    QStringList allowed{eventKey};
    if (event.kind == Kind::Player)
        allowed += QStringLiteral("locale");
    checkKeys(object, allowed, QStringLiteral("the %1 event").arg(eventKey));

    const QJsonValue value = object.value(eventKey);
    switch (event.kind) {
    case Kind::Random:
        event.random = randomValues(value);
        break;
    case Kind::Player:
        event.player = player(object);
        break;
    case Kind::Answer:
        event.answer = text(value, QStringLiteral("answer"));
        break;
    case Kind::Cut:
        event.strip = int32(value, QStringLiteral("cut"));
        // Strips count from 1, and the last one, kStripCount, is included.
        if (event.strip < 1 || event.strip > table_layout::kStripCount)
            fail(QStringLiteral("cut must name a strip from 1 to %1")
                     .arg(table_layout::kStripCount));
        break;
    case Kind::Mouse:
        event.mouse = mouse(value);
        break;
    case Kind::Click:
        event.button = button(value);
        break;
    case Kind::Key: {
        const QString key = text(value, QStringLiteral("key"));
        // The size counts UTF-16 units, so an empty string fails, and so does a single symbol that
        // needs a surrogate pair, such as an emoji.
        if (key.size() != 1)
            fail(QStringLiteral("key must be one character"));
        event.key = key[0];
        break;
    }
    case Kind::Tick:
        event.timer = timer(value);
        break;
    case Kind::Idle:
        // The comparison includes the type, so 1 and "true" are refused as well as false.
        if (value != QJsonValue(true))
            fail(QStringLiteral("idle must be true"));
        break;
    }
    return event;
}
