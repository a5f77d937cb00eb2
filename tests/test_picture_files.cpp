// Reading a picture file: a picture larger than a card back ever needs is read scaled to fit,
// a smaller one exactly as it is, and one whose header claims a huge size is refused unread.

#include "ui/pictures.h"
#include "ui/qt_picture_files.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <sys/resource.h>

namespace {

// A picture whose every pixel differs from its neighbours, so any change shows.
QImage pattern(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return image;
}

QImage pixels(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The headers of a 24-bit BMP claiming size, without its pixels.
QByteArray bmpClaiming(const QSize& size)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(0) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(size.width()) << qint32(size.height()) << quint16(1) << quint16(24)
        << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    bytes.append(QByteArray(64, '\0'));
    return bytes;
}

// A small JPEG whose frame header claims size.
QByteArray jpegClaiming(const QSize& size)
{
    QByteArray bytes = encoded(pattern(QSize(8, 8)), "JPG");
    const int frame = int(bytes.indexOf("\xFF\xC0"));
    if (frame < 0)
        return {};
    qToBigEndian(quint16(size.height()), bytes.data() + frame + 5);
    qToBigEndian(quint16(size.width()), bytes.data() + frame + 7);
    return bytes;
}

// A GIF of one red 8 x 8 frame whose screen and frame both claim size.
QByteArray gifClaiming(const QSize& size)
{
    QByteArray bytes = QByteArray::fromHex("47494638396108000800f00000ff000000000021f90400000000"
                                           "002c0000000008000800000207848fa9cbed5d00003b");
    for (const int at : {6, 32}) {
        qToLittleEndian(quint16(size.width()), bytes.data() + at);
        qToLittleEndian(quint16(size.height()), bytes.data() + at + 2);
    }
    return bytes;
}

// The same GIF with a logical screen of its own around the 8 x 8 frame.
QByteArray gifOnScreen(const QSize& screen)
{
    QByteArray bytes = gifClaiming(QSize(8, 8));
    qToLittleEndian(quint16(screen.width()), bytes.data() + 6);
    qToLittleEndian(quint16(screen.height()), bytes.data() + 8);
    return bytes;
}

// A picture of size, quick to make however large: bands of a few colours.
QImage bands(const QSize& size, QImage::Format format)
{
    QImage image(size, format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable({qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200)});
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        std::memset(line, (y / 16) % 3 * 60, size_t(image.bytesPerLine()));
        if (format == QImage::Format_Indexed8)
            std::memset(line, (y / 16) % 3, size_t(size.width()));
    }
    return image;
}

QByteArray progressiveJpeg(const QSize& size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(bands(size, QImage::Format_RGB32));
    return bytes;
}

// An 8-bit BMP of size compressed with RLE8 whose rows end at once: Qt decodes it whole, to
// one byte a pixel.
QByteArray rleBmp(const QSize& size)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 pixelsStart = 54 + 256 * 4;
    out.writeRawData("BM", 2);
    out << quint32(pixelsStart + 2) << quint32(0) << pixelsStart;
    out << quint32(40) << qint32(size.width()) << qint32(size.height()) << quint16(1) << quint16(8)
        << quint32(1) << quint32(2) << qint32(2835) << qint32(2835) << quint32(256) << quint32(0);
    bytes.append(QByteArray(256 * 4, '\x40'));
    bytes.append("\x00\x01", 2); // the end of the picture
    return bytes;
}

// A GIF of one frame covering a screen of size, its data a few pixels; restored: the frame is
// to be restored to what lay beneath it, which Qt keeps a copy of.
QByteArray gifFrame(const QSize& size, bool restored)
{
    QByteArray bytes = gifClaiming(size);
    // The graphic control extension's flags, after its introducer, label and length.
    constexpr int kFlagsAt = 13 + 6 + 3;
    bytes[kFlagsAt] = char(restored ? 3 << 2 : 0);
    return bytes;
}

// The same 24-bit BMP with its rows stored top down, as a negative height says.
QByteArray topDown(const QByteArray& bmp)
{
    const char* bytes = bmp.constData();
    const qint64 start = qFromLittleEndian<quint32>(bytes + 10);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const qint64 rowBytes = (qint64(width) * 24 + 31) / 32 * 4;
    QByteArray flipped = bmp.left(int(start));
    qToLittleEndian(qint32(-height), flipped.data() + 22);
    for (qint64 row = height - 1; row >= 0; --row)
        flipped.append(bmp.mid(start + row * rowBytes, rowBytes));
    return flipped;
}

// The same GIF with its control extension naming colour 0 transparent.
QByteArray gifTransparent(QByteArray gif)
{
    // The graphic control extension's flags, after its introducer, label and length.
    constexpr int kFlagsAt = 13 + 6 + 3;
    gif[kFlagsAt] = char(gif[kFlagsAt] | 0x01);
    return gif;
}

// A JPEG of size with comments of count segments of 64 KiB before its frame, which Qt's reader
// keeps as texts of the picture.
QByteArray jpegWithComments(const QSize& size, int count)
{
    const QByteArray jpeg = encoded(bands(size, QImage::Format_RGB32), "JPG");
    QByteArray comment("\xFF\xFE\xFF\xFF", 4);
    comment.append(QByteArray(0xFFFF - 2, 'a'));
    return jpeg.left(2) + comment.repeated(count) + jpeg.mid(2);
}

// A GIF whose graphic control extension says its length is 0. Read to the letter of the
// format, that ends the extension and an 8 x 8 frame follows; Qt's reader takes the 0 as a
// block and the next byte as the length of another, which swallows that frame, and decodes the
// one after it, of size, instead. The screen gives no sides, so the frame's are taken.
QByteArray gifHidingFrame(const QSize& size)
{
    const QByteArray frameData = QByteArray::fromHex("02"
                                                     "07848fa9cbed5d00"
                                                     "00");
    const auto frame = [&frameData](const QSize& sides) {
        QByteArray bytes = QByteArray::fromHex("2c00000000") + QByteArray(4, '\0') + '\0';
        qToLittleEndian(quint16(sides.width()), bytes.data() + 5);
        qToLittleEndian(quint16(sides.height()), bytes.data() + 7);
        return bytes + frameData;
    };
    QByteArray bytes = QByteArray::fromHex("474946383961"
                                           "00000000"
                                           "f00000"
                                           "ff0000000000");
    bytes += QByteArray::fromHex("21f900");
    const QByteArray small = frame(QSize(8, 8));
    bytes += small;
    // Qt's block is as long as the frame's introducer says; then the extension ends.
    bytes += QByteArray(0x2C - (small.size() - 1), '\x01');
    bytes += '\0';
    bytes += frame(size);
    bytes += ';';
    return bytes;
}

// The most memory the process has held so far, in KiB.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The most any channel of one pixel differs between two pictures of the same size.
int largestDifference(const QImage& first, const QImage& second)
{
    const QImage a = pixels(first);
    const QImage b = pixels(second);
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void hugeClaimIsRefusedUnread_data();
    void hugeClaimIsRefusedUnread();
    void decodingStaysWithinTheBudget_data();
    void decodingStaysWithinTheBudget();
    void fileLargerThanTheBudgetIsRefusedUnread_data();
    void fileLargerThanTheBudgetIsRefusedUnread();
    void otherFormatsAreRefusedUnread_data();
    void otherFormatsAreRefusedUnread();
    void largePictureIsReadScaledToFit_data();
    void largePictureIsReadScaledToFit();
    void bmpStoredTopDownIsReadTheSame();
    void everyReaderScalesAnOldLargeCardBack();
    void gifIsJudgedByItsScreen();
    void pictureCutShortIsRefused_data();
    void pictureCutShortIsRefused();
};

void TestPictureFiles::hugeClaimIsRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QSize huge(60000, 60000);
    QTest::newRow("BMP") << bmpClaiming(huge);
    QTest::newRow("JPEG") << jpegClaiming(huge);
    QTest::newRow("GIF") << gifClaiming(huge);
    QTest::newRow("BMP, one side") << bmpClaiming(QSize(20000, 10));
    QTest::newRow("GIF, a small frame on a screen of 8000 x 8000")
        << gifOnScreen(QSize(8000, 8000));
}

// A header claiming a picture far larger than a card back needs is refused as too large, before
// anything is decoded: Qt's allocation limit, which would only call it unreadable, never trips,
// and the process grows by nothing like the picture.
void TestPictureFiles::hugeClaimIsRefusedUnread()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.pic"));
    QVERIFY(writeBytes(path, bytes));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("allocation limit")));
    const long before = peakKilobytes();

    QString problem;
    const QImage picture = readPictureFile(path, &problem);

    QVERIFY(picture.isNull());
    QCOMPARE(problem,
             QStringLiteral("Картинка «%1» слишком большая.").arg(QDir::toNativeSeparators(path)));
    QVERIFY2(peakKilobytes() - before < 32 * 1024, "reading the header took 32 MiB or more");
}

void TestPictureFiles::decodingStaysWithinTheBudget_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");

    // Decoding may take 16 MiB: the file as read, the decoder's own buffers and the decoded
    // picture. Each kind is tried on both sides of it.
    const auto rgb = [](int width, int height) {
        return bands(QSize(width, height), QImage::Format_RGB32);
    };
    // A JPEG is decoded at the eighths it needs; a progressive one keeps every coefficient of
    // the whole picture besides, two bytes each, half as many again for the colours (4:2:0).
    QTest::newRow("baseline JPEG of 8192 x 8192, decoded at an eighth")
        << encoded(rgb(8192, 8192), "JPG") << true;
    QTest::newRow("progressive JPEG of 2000 x 2000, 12 MB of coefficients")
        << progressiveJpeg(QSize(2000, 2000)) << true;
    QTest::newRow("progressive JPEG of 2400 x 2400, 17.3 MB of coefficients")
        << progressiveJpeg(QSize(2400, 2400)) << false;
    QTest::newRow("progressive JPEG of 8192 x 8192") << progressiveJpeg(QSize(8192, 8192)) << false;
    // Qt keeps a JPEG's comments five times over: the decoder's copy and the picture's texts.
    QTest::newRow("JPEG with 2 MiB of comments") << jpegWithComments(QSize(600, 600), 32) << true;
    QTest::newRow("JPEG with 3 MiB of comments") << jpegWithComments(QSize(600, 600), 48) << false;
    // A GIF decodes to its screen at four bytes a pixel, and a frame to be restored is copied.
    QTest::newRow("GIF screen of 2000 x 2000") << gifOnScreen(QSize(2000, 2000)) << true;
    QTest::newRow("GIF screen of 2048 x 2048") << gifOnScreen(QSize(2048, 2048)) << false;
    QTest::newRow("GIF frame of 1500 x 1500") << gifFrame(QSize(1500, 1500), false) << true;
    QTest::newRow("GIF frame of 1500 x 1500, to be restored")
        << gifFrame(QSize(1500, 1500), true) << false;
    // With a transparent colour it decodes with alpha, which Qt copies premultiplied to scale.
    QTest::newRow("transparent GIF screen of 1400 x 1400")
        << gifTransparent(gifOnScreen(QSize(1400, 1400))) << true;
    QTest::newRow("transparent GIF screen of 1500 x 1500")
        << gifTransparent(gifOnScreen(QSize(1500, 1500))) << false;
    // A control extension too short to say counts its frame as restored and transparent.
    QTest::newRow("GIF whose control extension hides a frame of 1100 x 1100 from the format")
        << gifHidingFrame(QSize(1100, 1100)) << true;
    QTest::newRow("GIF whose control extension hides a frame of 2100 x 2100 from the format")
        << gifHidingFrame(QSize(2100, 2100)) << false;
    // An uncompressed BMP too large to decode whole is read in bands; a compressed one cannot.
    QTest::newRow("8-bit BMP of 4096 x 4096, read in bands")
        << encoded(bands(QSize(4096, 4096), QImage::Format_Indexed8), "BMP") << true;
    QTest::newRow("24-bit BMP of 3000 x 8192, read in bands")
        << encoded(rgb(3000, 8192), "BMP") << true;
    // Its byte a pixel is copied to four for scaling.
    QTest::newRow("RLE8 BMP of 1790 x 1790") << rleBmp(QSize(1790, 1790)) << true;
    QTest::newRow("RLE8 BMP of 1800 x 1800") << rleBmp(QSize(1800, 1800)) << false;
}

// Every kind of picture is read while decoding it takes no more than the budget, the decoder's
// own memory included, and refused as too large, before it is decoded, once it would take more.
void TestPictureFiles::decodingStaysWithinTheBudget()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.bmp"));
    QVERIFY(writeBytes(path, bytes));

    QString problem;
    const QImage picture = readPictureFile(path, &problem);

    if (read) {
        QVERIFY2(!picture.isNull(), qPrintable(problem));
        QVERIFY(picture.width() <= 400 && picture.height() <= 600);
    } else {
        QVERIFY(picture.isNull());
        QCOMPARE(
            problem,
            QStringLiteral("Картинка «%1» слишком большая.").arg(QDir::toNativeSeparators(path)));
    }
}

void TestPictureFiles::fileLargerThanTheBudgetIsRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size");
    constexpr qint64 kMiB = 1024 * 1024;
    QTest::newRow("JPEG of 1 GiB") << encoded(pattern(QSize(8, 8)), "JPG") << 1024 * kMiB;
    QTest::newRow("GIF of 17 MiB") << gifClaiming(QSize(8, 8)) << 17 * kMiB;
}

// A JPEG or GIF is read into memory whole, in one pass, so one larger than the budget is
// refused by its size alone, whatever follows its picture (here a hole in the file).
void TestPictureFiles::fileLargerThanTheBudgetIsRefusedUnread()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.gif"));
    QVERIFY(writeBytes(path, start));
    QVERIFY(QFile::resize(path, size));

    QString problem;
    const QImage picture = readPictureFile(path, &problem);

    QVERIFY(picture.isNull());
    QCOMPARE(problem,
             QStringLiteral("Картинка «%1» слишком большая.").arg(QDir::toNativeSeparators(path)));
}

void TestPictureFiles::otherFormatsAreRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("PNG") << encoded(pattern(QSize(8, 8)), "PNG");
    QTest::newRow("PPM") << encoded(pattern(QSize(8, 8)), "PPM");
    QTest::newRow("XPM") << encoded(pattern(QSize(8, 8)), "XPM");
    QTest::newRow("text") << QByteArray("рубашка\n");
}

// Only BMP, JPEG and GIF are read, whatever else Qt could read: the memory of no other reader is
// known (Qt's PNG reader holds every text chunk inflated before anything can judge it).
void TestPictureFiles::otherFormatsAreRefusedUnread()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.bmp"));
    QVERIFY(writeBytes(path, bytes));

    QString problem;
    const QImage picture = readPictureFile(path, &problem);

    QVERIFY(picture.isNull());
    QCOMPARE(problem, QStringLiteral("Не удалось прочитать картинку «%1»: это не картинка BMP, "
                                     "JPEG или GIF.")
                          .arg(QDir::toNativeSeparators(path)));
}

void TestPictureFiles::largePictureIsReadScaledToFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("read");
    // How far a channel may stray from Qt's own smooth scaling of the whole picture: a BMP too
    // large to decode whole is scaled across band by band, then down, a rounding apart.
    QTest::addColumn<int>("levels");

    QTest::newRow("old card back, 3000 x 4500 BMP, read in bands")
        << QSize(3000, 4500) << QByteArray("BMP") << QSize(400, 600) << 1;
    QTest::newRow("tall BMP, read in bands")
        << QSize(1999, 8191) << QByteArray("BMP") << QSize(146, 600) << 1;
    QTest::newRow("square BMP") << QSize(1200, 1200) << QByteArray("BMP") << QSize(400, 400) << 0;
    QTest::newRow("wide BMP") << QSize(2000, 100) << QByteArray("BMP") << QSize(400, 20) << 0;
    QTest::newRow("square JPEG") << QSize(1200, 1200) << QByteArray("JPG") << QSize(400, 400) << 0;
    QTest::newRow("BMP just above the bound")
        << QSize(401, 600) << QByteArray("BMP") << QSize(400, 598) << 0;
    QTest::newRow("BMP at the bound")
        << QSize(400, 600) << QByteArray("BMP") << QSize(400, 600) << 0;
    QTest::newRow("small BMP") << QSize(90, 140) << QByteArray("BMP") << QSize(90, 140) << 0;
}

// A picture larger than 400 x 600 is read smoothly scaled to fit inside, its aspect kept; a
// smaller one pixel for pixel as it is.
void TestPictureFiles::largePictureIsReadScaledToFit()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(QSize, read);
    QFETCH(int, levels);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture"));
    const QImage original = pattern(size);
    QVERIFY(original.save(path, format.constData()));

    QString problem;
    const QImage picture = readPictureFile(path, &problem);

    QVERIFY2(!picture.isNull(), qPrintable(problem));
    QCOMPARE(picture.size(), read);
    if (format == "BMP") {
        const QImage expected =
            read == size ? original
                         : original.scaled(read, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(largestDifference(picture, expected) <= levels);
    }
}

// A BMP may store its rows from the top down; read in bands, as one too large to decode whole
// is, it gives the same picture as when stored bottom up.
void TestPictureFiles::bmpStoredTopDownIsReadTheSame()
{
    QTemporaryDir folder;
    const QByteArray bottomUp = encoded(pattern(QSize(2600, 2600)), "BMP");
    const QString bottomUpPath = folder.filePath(QStringLiteral("bottom-up.bmp"));
    const QString topDownPath = folder.filePath(QStringLiteral("top-down.bmp"));
    QVERIFY(writeBytes(bottomUpPath, bottomUp));
    QVERIFY(writeBytes(topDownPath, topDown(bottomUp)));

    QString problem;
    const QImage first = readPictureFile(bottomUpPath, &problem);
    QVERIFY2(!first.isNull(), qPrintable(problem));
    const QImage second = readPictureFile(topDownPath, &problem);
    QVERIFY2(!second.isNull(), qPrintable(problem));

    QCOMPARE(second.size(), QSize(400, 400));
    QCOMPARE(pixels(second), pixels(first));
    const QImage whole = pattern(QSize(2600, 2600))
                             .scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(largestDifference(second, whole) <= 1);
}

// The start screen's gallery and the table read the card back through cardBackPicture, the
// settings' preview through the picture files; an old card back of 3000 x 4500 reaches each of
// them at 400 x 600.
void TestPictureFiles::everyReaderScalesAnOldLargeCardBack()
{
    QTemporaryDir folder;
    QVERIFY(pattern(QSize(3000, 4500)).save(folder.filePath(kCardBackFileName), "BMP"));

    QCOMPARE(cardBackPicture(folder.path()).size(), QSize(400, 600));
    QtPictureFiles pictures;
    const Picture preview = pictures.readPicture(folder.filePath(kCardBackFileName));
    QVERIFY(preview);
    QCOMPARE(preview->size(), QSize(400, 600));
}

// A GIF decodes to its logical screen, whatever the size of its frame: a screen larger than a
// card back needs is kept scaled down to fit, as any large picture is.
void TestPictureFiles::gifIsJudgedByItsScreen()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.gif"));
    QVERIFY(writeBytes(path, gifOnScreen(QSize(1000, 3000))));

    QString problem;
    const QImage picture = readPictureFile(path, &problem);

    QVERIFY2(!picture.isNull(), qPrintable(problem));
    QCOMPARE(picture.size(), QSize(200, 600));
}

void TestPictureFiles::pictureCutShortIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray bmp = encoded(pattern(QSize(300, 200)), "BMP");
    const QByteArray jpeg = encoded(pattern(QSize(300, 200)), "JPG");
    const QByteArray gif = gifClaiming(QSize(8, 8));
    QTest::newRow("BMP, its headers alone") << bmpClaiming(QSize(300, 200));
    // Read in bands, since it decodes to more than the budget, but its rows are not there.
    QTest::newRow("BMP of 8000 x 8000, its headers alone") << bmpClaiming(QSize(8000, 8000));
    QTest::newRow("BMP, half its rows") << bmp.left(bmp.size() / 2);
    QTest::newRow("JPEG, cut in half") << jpeg.left(jpeg.size() / 2);
    QTest::newRow("JPEG, its headers alone") << jpeg.left(jpeg.indexOf("\xFF\xDA") + 2);
    QTest::newRow("GIF, cut inside its frame") << gif.left(gif.size() - 6);
}

// A picture whose file ends before its headers say, which Qt would fill with black or grey, is
// refused and called damaged.
void TestPictureFiles::pictureCutShortIsRefused()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.pic"));
    QVERIFY(writeBytes(path, bytes));

    QString problem;
    const QImage picture = readPictureFile(path, &problem);

    QVERIFY(picture.isNull());
    QCOMPARE(problem, QStringLiteral("Картинка «%1» повреждена: файл кончается раньше, чем сказано "
                                     "в его заголовке.")
                          .arg(QDir::toNativeSeparators(path)));
}

QTEST_MAIN(TestPictureFiles)
#include "test_picture_files.moc"
