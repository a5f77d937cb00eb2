#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes, to compare before and after; "<missing>" when it cannot be opened, which no
// file the tests write holds.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
