/*
 * Turns the errno of a failed file operation into a Russian phrase with one switch and no state of
 * its own. A number the switch does not know falls through to the caller's text, and only when
 * that is empty to Qt's.
 */
#include "file_failure.h"

#include <cerrno>

QString fileFailureReason(int error, const QString& systemText)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("на диске не осталось места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота");
    case EFBIG:
        return QStringLiteral("файл слишком большой");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папка не найдена");
    case EISDIR:
        return QStringLiteral("на месте файла стоит папка");
    case EIO:
        return QStringLiteral("ошибка чтения или записи диска");
    // A network share without a lock service, or a file system that keeps no locks.
    case ENOLCK:
        return QStringLiteral("файловая система папки не даёт блокировать файлы");
    // On Linux ENOTSUP is the same number, so this case answers for both and a second label for it
    // would not compile.
    case EOPNOTSUPP:
        return QStringLiteral("файловая система папки не умеет блокировать файлы");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    // With O_NOFOLLOW, open gives this error when the last part of the path is a symbolic link.
    case ELOOP:
        return QStringLiteral("на месте файла стоит ссылка");
    default:
        break;
    }
    if (!systemText.isEmpty())
        return systemText;
    return qt_error_string(error);
}

// The number stays in the phrase because nothing else there tells one error from another: 71 ends
// in "(код 71)". fileFailureReason does not call this, but takes such a text as systemText.
QString systemErrorNumberText(int error)
{
    return QStringLiteral("непредвиденная ошибка системы (код %1)").arg(error);
}
