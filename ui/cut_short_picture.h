#pragma once

#include <QByteArray>

// Whether a BMP, JPEG or GIF file ends before the data its headers announce: a BMP whose pixel
// rows stop short, a JPEG without the marker that ends its picture, a GIF whose first frame is
// cut off. Qt's readers fill what is missing with black or grey and call such a picture read.
// bytes are the file as read: its headers for a BMP, the whole file for a JPEG or a GIF;
// fileSize is the size of the whole file. A format other than these three is never judged cut
// short.
bool cutShort(const QByteArray& bytes, qint64 fileSize, const QByteArray& format);
