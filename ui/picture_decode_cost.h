#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// What Qt's readers hold in memory while they decode a picture, worked out from its headers
// before anything is decoded. Each counts the decoded picture at the size the reader decodes it
// to, what the reader keeps beside it, the copy Qt makes to scale pixels of another kind than
// four opaque or premultiplied bytes, and the picture scaled to `kept` at four bytes a pixel.

// The size a JPEG's frame header gives, read without Qt's reader, which keeps every comment of
// the file while it reads the header; none when there is no frame header before the scan.
QSize jpegSize(const QByteArray& file);
// A JPEG decoded with `kept` as its scaled size: at the eighths of its size that Qt asks the
// decoder for, and, when the file has more than one scan (a progressive JPEG, or a sequential
// one coded a component at a time), the decoder's buffer of every coefficient of the whole
// picture, which no scaling makes smaller; and the copies Qt keeps of the file's comments, Exif
// and colour profile. file is the whole file; -1 when its frame header cannot be found.
qint64 jpegDecodeBytes(const QByteArray& file, const QSize& kept);

// The size a GIF decodes to: its logical screen, whatever the size of its first frame, and
// where the screen gives a side as 0, the frame's extent there, as Qt's reader takes it.
QSize gifDecodedSize(const QByteArray& file);
// A GIF: its screen, with alpha when it has a transparent colour, and a copy of the frame when
// the frame is to be restored after it.
qint64 gifDecodeBytes(const QByteArray& file, const QSize& kept);

// A picture decoded whole in format, then scaled to kept: a BMP.
qint64 wholeDecodeBytes(const QSize& size, QImage::Format format, const QSize& kept);
