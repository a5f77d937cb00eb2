/*
 * Builds a JSON object as text: each add turns its value into compact JSON and appends it to one
 * growing byte string, which toJson wraps in braces. Nothing looks for an earlier key, so one
 * added twice appears twice.
 */
#include "ordered_json_object.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// QJsonDocument writes only objects and arrays: write the value as an array of one and take
// the brackets off.
QByteArray valueJson(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

OrderedJsonObject& OrderedJsonObject::add(const QString& key, const QJsonValue& value)
{
    addMember(key, valueJson(value));
    return *this;
}

OrderedJsonObject& OrderedJsonObject::add(const QString& key, const OrderedJsonObject& value)
{
    addMember(key, value.toJson());
    return *this;
}

OrderedJsonObject& OrderedJsonObject::add(const QString& key,
                                          const std::vector<OrderedJsonObject>& values)
{
    QByteArray array = "[";
    for (const OrderedJsonObject& value : values) {
        // Anything longer than the opening bracket means an element is already in.
        if (array.size() > 1)
            array += ',';
        array += value.toJson();
    }
    addMember(key, array + ']');
    return *this;
}

QByteArray OrderedJsonObject::toJson() const
{
    return '{' + members_ + '}';
}

void OrderedJsonObject::addMember(const QString& key, const QByteArray& json)
{
    if (!members_.isEmpty())
        members_ += ',';
    // The key goes through valueJson too, which quotes it and escapes what JSON requires.
    members_ += valueJson(key) + ':' + json;
}
