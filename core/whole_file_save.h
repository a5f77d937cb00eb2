#pragma once

#include <QByteArray>
#include <QString>

// What became of a save: when it failed, why, in Russian words that follow a colon.
struct SaveOutcome
{
    bool ok = true;
    QString reason;
};

// Makes bytes the whole content of the file at path. The old file is replaced only once every
// byte of the new one is written and flushed; otherwise it stays byte for byte and no temporary
// file is left. A symbolic link at path is replaced itself, never written through, so a save
// stays in the folder it names; a save that fails leaves the link as it was.
SaveOutcome saveWholeFile(const QString& path, const QByteArray& bytes);

// Whether a file of that name in the folder, and the temporary file a save writes beside it,
// both fit the longest file name the folder's file system takes.
bool fileNameFitsForSaving(const QString& folder, const QString& fileName);
