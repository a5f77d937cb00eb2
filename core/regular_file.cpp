#include "regular_file.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool refuse(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

QString notAFile()
{
    return QStringLiteral("это не обычный файл");
}

} // namespace

bool openRegularFile(QFile& file, const QString& path, QString* reason)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(reason, QStringLiteral("файл не найден"));
    // Opening a device can itself act on it; a FIFO would block the open until a writer comes.
    if (!info.isFile())
        return refuse(reason, notAFile());
    // Non-blocking, in case a FIFO was put in the file's place after the check.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return refuse(reason, error == EACCES ? QStringLiteral("нет прав на чтение")
                                              : qt_error_string(error));
    }
    struct stat status = {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(reason, notAFile());
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(reason, file.errorString());
    }
    return true;
}
