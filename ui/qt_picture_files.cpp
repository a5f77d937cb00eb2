/*
 * Adapts the picture functions to shared, immutable images, with a null pointer standing for no
 * picture.
 */
#include "qt_picture_files.h"

#include "pictures.h"

#include <QImage>

Picture QtPictureFiles::readPicture(const QString& path, QString* problem)
{
    QImage image = readPictureFile(path, problem);
    if (image.isNull())
        return {};
    return std::make_shared<const QImage>(std::move(image));
}

bool QtPictureFiles::writeBmp(const Picture& picture, const QString& path, QString* problem)
{
    return writePictureFile(picture ? *picture : QImage(), path, problem);
}

Picture QtPictureFiles::defaultCardBack()
{
    // The leading :: picks the free function; without it this method would call itself.
    return std::make_shared<const QImage>(::defaultCardBack().toImage());
}
