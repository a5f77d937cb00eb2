#include "program_folder.h"

#include "core/file_failure.h"
#include "core/player_file.h"
#include "core/whole_file_save.h"
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <unistd.h>

namespace {

// The player files already copied from the program folder, one file name a line.
const QString kCopiedPlayersRecord = QStringLiteral(".copied-players");

bool isInstalled(const QString& executableFolder)
{
    return QFileInfo::exists(
        QDir(installedDataFolder(executableFolder)).filePath(kCardBackFileName));
}

// Another user of the machine can neither list nor read the players.
bool makePrivateFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return QDir().mkpath(QFileInfo(path).absolutePath()) && QDir().mkdir(path, ownerOnly);
}

// Copies a regular file to where nothing stands yet. A copy keeps the mode of its source, and a
// read-only one could never be saved over, so its owner may write it.
bool copyWritable(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isFile() || !QFile::copy(source, target))
        return false;
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    return true;
}

// The user's card back, once there, is the user's choice and is never replaced.
void provideCardBack(const QString& folder, const QString& executableFolder)
{
    const QString target = QDir(folder).filePath(kCardBackFileName);
    if (QFileInfo::exists(target))
        return;
    for (const QString& source :
         {QDir(executableFolder).filePath(kCardBackFileName),
          QDir(installedDataFolder(executableFolder)).filePath(kCardBackFileName)}) {
        if (copyWritable(source, target))
            return;
    }
    writePictureFile(defaultCardBack().toImage(), target);
}

QStringList readCopiedPlayers(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void copyPlayersOnce(const QString& from, const QString& to)
{
    const QString recordPath = QDir(to).filePath(kCopiedPlayersRecord);
    QStringList copied = readCopiedPlayers(recordPath);
    bool added = false;
    for (const QString& file :
         QDir(from).entryList({QStringLiteral("*") + kPlayerFileSuffix}, QDir::Files, QDir::Name)) {
        if (copied.contains(file))
            continue;
        // A player the data folder already has was saved there since, and stays.
        const QString target = QDir(to).filePath(file);
        if (QFileInfo::exists(target) || copyWritable(QDir(from).filePath(file), target)) {
            copied << file;
            added = true;
        }
    }
    if (added)
        saveWholeFile(recordPath, copied.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace

QString installedDataFolder(const QString& executableFolder)
{
    return QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(MIRTAVO_INSTALLED_DATA)));
}

QString userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt takes a relative XDG_DATA_HOME from the working folder; the base directory rules say to
    // ignore it, so the players do not depend on where the game was started.
    if (QDir::isAbsolutePath(folder))
        return folder;
    return QDir::homePath() + QStringLiteral("/.local/share/") +
           QCoreApplication::applicationName();
}

ProgramFolders resolveProgramFolder(const QString& executableFolder)
{
    return resolveProgramFolder(executableFolder, userDataFolder());
}

ProgramFolders resolveProgramFolder(const QString& executableFolder, const QString& dataFolder)
{
    // Even where the installed game's folder can be written (root can write /usr/games), the
    // players belong to the user, not beside the program.
    if (!isInstalled(executableFolder) && QFileInfo(executableFolder).isWritable())
        return {executableFolder};
    if (dataFolder.isEmpty() || !makePrivateFolder(dataFolder))
        return {executableFolder};
    if (access(QFile::encodeName(dataFolder).constData(), W_OK | X_OK) != 0) {
        const QString reason = fileFailureReason(errno, QString());
        return {dataFolder, executableFolder,
                QStringLiteral("В папку данных «%1» нельзя записывать: %2.\r\n"
                               "Игроки видны, но ни игра, ни новые игроки, ни рубашка карт "
                               "не сохранятся.")
                    .arg(QDir::toNativeSeparators(dataFolder), reason)};
    }
    provideCardBack(dataFolder, executableFolder);
    copyPlayersOnce(executableFolder, dataFolder);
    return {dataFolder};
}
