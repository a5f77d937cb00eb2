#include "pictures.h"

#include "core/regular_file.h"
#include "core/whole_file_save.h"
#include "cut_short_picture.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QtEndian>
#include <climits>

namespace {

// Pictures with a side larger than this are refused rather than decoded: a card back needs no more.
constexpr int kMaxPictureSide = 8192;
// Nor may a picture decode to more memory than this, at four bytes a pixel: refused unread when
// its headers tell, and by Qt's allocation limit when they do not.
constexpr int kDecodeBudgetMegabytes = 64;
constexpr qint64 kDecodeBudgetBytes = qint64(kDecodeBudgetMegabytes) * 1024 * 1024;
constexpr qint64 kBytesPerPixel = 4;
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

// The logical screen of a GIF, which Qt decodes whole around the frame however small that is,
// or none.
QSize gifScreenSize(const QByteArray& header)
{
    if (header.size() < 10 || !header.startsWith("GIF8"))
        return {};
    const auto side = [&header](int at) {
        return quint8(header[at]) | quint8(header[at + 1]) << 8;
    };
    return {side(6), side(8)};
}

// The format the first bytes of a file show, in Qt's lower-case names, or "".
QByteArray formatOf(const QByteArray& header)
{
    if (header.startsWith("BM"))
        return "bmp";
    if (header.startsWith("\xFF\xD8"))
        return "jpeg";
    if (header.startsWith("GIF8"))
        return "gif";
    return {};
}

qint64 decodedBytes(const QSize& size)
{
    return qint64(size.width()) * size.height() * kBytesPerPixel;
}

QString tooLargeText(const QString& path)
{
    return QStringLiteral("Картинка «%1» слишком большая.").arg(QDir::toNativeSeparators(path));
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
    // JPEG and GIF tell the size from their headers; a BMP too large for Qt tells it from its own.
    // A GIF decodes to its logical screen when that is larger than its frame. JPEG is decoded at
    // the smaller size directly; BMP and GIF are decoded whole, then smoothly scaled, and only the
    // scaled picture is kept.
    QSize size;
    bool scaledWhileDecoded = false;
    {
        QImageReader probe(&file);
        size = probe.size();
        scaledWhileDecoded = probe.supportsOption(QImageIOHandler::ScaledSize);
    }
    if (!size.isValid())
        size = bmpHeaderSize(header);
    if (const QSize screen = gifScreenSize(header); screen.isValid())
        size = size.expandedTo(screen);
    const QSize kept = keptSize(size);
    if (size.isValid() && (largerThan(size, QSize(kMaxPictureSide, kMaxPictureSide)) ||
                           decodedBytes(scaledWhileDecoded ? kept : size) > kDecodeBudgetBytes)) {
        if (problem)
            *problem = tooLargeText(path);
        return QImage();
    }
    if (cutShort(file, formatOf(header))) {
        if (problem)
            *problem = QStringLiteral("Картинка «%1» повреждена: файл кончается раньше, чем "
                                      "сказано в его заголовке.")
                           .arg(QDir::toNativeSeparators(path));
        return QImage();
    }
    QImageReader reader(&file);
    reader.setAllocationLimit(kDecodeBudgetMegabytes);
    if (kept != size)
        reader.setScaledSize(kept);
    QImage image = reader.read();
    if (image.isNull()) {
        if (problem)
            *problem = QStringLiteral("Не удалось прочитать картинку «%1»: %2.")
                           .arg(QDir::toNativeSeparators(path), reader.errorString());
        return image;
    }
    // Whatever the headers said, no more than a card back needs is kept.
    if (largerThan(image.size(), kLargestPicture))
        image =
            image.scaled(keptSize(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
