#include "whole_file_save.h"

#include "file_failure.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// QSaveFile writes beside the file under its name followed by a dot and six random characters.
constexpr int kTemporarySuffixBytes = 7;
// The longest file name the usual Linux file systems take, for a folder that does not tell.
constexpr long kCommonNameMax = 255;

// A name taken by some other file is tried again with other random characters, this many times.
constexpr int kTemporaryNameAttempts = 16;

// Six random letters and digits, as QSaveFile puts after the dot.
QString temporarySuffix()
{
    static const char kCharacters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < kTemporarySuffixBytes - 1; ++i)
        suffix += QLatin1Char(kCharacters[QRandomGenerator::global()->bounded(62)]);
    return suffix;
}

SaveOutcome failure(int error, const QString& systemText)
{
    return {false, fileFailureReason(error, systemText)};
}

// QSaveFile follows a link and replaces the file it points to, which may lie anywhere. Here the
// new file is written whole beside the link under a temporary name, and rename(2), which replaces
// the link itself and never its target, puts it in the link's place; until then the link stays as
// it was, and a failed save removes the temporary file.
SaveOutcome replaceLink(const QString& path, const QByteArray& bytes)
{
    // The temporary name is QSaveFile's, so that fileNameFitsForSaving holds for either. Made
    // new with the permissions every file gets (the umask's), as QSaveFile makes a new file.
    QFile file;
    errno = 0;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && !file.isOpen(); ++attempt) {
        file.setFileName(path + QLatin1Char('.') + temporarySuffix());
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            errno != EEXIST)
            break;
    }
    if (!file.isOpen())
        return failure(errno, file.errorString());
    auto removeTemporary = qScopeGuard([&file] {
        file.close();
        QFile::remove(file.fileName());
    });
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || fsync(file.handle()) != 0)
        return failure(errno, file.errorString());
    errno = 0;
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        return failure(errno, QString());
    }
    removeTemporary.dismiss();
    return {};
}

} // namespace

SaveOutcome saveWholeFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo place(path);
    if (place.isDir() && !place.isSymLink())
        return failure(EISDIR, QString());
    if (place.isSymLink())
        return replaceLink(path, bytes);

    // Unbuffered, so that every write reaches the file at once and a short one is seen: Qt's
    // buffered flush can fail without QSaveFile noticing, and commit() then keeps a cut file.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(errno, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const SaveOutcome failed = failure(errno, file.errorString());
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit())
        return failure(errno, file.errorString());
    return {};
}

bool fileNameFitsForSaving(const QString& folder, const QString& fileName)
{
    const long limit = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    const long nameMax = limit > 0 ? limit : kCommonNameMax;
    return QFile::encodeName(fileName).size() + kTemporarySuffixBytes <= nameMax;
}
