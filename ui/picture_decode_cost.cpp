#include "picture_decode_cost.h"

#include "gif_layout.h"

#include <QtEndian>
#include <cmath>

namespace {

qint64 keptBytes(const QSize& kept)
{
    return qint64(kept.width()) * kept.height() * 4;
}

qint64 roundedUp(qint64 value, qint64 step)
{
    return (value + step - 1) / step * step;
}

qint64 dividedUp(qint64 value, qint64 divisor)
{
    return (value + divisor - 1) / divisor;
}

int byteAt(const QByteArray& bytes, qint64 pos)
{
    return pos >= 0 && pos < bytes.size() ? quint8(bytes[pos]) : -1;
}

struct JpegComponent
{
    int horizontal = 0;
    int vertical = 0;
};

// What the frame header and the first scan's header of a JPEG say.
struct JpegFrame
{
    QSize size;
    QList<JpegComponent> components;
    bool progressive = false;
    int componentsInFirstScan = 0;
    // What Qt's reader keeps of the segments before the scan: a comment it holds as the
    // decoder's copy and as texts of the picture, five times over; Exif and colour profiles twice.
    qint64 keptSegmentBytes = 0;
};

constexpr int kComment = 0xFE;
constexpr int kExif = 0xE1;
constexpr int kColourProfile = 0xE2;

bool isFrameMarker(int kind)
{
    // SOF0 to SOF15, but for the Huffman (C4), reserved (C8) and arithmetic (CC) tables.
    return kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
}

bool isProgressive(int kind)
{
    return kind == 0xC2 || kind == 0xC6 || kind == 0xCA || kind == 0xCE;
}

// The frame and first scan of a JPEG, from the segments before its first scan.
JpegFrame jpegFrame(const QByteArray& file)
{
    JpegFrame frame;
    qint64 pos = 2;
    while (byteAt(file, pos) == 0xFF) {
        const int kind = byteAt(file, pos + 1);
        if (kind == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (pos + 4 > file.size())
            break;
        const qint64 length = qFromBigEndian<quint16>(file.constData() + pos + 2);
        const qint64 body = pos + 4;
        if (kind == kComment)
            frame.keptSegmentBytes += 5 * length;
        else if (kind == kExif || kind == kColourProfile)
            frame.keptSegmentBytes += 2 * length;
        if (isFrameMarker(kind) && body + 6 <= file.size()) {
            frame.size = QSize(qFromBigEndian<quint16>(file.constData() + body + 3),
                               qFromBigEndian<quint16>(file.constData() + body + 1));
            frame.progressive = isProgressive(kind);
            const int count = byteAt(file, body + 5);
            for (int i = 0; i < count && body + 6 + 3 * i + 2 < file.size(); ++i) {
                const int sampling = byteAt(file, body + 6 + 3 * i + 1);
                frame.components.append({sampling >> 4, sampling & 0x0F});
            }
        }
        if (kind == 0xDA) {
            frame.componentsInFirstScan = qMax(0, byteAt(file, body));
            break;
        }
        pos += 2 + length;
    }
    return frame;
}

// The decoder's buffer of coefficients: for every component, its blocks of 8 x 8 at its own
// sampling, rounded up to whole units of its sampling, 64 two-byte coefficients each.
qint64 coefficientBytes(const JpegFrame& frame)
{
    int widest = 1;
    int tallest = 1;
    for (const JpegComponent& component : frame.components) {
        widest = qMax(widest, component.horizontal);
        tallest = qMax(tallest, component.vertical);
    }
    qint64 bytes = 0;
    for (const JpegComponent& component : frame.components) {
        const qint64 horizontal = qMax(1, component.horizontal);
        const qint64 vertical = qMax(1, component.vertical);
        const qint64 across = dividedUp(frame.size.width() * horizontal, widest * 8);
        const qint64 down = dividedUp(frame.size.height() * vertical, tallest * 8);
        bytes += roundedUp(across, horizontal) * roundedUp(down, vertical) * 64 * 2;
    }
    return bytes;
}

} // namespace

qint64 jpegDecodeBytes(const QByteArray& file, const QSize& kept)
{
    const JpegFrame frame = jpegFrame(file);
    if (frame.size.isEmpty() || frame.components.isEmpty())
        return -1;
    // Qt asks for the fewest eighths that still give at least the scaled size.
    int eighths = 8;
    if (kept != frame.size) {
        const double shrink = qMin(double(frame.size.width()) / kept.width(),
                                   double(frame.size.height()) / kept.height());
        eighths = qBound(1, int(std::ceil(8 / shrink)), 8);
    }
    const QSize decoded(int(dividedUp(qint64(frame.size.width()) * eighths, 8)),
                        int(dividedUp(qint64(frame.size.height()) * eighths, 8)));
    qint64 bytes = wholeDecodeBytes(
        decoded, frame.components.size() == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32,
        kept);
    const bool multipleScans =
        frame.progressive || frame.componentsInFirstScan < frame.components.size();
    if (multipleScans)
        bytes += coefficientBytes(frame);
    return bytes + frame.keptSegmentBytes;
}

QSize jpegSize(const QByteArray& file)
{
    return jpegFrame(file).size;
}

QSize gifDecodedSize(const QByteArray& file)
{
    const GifLayout layout = gifLayout(file);
    const QRect& frame = layout.frame;
    return {layout.screen.width() > 0 ? layout.screen.width() : frame.left() + frame.width(),
            layout.screen.height() > 0 ? layout.screen.height() : frame.top() + frame.height()};
}

qint64 gifDecodeBytes(const QByteArray& file, const QSize& kept)
{
    const GifLayout layout = gifLayout(file);
    const QSize screen = gifDecodedSize(file);
    qint64 bytes = wholeDecodeBytes(
        screen, layout.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32, kept);
    if (layout.restored) {
        const QRect beneath = layout.frame.intersected(QRect(QPoint(0, 0), screen));
        bytes += qint64(beneath.width()) * beneath.height() * 4;
    }
    return bytes;
}

qint64 wholeDecodeBytes(const QSize& size, QImage::Format format, const QSize& kept)
{
    // A reader that tells no format is counted at the deepest pixels Qt decodes to.
    constexpr qint64 kDeepestBits = 64;
    const qint64 bits = format == QImage::Format_Invalid
                            ? kDeepestBits
                            : qint64(QImage::toPixelFormat(format).bitsPerPixel());
    qint64 bytes = dividedUp(qint64(size.width()) * bits, 8) * size.height() + keptBytes(kept);
    // Qt scales smoothly only pixels of four bytes, opaque or premultiplied, and makes such a
    // copy of any other picture first.
    const bool scaledAsIs =
        format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    if (kept != size && !scaledAsIs)
        bytes += qint64(size.width()) * size.height() * 4;
    return bytes;
}
