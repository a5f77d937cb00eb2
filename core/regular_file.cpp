#include "regular_file.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Refuse(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

QString NotAFile()
{
    return QStringLiteral("это не обычный файл");
}

} // namespace

bool OpenRegularFile(QFile& file, const QString& path, QString* reason)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Refuse(reason, QStringLiteral("файл не найден"));
    // Opening a device can itself act on it; a FIFO would block the open until a writer comes.
    if (!info.isFile())
        return Refuse(reason, NotAFile());
    // Non-blocking, in case a FIFO was put in the file's place after the check.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Refuse(reason, error == EACCES ? QStringLiteral("нет прав на чтение")
                                              : qt_error_string(error));
    }
    struct stat status = {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Refuse(reason, NotAFile());
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refuse(reason, file.errorString());
    }
    return true;
}
