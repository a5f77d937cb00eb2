#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// A BMP too large to decode whole, read band by band: each band of rows is decoded by Qt's own
// reader and scaled across to the kept width, and the rows so gathered are then scaled down to
// the kept height. Only uncompressed BMPs (bit fields too) have their rows at known places.

// Whether the BMP whose first bytes are head can be read so: uncompressed, its headers and
// colour table all within head.
bool readableInBands(const QByteArray& head);

// The memory reading it so takes: the rows scaled across, a band in its stages, and the result.
qint64 bandDecodeBytes(const QSize& size, const QSize& kept);

// The BMP in file, read in one pass from its pixel rows on and scaled to kept; null when a band
// cannot be read.
QImage readInBands(QIODevice& file, const QByteArray& head, const QSize& kept);
