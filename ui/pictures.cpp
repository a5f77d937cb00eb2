#include "pictures.h"

#include "bmp_bands.h"
#include "core/regular_file.h"
#include "core/whole_file_save.h"
#include "cut_short_picture.h"
#include "picture_decode_cost.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QtEndian>
#include <climits>

namespace {

// Pictures with a side larger than this are refused rather than decoded: a card back needs no more.
constexpr int kMaxPictureSide = 8192;
// Nor may decoding a picture take more memory than this: the file as read, the decoder's own
// buffers, the decoded picture and what Qt copies of it to scale it, together. It keeps the start
// within half as much memory again as with the default back, whatever picture lies in the folder.
constexpr qint64 kDecodeBudgetBytes = qint64(16) * 1024 * 1024;
// The card back is drawn at 100 x 150 pixels, 200 x 300 at twice the density; a picture keeps no
// more than four times the first in each direction.
constexpr QSize kLargestPicture(400, 600);
// A BMP's headers and colour table, enough to find its rows; bands are read only when all of
// them lie within this.
constexpr int kBmpHeadBytes = 64 * 1024;
// A BMP's file header and the start of its information header, up to both sides.
constexpr int kBmpSidesBytes = 26;

// The size the header of a BMP claims, or none. Qt's own reader refuses a BMP of more than
// 16384 x 16384 pixels outright and then tells no size at all.
QSize bmpHeaderSize(const QByteArray& header)
{
    if (header.size() < kBmpSidesBytes || !header.startsWith("BM"))
        return {};
    const char* bytes = header.constData();
    // The oldest header (OS/2 1.x) holds the sides in 16 bits; a negative height stores the rows
    // top down.
    if (qFromLittleEndian<quint32>(bytes + 14) == 12)
        return {qFromLittleEndian<quint16>(bytes + 18), qFromLittleEndian<quint16>(bytes + 20)};
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
    return {qFromLittleEndian<qint32>(bytes + 18), int(qMin<qint64>(height, INT_MAX))};
}

// The format the first bytes of a file show, in Qt's lower-case names, or "": only readers
// whose memory is known are let near a file. Not PNG: Qt's reader inflates every text chunk
// into memory while it reads the header, before anything could judge it.
QByteArray formatOf(const QByteArray& header)
{
    if (header.startsWith("BM"))
        return "bmp";
    if (header.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (header.startsWith("GIF87a") || header.startsWith("GIF89a"))
        return "gif";
    return {};
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString unreadableText(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось прочитать картинку «%1»: %2.").arg(nativePath(path), reason);
}

QString tooLargeText(const QString& path)
{
    return QStringLiteral("Картинка «%1» слишком большая.").arg(nativePath(path));
}

QString cutShortText(const QString& path)
{
    return QStringLiteral("Картинка «%1» повреждена: файл кончается раньше, чем сказано в его "
                          "заголовке.")
        .arg(nativePath(path));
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

// A picture read, or, when it is null, why it was refused.
struct Reading
{
    QImage picture;
    QString problem;
};

Reading decoded(QImageReader& reader, const QSize& size, const QSize& kept, const QString& path)
{
    if (kept != size)
        reader.setScaledSize(kept);
    QImage picture = reader.read();
    if (picture.isNull())
        return {{}, unreadableText(path, reader.errorString())};
    return {picture, {}};
}

// A BMP is read from the file as it goes: whole when that fits the budget, else band by band.
Reading readBmp(QFile& file, const QString& path)
{
    const QByteArray head = file.peek(kBmpHeadBytes);
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    QSize size = reader.size();
    if (!size.isValid())
        size = bmpHeaderSize(head);
    if (!size.isValid())
        return {{}, unreadableText(path, reader.errorString())};
    if (largerThan(size, QSize(kMaxPictureSide, kMaxPictureSide)))
        return {{}, tooLargeText(path)};
    if (cutShort(head, file.size(), "bmp"))
        return {{}, cutShortText(path)};
    const QSize kept = keptSize(size);
    if (wholeDecodeBytes(size, reader.imageFormat(), kept) <= kDecodeBudgetBytes)
        return decoded(reader, size, kept, path);
    if (!readableInBands(head) || bandDecodeBytes(size, kept) > kDecodeBudgetBytes)
        return {{}, tooLargeText(path)};
    QImage picture = readInBands(file, head, kept);
    if (picture.isNull())
        return {{}, unreadableText(path, QStringLiteral("строки картинки не читаются"))};
    return {picture, {}};
}

// A JPEG or GIF is read into memory once, its size within the budget, and decoded there; its
// headers are read by the game alone until the cost is known.
Reading readCompressed(QFile& file, const QByteArray& format, const QString& path)
{
    // Qt makes room for all it is asked to read before it reads, so it is asked for the file's
    // size; a file that grows meanwhile is judged by what it held.
    const qint64 size = file.size();
    if (size > kDecodeBudgetBytes)
        return {{}, tooLargeText(path)};
    QByteArray bytes = file.read(size);
    if (cutShort(bytes, bytes.size(), format))
        return {{}, cutShortText(path)};
    const QSize decodedSize = format == "gif" ? gifDecodedSize(bytes) : jpegSize(bytes);
    if (decodedSize.isEmpty())
        return {{}, unreadableText(path, QStringLiteral("заголовок не называет её размеров"))};
    if (largerThan(decodedSize, QSize(kMaxPictureSide, kMaxPictureSide)))
        return {{}, tooLargeText(path)};
    const QSize kept = keptSize(decodedSize);
    const qint64 cost =
        format == "jpeg" ? jpegDecodeBytes(bytes, kept) : gifDecodeBytes(bytes, kept);
    if (cost < 0)
        return {{}, unreadableText(path, QStringLiteral("заголовок не называет её размеров"))};
    if (bytes.size() + cost > kDecodeBudgetBytes)
        return {{}, tooLargeText(path)};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return decoded(reader, decodedSize, kept, path);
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
            *problem = unreadableText(path, reason);
        return QImage();
    }
    const QByteArray format = formatOf(file.peek(16));
    Reading reading;
    if (format.isEmpty())
        reading.problem = unreadableText(path, QStringLiteral("это не картинка BMP, JPEG или GIF"));
    else if (format == "bmp")
        reading = readBmp(file, path);
    else
        reading = readCompressed(file, format, path);
    if (reading.picture.isNull()) {
        if (problem)
            *problem = reading.problem;
        return QImage();
    }
    // Whatever the headers said, no more than a card back needs is kept.
    QImage& image = reading.picture;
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
