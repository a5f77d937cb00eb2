// A picture file of any bytes: reading it never crashes, a picture read is never larger than a
// card back needs, and a picture refused always says why.

#include "ui/pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// One file for the whole run: a new folder for every input would cost more than the reading.
const QString& path()
{
    static const QTemporaryDir folder;
    static const QString file = folder.filePath(QStringLiteral("picture"));
    return file;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_picture_file: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        fail("the input could not be written");
    }
    file.close();

    QString problem;
    const QImage picture = readPictureFile(path(), &problem);
    if (picture.isNull() && problem.isEmpty())
        fail("a picture was refused without a reason");
    if (picture.width() > 400 || picture.height() > 600)
        fail("a picture was kept larger than 400 x 600");
    return 0;
}
