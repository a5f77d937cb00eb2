#pragma once

#include <QIODevice>

// Whether a BMP, JPEG or GIF file ends before the data its headers announce: a BMP whose pixel
// rows stop short, a JPEG without the marker that ends its picture, a GIF whose first frame is
// cut off. Qt's readers fill what is missing with black or grey and call such a picture read.
// The file is read from its start in small pieces and left at its start; a format other than
// these three is never judged cut short.
bool cutShort(QIODevice& file, const QByteArray& format);
