#include "cut_short_picture.h"

#include "gif_layout.h"

#include <QtEndian>

namespace {

// The byte at pos, or -1 past the end.
int byteAt(const QByteArray& bytes, qint64 pos)
{
    return pos >= 0 && pos < bytes.size() ? quint8(bytes[pos]) : -1;
}

bool bmpCutShort(const QByteArray& header, qint64 fileSize)
{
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
    return fileSize < pixelsStart + pixelBytes;
}

bool jpegCutShort(const QByteArray& file)
{
    // The segments before the first scan each tell their length; the scan runs on to the marker
    // that ends the picture, which the coded data itself can never hold.
    qint64 pos = 2;
    for (;;) {
        if (byteAt(file, pos) != 0xFF)
            return true;
        const int kind = byteAt(file, pos + 1);
        if (kind < 0)
            return true;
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
        if (pos + 4 > file.size())
            return true;
        pos += 2 + qFromBigEndian<quint16>(file.constData() + pos + 2);
    }
    return file.indexOf(QByteArrayLiteral("\xFF\xD9"), pos) < 0;
}

} // namespace

bool cutShort(const QByteArray& bytes, qint64 fileSize, const QByteArray& format)
{
    if (format == "bmp")
        return bmpCutShort(bytes, fileSize);
    if (format == "jpeg")
        return jpegCutShort(bytes);
    if (format == "gif")
        return !gifLayout(bytes).complete;
    return false;
}
