#include "program_folder.h"

#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool IsInstalled(const QString& executableFolder)
{
    return QFileInfo::exists(
        QDir(InstalledDataFolder(executableFolder)).filePath(kCardBackFileName));
}

// Another user of the machine can neither list nor read the players.
bool MakePrivateFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return QDir().mkpath(QFileInfo(path).absolutePath()) && QDir().mkdir(path, ownerOnly);
}

// The user's card back, once there, is the user's choice and is never replaced.
void ProvideCardBack(const QString& folder, const QString& executableFolder)
{
    const QString target = QDir(folder).filePath(kCardBackFileName);
    if (QFileInfo::exists(target))
        return;
    for (const QString& source :
         {QDir(executableFolder).filePath(kCardBackFileName),
          QDir(InstalledDataFolder(executableFolder)).filePath(kCardBackFileName)}) {
        if (QFile::copy(source, target))
            return;
    }
    WritePictureFile(DefaultCardBack().toImage(), target);
}

} // namespace

QString InstalledDataFolder(const QString& executableFolder)
{
    return QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(MIRTAVO_INSTALLED_DATA)));
}

QString ResolveProgramFolder(const QString& executableFolder)
{
    // Even where the installed game's folder can be written (root can write /usr/games), the
    // players belong to the user, not beside the program.
    if (!IsInstalled(executableFolder) && QFileInfo(executableFolder).isWritable())
        return executableFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty() || !MakePrivateFolder(data))
        return executableFolder;
    ProvideCardBack(data, executableFolder);
    return data;
}
