#pragma once

#include "core/card.h"
#include "services/picture_files.h"

#include <QImage>
#include <QPixmap>
#include <QString>

// A picture from a BMP, JPEG or GIF file. "" gives the empty picture, which clears an image.
// A missing, unreadable or oversized file also gives the empty picture, and so does anything
// but a regular file (a FIFO there is never waited on); problem then says why, in Russian.
// A picture larger than a card back ever needs, 400 x 600, is read scaled smoothly to fit inside
// that with its aspect kept; a smaller one is read as it is.
QImage readPictureFile(const QString& path, QString* problem = nullptr);

// Writes the picture as BMP at its own size, replacing the file only once the new one is whole.
bool writePictureFile(const QImage& picture, const QString& path, QString* problem = nullptr);

// The image of one of the 52 cards: 100 x 150 pixels, or the 200 x 300 drawing of the same card
// on a screen of twice the density, so that faces stay sharp there. By default, for the
// density of the application's screens.
QPixmap loadCardImage(CardCode code);
QPixmap loadCardImage(CardCode code, qreal devicePixelRatio);

// The card back the program carries, for when "рубашка.bmp" is missing or unreadable.
QPixmap defaultCardBack();
QPixmap defaultCardBack(qreal devicePixelRatio);

// "рубашка.bmp" in the folder, or the built-in back when it cannot be read.
QPixmap cardBackPicture(const QString& programFolder);

// The picture smoothly scaled once to fill size (in device-independent pixels) at the density of
// the application's screens. A label of that size that shows it then has nothing left to scale,
// and labels that show the same picture share one copy of it.
QPixmap scaledToFill(const QPixmap& picture, const QSize& size);
QPixmap scaledToFill(const QPixmap& picture, const QSize& size, qreal devicePixelRatio);
