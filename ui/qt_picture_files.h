#pragma once

#include "services/picture_files.h"

// Picture files read and written by Qt's image formats.
class QtPictureFiles : public PictureFiles
{
public:
    Picture readPicture(const QString& path, QString* problem = nullptr) override;
    bool writeBmp(const Picture& picture, const QString& path, QString* problem = nullptr) override;
    Picture defaultCardBack() override;
};
