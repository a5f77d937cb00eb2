#pragma once

#include <QFile>
#include <QString>

// Opens the file at path for reading when it is a regular file, a link to one included. A FIFO,
// a device, a socket or a folder is refused at once and never waited on, even when it takes the
// file's place between the check and the opening. reason, when given, then says why in Russian.
bool openRegularFile(QFile& file, const QString& path, QString* reason = nullptr);
