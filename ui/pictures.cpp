#include "pictures.h"

#include "core/regular_file.h"
#include "core/whole_file_save.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

namespace {

// Pictures larger than this are refused rather than decoded: a card back needs no more.
constexpr int kMaxPictureSide = 8192;
constexpr int kAllocationLimitMegabytes = 256;

} // namespace

QImage ReadPictureFile(const QString& path, QString* problem)
{
    if (path.isEmpty())
        return QImage();
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason)) {
        if (problem)
            *problem = QStringLiteral("Не удалось прочитать картинку «%1»: %2.")
                           .arg(QDir::toNativeSeparators(path), reason);
        return QImage();
    }
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) {
        if (problem)
            *problem = QStringLiteral("Картинка «%1» слишком большая.")
                           .arg(QDir::toNativeSeparators(path));
        return QImage();
    }
    QImage image = reader.read();
    if (image.isNull() && problem) {
        *problem = QStringLiteral("Не удалось прочитать картинку «%1»: %2.")
                       .arg(QDir::toNativeSeparators(path), reader.errorString());
    }
    return image;
}

bool WritePictureFile(const QImage& picture, const QString& path, QString* problem)
{
    // Made whole in memory first, so that the file is written in one go and every failure of
    // the disk is seen.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveOutcome saved{false, QStringLiteral("картинку не удалось преобразовать в BMP")};
    if (picture.save(&buffer, "BMP"))
        saved = SaveWholeFile(path, bytes);
    if (!saved.ok && problem) {
        *problem = QStringLiteral("Не удалось записать картинку «%1»: %2.")
                       .arg(QDir::toNativeSeparators(path), saved.reason);
    }
    return saved.ok;
}

namespace {

// ":/cards/<name>.png", or its "@2x" twin marked as drawn at twice the density.
QPixmap CardResource(const QString& name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QPixmap sharp(QStringLiteral(":/cards/%1@2x.png").arg(name));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(QStringLiteral(":/cards/%1.png").arg(name));
}

} // namespace

QPixmap LoadCardImage(CardCode code)
{
    return LoadCardImage(code, qApp->devicePixelRatio());
}

QPixmap LoadCardImage(CardCode code, qreal devicePixelRatio)
{
    return CardResource(QString::number(code), devicePixelRatio);
}

QPixmap DefaultCardBack()
{
    return DefaultCardBack(qApp->devicePixelRatio());
}

QPixmap DefaultCardBack(qreal devicePixelRatio)
{
    return CardResource(QStringLiteral("back"), devicePixelRatio);
}

QPixmap CardBackPicture(const QString& programFolder)
{
    const QImage picture = ReadPictureFile(QDir(programFolder).filePath(kCardBackFileName));
    return picture.isNull() ? DefaultCardBack() : QPixmap::fromImage(picture);
}

QPixmap ScaledToFill(const QPixmap& picture, const QSize& size)
{
    return ScaledToFill(picture, size, qApp->devicePixelRatio());
}

QPixmap ScaledToFill(const QPixmap& picture, const QSize& size, qreal devicePixelRatio)
{
    QPixmap scaled = QPixmap::fromImage(picture.toImage().scaled(
        size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}
