/*
 * Shrinks a large BMP while holding only a slice of its source pixels at a time. bmpRows checks
 * the headers and works out where the rows lie; readInBands then reads them in order, has bandFile
 * wrap each group as a small BMP for Qt to decode, and gathers the narrowed rows in one image that
 * is finally scaled in height. The headers are parsed afresh on each call, so the same head must
 * be given to the check and to the read.
 */
#include "bmp_bands.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <optional>

namespace {

// A band decodes to no more than this, at four bytes a pixel.
constexpr qint64 kBandBytes = 512 * 1024;
constexpr qint64 kBytesPerPixel = 4;

// Where the rows of an uncompressed BMP lie, from its headers.
struct BmpRows
{
    // Offset of the first pixel row, and so also the length of the headers and colour table that
    // bandFile copies.
    qint64 start = 0;
    bool coreHeader = false; // the oldest header (OS/2 1.x), with 16-bit sides
    int width = 0;
    int height = 0;
    bool topDown = false;
    qint64 rowBytes = 0;
};

std::optional<BmpRows> bmpRows(const QByteArray& head)
{
    // 14 bytes of file header and the 12 of the shortest info header, so the core fields can be
    // read without a further check.
    if (head.size() < 26)
        return std::nullopt;
    const char* bytes = head.constData();
    BmpRows rows;
    rows.start = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    int bitsPerPixel = 0;
    quint32 compression = 0;
    rows.coreHeader = infoSize == 12;
    if (rows.coreHeader) {
        rows.width = qFromLittleEndian<quint16>(bytes + 18);
        rows.height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else {
        if (infoSize < 40 || head.size() < 54)
            return std::nullopt;
        rows.width = qFromLittleEndian<qint32>(bytes + 18);
        const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
        rows.topDown = height < 0;
        // INT_MIN has no positive counterpart in 32 bits; 0 makes the check below refuse it.
        rows.height = height == INT_MIN ? 0 : qAbs(height);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
    }
    // Uncompressed, with bit fields, with alpha bit fields.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    const bool depthKnown = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                            bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    // start must not reach past head, because bandFile copies that many bytes from it.
    if (!uncompressed || !depthKnown || rows.width <= 0 || rows.height <= 0 ||
        rows.start < 14 + qint64(infoSize) || rows.start > head.size()) {
        return std::nullopt;
    }
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4 = 16
    // bytes. The 64-bit product keeps wide rows from overflowing.
    rows.rowBytes = (qint64(rows.width) * bitsPerPixel + 31) / 32 * 4;
    return rows;
}

// A BMP of its own for count rows: the file's headers and colour table, its height made
// count, then those rows as the file holds them.
QByteArray bandFile(const QByteArray& head, const BmpRows& rows, int count,
                    const QByteArray& pixels)
{
    QByteArray band = head.left(int(rows.start));
    char* bytes = band.data();
    qToLittleEndian(quint32(rows.start + pixels.size()), bytes + 2);
    // The core header has no image size field, so only its 16-bit height is patched. In the longer
    // header a negative height keeps the rows top down.
    if (rows.coreHeader) {
        qToLittleEndian(quint16(count), bytes + 20);
    } else {
        qToLittleEndian(qint32(rows.topDown ? -count : count), bytes + 22);
        qToLittleEndian(quint32(pixels.size()), bytes + 34);
    }
    band.append(pixels);
    return band;
}

} // namespace

bool readableInBands(const QByteArray& head)
{
    return bmpRows(head).has_value();
}

qint64 bandDecodeBytes(const QSize& size, const QSize& kept)
{
    // For 20000 x 10000 kept at 1000 x 500: 40,000,000 + 1,572,864 + 2,000,000 = 43,572,864 bytes.
    return qint64(kept.width()) * size.height() * kBytesPerPixel + 3 * kBandBytes +
           qint64(kept.width()) * kept.height() * kBytesPerPixel;
}

QImage readInBands(QIODevice& file, const QByteArray& head, const QSize& kept)
{
    const std::optional<BmpRows> rows = bmpRows(head);
    if (!rows || !file.seek(rows->start))
        return {};
    // A width of 10000 gives 524288 / 40000 = 13 rows; beyond 131072 pixels the quotient is 0, and
    // one row is still read.
    const int bandRows = int(qMax<qint64>(1, kBandBytes / (qint64(rows->width) * kBytesPerPixel)));
    QImage across;
    // The file holds its rows bottom up unless its height is negative.
    for (int done = 0; done < rows->height;) {
        const int count = qMin(bandRows, rows->height - done);
        const QByteArray pixels = file.read(rows->rowBytes * count);
        if (pixels.size() != rows->rowBytes * count)
            return {};
        QByteArray bytes = bandFile(head, *rows, count, pixels);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        QImage band = reader.read();
        if (band.isNull())
            return {};
        // Made only now, since the first decoded band tells whether there is alpha.
        if (across.isNull()) {
            across = QImage(kept.width(), rows->height,
                            band.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                   : QImage::Format_RGB32);
            if (across.isNull())
                return {};
        }
        // Only the width changes here, so bands can be scaled apart without seams. Converting to
        // across's format gives both images equal row lengths for the memcpy.
        band = band.convertToFormat(across.format())
                   .scaled(kept.width(), count, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // With 100 rows bottom up in bands of 13, the first band lands at row 87 and the last, 9
        // rows after 91 done, at row 0.
        const int top = rows->topDown ? done : rows->height - done - count;
        for (int y = 0; y < count; ++y)
            std::memcpy(across.scanLine(top + y), band.constScanLine(y),
                        size_t(band.bytesPerLine()));
        done += count;
    }
    // Height is scaled once over the gathered rows, so smoothing runs across band edges.
    return across.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
