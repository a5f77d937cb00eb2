#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <vector>

// A JSON object that keeps its keys in the order they were added; QJsonObject sorts them, and
// the replay's lines are read by people as well as by programs.
class OrderedJsonObject
{
public:
    OrderedJsonObject& add(const QString& key, const QJsonValue& value);
    OrderedJsonObject& add(const QString& key, const OrderedJsonObject& value);
    OrderedJsonObject& add(const QString& key, const std::vector<OrderedJsonObject>& values);

    // Compact, UTF-8, on one line.
    QByteArray toJson() const;

private:
    void addMember(const QString& key, const QByteArray& json);

    QByteArray members_;
};
