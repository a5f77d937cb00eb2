#include "pictures.h"

#include "core/regular_file.h"
#include "core/whole_file_save.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QtEndian>
#include <climits>

namespace {

// Pictures with a side larger than this are refused rather than decoded: a card back needs no more.
// At four bytes a pixel the largest allowed fits the allocation limit, which stays as a backstop.
constexpr int kMaxPictureSide = 8192;
constexpr int kAllocationLimitMegabytes = 256;
// The card back is drawn at 100 x 150 pixels, 200 x 300 at twice the density; a picture keeps no
// more than four times the first in each direction.
constexpr QSize kLargestPicture(400, 600);
// A BMP's file header and the start of its information header, up to both sides.
constexpr int kBmpHeaderBytes = 26;

// The size the header of a BMP claims, or none. Qt's own reader refuses a BMP of more than
// 16384 x 16384 pixels outright and then tells no size at all.
QSize bmpHeaderSize(const QByteArray& header)
{
    if (header.size() < kBmpHeaderBytes || !header.startsWith("BM"))
        return {};
    const char* bytes = header.constData();
    // The oldest header (OS/2 1.x) holds the sides in 16 bits; a negative height stores the rows
    // top down.
    if (qFromLittleEndian<quint32>(bytes + 14) == 12)
        return {qFromLittleEndian<quint16>(bytes + 18), qFromLittleEndian<quint16>(bytes + 20)};
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
    return {qFromLittleEndian<qint32>(bytes + 18), int(qMin<qint64>(height, INT_MAX))};
}

bool largerThan(const QSize& size, const QSize& bound)
{
    return size.width() > bound.width() || size.height() > bound.height();
}

// A picture larger than kLargestPicture fits inside it, its aspect kept; a smaller one stays.
QSize keptSize(const QSize& size)
{
    if (!largerThan(size, kLargestPicture))
        return size;
    return size.scaled(kLargestPicture, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

QImage readPictureFile(const QString& path, QString* problem)
{
    if (path.isEmpty())
        return QImage();
    QFile file;
    QString reason;
    if (!openRegularFile(file, path, &reason)) {
        if (problem)
            *problem = QStringLiteral("Не удалось прочитать картинку «%1»: %2.")
                           .arg(QDir::toNativeSeparators(path), reason);
        return QImage();
    }
    const QByteArray header = file.peek(kBmpHeaderBytes);
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    // JPEG and GIF tell the size from their headers; a BMP too large for Qt tells it from its own.
    QSize size = reader.size();
    if (!size.isValid())
        size = bmpHeaderSize(header);
    if (size.isValid() && largerThan(size, QSize(kMaxPictureSide, kMaxPictureSide))) {
        if (problem)
            *problem = QStringLiteral("Картинка «%1» слишком большая.")
                           .arg(QDir::toNativeSeparators(path));
        return QImage();
    }
    // JPEG is decoded at the smaller size directly; BMP and GIF are smoothly scaled once read,
    // and only the scaled picture is kept.
    if (const QSize kept = keptSize(size); kept != size)
        reader.setScaledSize(kept);
    QImage image = reader.read();
    if (image.isNull() && problem) {
        *problem = QStringLiteral("Не удалось прочитать картинку «%1»: %2.")
                       .arg(QDir::toNativeSeparators(path), reader.errorString());
    }
    return image;
}

bool writePictureFile(const QImage& picture, const QString& path, QString* problem)
{
    // Made whole in memory first, so that the file is written in one go and every failure of
    // the disk is seen.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveOutcome saved{false, QStringLiteral("картинку не удалось преобразовать в BMP")};
    if (picture.save(&buffer, "BMP"))
        saved = saveWholeFile(path, bytes);
    if (!saved.ok && problem) {
        *problem = QStringLiteral("Не удалось записать картинку «%1»: %2.")
                       .arg(QDir::toNativeSeparators(path), saved.reason);
    }
    return saved.ok;
}

namespace {

// ":/cards/<name>.png", or its "@2x" twin marked as drawn at twice the density.
QPixmap cardResource(const QString& name, qreal devicePixelRatio)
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

QPixmap loadCardImage(CardCode code)
{
    return loadCardImage(code, qApp->devicePixelRatio());
}

QPixmap loadCardImage(CardCode code, qreal devicePixelRatio)
{
    return cardResource(QString::number(code), devicePixelRatio);
}

QPixmap defaultCardBack()
{
    return defaultCardBack(qApp->devicePixelRatio());
}

QPixmap defaultCardBack(qreal devicePixelRatio)
{
    return cardResource(QStringLiteral("back"), devicePixelRatio);
}

QPixmap cardBackPicture(const QString& programFolder)
{
    const QImage picture = readPictureFile(QDir(programFolder).filePath(kCardBackFileName));
    return picture.isNull() ? defaultCardBack() : QPixmap::fromImage(picture);
}

QPixmap scaledToFill(const QPixmap& picture, const QSize& size)
{
    return scaledToFill(picture, size, qApp->devicePixelRatio());
}

QPixmap scaledToFill(const QPixmap& picture, const QSize& size, qreal devicePixelRatio)
{
    QPixmap scaled = QPixmap::fromImage(picture.toImage().scaled(
        size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}
