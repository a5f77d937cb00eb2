#include "program_folder.h"

#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The card back an installed game carries beside its other data.
QString InstalledCardBack()
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("mirtavo/") + kCardBackFileName);
}

void ProvideCardBack(const QString& folder, const QString& executableFolder)
{
    const QString target = QDir(folder).filePath(kCardBackFileName);
    if (QFileInfo::exists(target))
        return;
    for (const QString& source :
         {QDir(executableFolder).filePath(kCardBackFileName), InstalledCardBack()}) {
        if (!source.isEmpty() && QFile::copy(source, target))
            return;
    }
    WritePictureFile(DefaultCardBack().toImage(), target);
}

} // namespace

QString ResolveProgramFolder(const QString& executableFolder)
{
    if (QFileInfo(executableFolder).isWritable())
        return executableFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return executableFolder;
    ProvideCardBack(data, executableFolder);
    return data;
}
