#pragma once

#include <QString>
#include <memory>

class QImage;

// A picture as the rules hold it: they keep it and pass it on, and only the window system looks
// inside. Empty when there is none.
using Picture = std::shared_ptr<const QImage>;

// The card back beside the program, read by the start screen, the table and the settings.
inline const QString kCardBackFileName = QStringLiteral("рубашка.bmp");

// Picture files for the rules that choose and save the card back.
class PictureFiles
{
public:
    virtual ~PictureFiles() = default;

    // The picture in a BMP, JPEG or GIF file, scaled to fit inside 400 x 600 when it is larger;
    // empty when it cannot be read, and problem then says why, in Russian.
    virtual Picture readPicture(const QString& path, QString* problem = nullptr) = 0;
    // Writes the picture as BMP, replacing the file only once the new one is whole.
    virtual bool writeBmp(const Picture& picture, const QString& path,
                          QString* problem = nullptr) = 0;
    // The card back the program carries.
    virtual Picture defaultCardBack() = 0;
};
