// A picture file of any bytes: reading it never crashes, a picture read is never larger than a
// card back needs, a picture refused always says why, and reading holds no more of the heap
// than the decoding budget and a little for the readers' own small buffers, whatever the headers
// claim.

#include "ui/pictures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/allocator_interface.h>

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

// The decoding budget, 16 MiB, and 2 MiB for the rows, tables and scaling of the readers.
constexpr std::size_t kHeapBytes = std::size_t(18) * 1024 * 1024;

// The most the heap has held since the last reset, seen at every allocation.
std::atomic<std::size_t> g_heapPeak{0};

void seeAllocation(const volatile void* /*pointer*/, std::size_t /*size*/)
{
    const std::size_t now = __sanitizer_get_current_allocated_bytes();
    std::size_t peak = g_heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void seeFree(const volatile void* /*pointer*/) {}

const int g_hooks = __sanitizer_install_malloc_and_free_hooks(seeAllocation, seeFree);

} // namespace

// Qt loads its image readers once, on the first picture of each kind: that is not reading.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    const QImage small(8, 8, QImage::Format_RGB32);
    for (const char* format : {"BMP", "JPG"}) {
        small.save(path(), format);
        readPictureFile(path());
    }
    QFile gif(path());
    if (!gif.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        gif.write(QByteArray::fromHex("47494638396108000800f00000ff000000000021f90400000000002c0000"
                                      "000008000800000207848fa9cbed5d00003b")) < 0) {
        fail("the first GIF could not be written");
    }
    gif.close();
    readPictureFile(path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        fail("the input could not be written");
    }
    file.close();

    QString problem;
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    g_heapPeak.store(before);
    const QImage picture = readPictureFile(path(), &problem);
    if (g_heapPeak.load() - before > kHeapBytes)
        fail("reading took more of the heap than the decoding budget");
    if (picture.isNull() && problem.isEmpty())
        fail("a picture was refused without a reason");
    if (picture.width() > 400 || picture.height() > 600)
        fail("a picture was kept larger than 400 x 600");
    return 0;
}
