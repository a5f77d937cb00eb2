#include "cut_short_picture.h"

#include <QtEndian>

namespace {

// The file is searched this much at a time, so that a large one costs no more memory than this.
constexpr qint64 kPieceBytes = 64 * 1024;

// The bytes at pos, fewer where the file ends before pos + count.
QByteArray bytesAt(QIODevice& file, qint64 pos, qint64 count)
{
    if (!file.seek(pos))
        return {};
    return file.read(count);
}

// Whether the bytes occur in the file anywhere from pos on.
bool occursFrom(QIODevice& file, qint64 pos, const QByteArray& bytes)
{
    while (pos < file.size()) {
        const QByteArray piece = bytesAt(file, pos, kPieceBytes);
        if (piece.isEmpty())
            return false;
        if (piece.contains(bytes))
            return true;
        // Overlapping by one byte less than the bytes sought, so that none is missed at an edge.
        pos += piece.size() - (bytes.size() - 1);
        if (piece.size() < bytes.size())
            return false;
    }
    return false;
}

bool bmpCutShort(QIODevice& file)
{
    const QByteArray header = bytesAt(file, 0, 54);
    if (header.size() < 26)
        return true;
    const char* bytes = header.constData();
    const qint64 pixelsStart = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    quint32 compression = 0;
    quint32 imageSize = 0;
    if (infoSize == 12) {
        // The oldest header (OS/2 1.x): 16-bit sides, never compressed.
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else {
        if (header.size() < 38)
            return true;
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
        imageSize = qFromLittleEndian<quint32>(bytes + 34);
    }
    // Uncompressed rows (also with bit fields) take a known room, each padded to four bytes; a
    // compressed picture takes at least what its header names.
    constexpr quint32 kUncompressed = 0;
    constexpr quint32 kBitFields = 3;
    constexpr quint32 kAlphaBitFields = 6;
    // Sides and depths no reader takes are left to the size checks and to Qt's reader.
    constexpr qint64 kLargestSide = 65535;
    constexpr qint64 kDeepestPixel = 64;
    if (width <= 0 || width > kLargestSide || height > kLargestSide ||
        bitsPerPixel > kDeepestPixel) {
        return false;
    }
    qint64 pixelBytes = imageSize;
    if (compression == kUncompressed || compression == kBitFields ||
        compression == kAlphaBitFields) {
        pixelBytes = (width * bitsPerPixel + 31) / 32 * 4 * height;
    }
    return file.size() < pixelsStart + pixelBytes;
}

bool jpegCutShort(QIODevice& file)
{
    // The segments before the first scan each tell their length; the scan runs on to the marker
    // that ends the picture, which the coded data itself can never hold.
    qint64 pos = 2;
    for (;;) {
        const QByteArray marker = bytesAt(file, pos, 4);
        if (marker.size() < 2 || quint8(marker[0]) != 0xFF)
            return true;
        const quint8 kind = quint8(marker[1]);
        if (kind == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        if (kind == 0xDA)
            break;
        if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (marker.size() < 4)
            return true;
        pos += 2 + qFromBigEndian<quint16>(marker.constData() + 2);
    }
    return !occursFrom(file, pos, QByteArrayLiteral("\xFF\xD9"));
}

// Skips the sub-blocks from pos, up to and with the empty one that ends them; -1 when the file
// ends first.
qint64 afterSubBlocks(QIODevice& file, qint64 pos)
{
    for (;;) {
        const QByteArray length = bytesAt(file, pos, 1);
        if (length.isEmpty())
            return -1;
        pos += 1 + quint8(length[0]);
        if (quint8(length[0]) == 0)
            return pos;
    }
}

bool gifCutShort(QIODevice& file)
{
    const QByteArray screen = bytesAt(file, 0, 13);
    if (screen.size() < 13)
        return true;
    // A colour table after the screen, or after a frame's own header, when its flag is set.
    const auto colourTableBytes = [](char flags) {
        return (quint8(flags) & 0x80) ? 3 * (2 << (quint8(flags) & 0x07)) : 0;
    };
    qint64 pos = 13 + colourTableBytes(screen[10]);
    // Extensions until the first frame, which is all the game reads of a GIF.
    for (;;) {
        const QByteArray block = bytesAt(file, pos, 10);
        if (block.isEmpty())
            return true;
        if (quint8(block[0]) == 0x21) {
            pos = afterSubBlocks(file, pos + 2);
            if (pos < 0)
                return true;
            continue;
        }
        if (quint8(block[0]) != 0x2C || block.size() < 10)
            return true;
        // The frame's header, its colour table, the code size, then its data.
        pos += 10 + colourTableBytes(block[9]) + 1;
        return afterSubBlocks(file, pos) < 0;
    }
}

} // namespace

bool cutShort(QIODevice& file, const QByteArray& format)
{
    bool cut = false;
    if (format == "bmp")
        cut = bmpCutShort(file);
    else if (format == "jpeg" || format == "jpg")
        cut = jpegCutShort(file);
    else if (format == "gif")
        cut = gifCutShort(file);
    file.seek(0);
    return cut;
}
