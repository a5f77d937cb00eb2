/*
 * Looks for a phrase by errno first and turns to the system's description only for a number the
 * switch does not name.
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
    default:
        break;
    }
    // Reached only after the switch, so systemText never displaces a Russian phrase.
    // PlayerSeats::lock passes an empty text, so EBUSY there ends in Qt's text for that number.
    if (!systemText.isEmpty())
        return systemText;
    return qt_error_string(error);
}
