#include "whole_file_save.h"

#include "file_failure.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace {

// QSaveFile writes beside the file under its name followed by a dot and six random characters.
constexpr int kTemporarySuffixBytes = 7;
// The longest file name the usual Linux file systems take, for a folder that does not tell.
constexpr long kCommonNameMax = 255;

SaveOutcome Failed(int error, const QString& systemText)
{
    return {false, FileFailureReason(error, systemText)};
}

} // namespace

SaveOutcome SaveWholeFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo place(path);
    if (place.isDir() && !place.isSymLink())
        return Failed(EISDIR, QString());
    // QSaveFile follows a link and replaces the file it points to, which may lie anywhere.
    if (place.isSymLink()) {
        QFile link(path);
        errno = 0;
        if (!link.remove())
            return Failed(errno, link.errorString());
    }

    // Unbuffered, so that every write reaches the file at once and a short one is seen: Qt's
    // buffered flush can fail without QSaveFile noticing, and commit() then keeps a cut file.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(errno, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const SaveOutcome failed = Failed(errno, file.errorString());
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit())
        return Failed(errno, file.errorString());
    return {};
}

bool FileNameFitsForSaving(const QString& folder, const QString& fileName)
{
    const long limit = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    const long nameMax = limit > 0 ? limit : kCommonNameMax;
    return QFile::encodeName(fileName).size() + kTemporarySuffixBytes <= nameMax;
}
