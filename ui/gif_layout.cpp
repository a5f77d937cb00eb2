#include "gif_layout.h"

#include <QtEndian>

namespace {

int byteAt(const QByteArray& bytes, qint64 pos)
{
    return pos >= 0 && pos < bytes.size() ? quint8(bytes[pos]) : -1;
}

int sideAt(const QByteArray& bytes, qint64 pos)
{
    return pos + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + pos) : 0;
}

// A colour table after the screen, or after a frame's own header, when its flag is set.
int colourTableBytes(int flags)
{
    return (flags & 0x80) ? 3 * (2 << (flags & 0x07)) : 0;
}

// Skips the sub-blocks from pos, up to and with the empty one that ends them; -1 when the file
// ends first.
qint64 afterSubBlocks(const QByteArray& file, qint64 pos)
{
    for (;;) {
        const int length = byteAt(file, pos);
        if (length < 0)
            return -1;
        pos += 1 + length;
        if (length == 0)
            return pos;
    }
}

constexpr int kExtension = 0x21;
constexpr int kFrame = 0x2C;
constexpr int kGraphicControl = 0xF9;
constexpr int kApplication = 0xFF;
// The disposal of a frame that restores what lay beneath it.
constexpr int kRestore = 3;

} // namespace

GifLayout gifLayout(const QByteArray& file)
{
    GifLayout layout;
    if (file.size() < 13)
        return layout;
    layout.screen = QSize(sideAt(file, 6), sideAt(file, 8));
    qint64 pos = 13 + colourTableBytes(byteAt(file, 10));
    for (;;) {
        const int introducer = byteAt(file, pos);
        if (introducer == kFrame && pos + 10 <= file.size()) {
            layout.frame = QRect(sideAt(file, pos + 1), sideAt(file, pos + 3),
                                 sideAt(file, pos + 5), sideAt(file, pos + 7));
            // The frame's header, its colour table, the code size, then its data.
            pos += 10 + colourTableBytes(byteAt(file, pos + 9)) + 1;
            layout.complete = afterSubBlocks(file, pos) >= 0;
            return layout;
        }
        if (introducer != kExtension)
            return layout;
        const int label = byteAt(file, pos + 1);
        pos += 2;
        if (label == kGraphicControl) {
            const int length = byteAt(file, pos);
            const int flags = byteAt(file, pos + 1);
            layout.restored = length < 1 || ((flags >> 2) & 0x07) == kRestore;
            // The flags, the delay in two bytes, then the transparent colour.
            layout.transparent = length < 4 || (flags & 0x01) != 0;
        }
        // Qt reads the first block of these two whatever its length says, 0 included.
        if (label == kGraphicControl || label == kApplication) {
            const int length = byteAt(file, pos);
            if (length < 0)
                return layout;
            pos += 1 + length;
        }
        pos = afterSubBlocks(file, pos);
        if (pos < 0)
            return layout;
    }
}
