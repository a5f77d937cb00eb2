#pragma once

#include "core/card.h"

#include <QImage>
#include <QPixmap>
#include <QString>

// A picture from a BMP, JPEG or GIF file. "" gives the empty picture, which clears an image.
// A missing, unreadable or oversized file also gives the empty picture; problem then says why,
// in Russian.
QImage ReadPictureFile(const QString& path, QString* problem = nullptr);

// Writes the picture as BMP at its own size, replacing the file only once the new one is whole.
bool WritePictureFile(const QImage& picture, const QString& path, QString* problem = nullptr);

// The image of one of the 52 cards; on a high-density screen the double-resolution one.
QPixmap LoadCardImage(CardCode code);

// The card back the program carries, for when "рубашка.bmp" is missing or unreadable.
QPixmap DefaultCardBack();

inline const QString kCardBackFileName = QStringLiteral("рубашка.bmp");

// "рубашка.bmp" in the folder, or the built-in back when it cannot be read.
QPixmap CardBackPicture(const QString& programFolder);
