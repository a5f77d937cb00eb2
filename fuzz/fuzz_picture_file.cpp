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

void writeInput(const char* data, qint64 size)
{
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, size) != size)
        fail("the input could not be written");
}

// Watches the heap from now on, once Qt has loaded its image readers, which it does on the
// first picture of each kind: that is not reading.
bool prepare()
{
    const QImage small(8, 8, QImage::Format_RGB32);
    for (const char* format : {"BMP", "JPG"}) {
        small.save(path(), format);
        readPictureFile(path());
    }
    const QByteArray gif = QByteArray::fromHex("47494638396108000800f00000ff000000000021f904000000"
                                               "00002c0000000008000800000207848fa9cbed5d00003b");
    writeInput(gif.constData(), gif.size());
    readPictureFile(path());
    return __sanitizer_install_malloc_and_free_hooks(seeAllocation, seeFree) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool watched = prepare();
    if (!watched)
        fail("the heap cannot be watched");
    writeInput(reinterpret_cast<const char*>(data), qint64(size));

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
