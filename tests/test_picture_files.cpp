// Reading a picture file: a picture larger than a card back ever needs is read scaled to fit,
// a smaller one exactly as it is, and one whose header claims a huge size is refused unread.

#include "ui/pictures.h"
#include "ui/qt_picture_files.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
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

// The most memory the process has held so far, in KiB.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
    void largePictureIsReadScaledToFit_data();
    void largePictureIsReadScaledToFit();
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
    // Within the sides, but more memory than a card back may cost.
    QTest::newRow("BMP of 8000 x 8000") << bmpClaiming(QSize(8000, 8000));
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

void TestPictureFiles::largePictureIsReadScaledToFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("read");

    QTest::newRow("old card back, 3000 x 4500 BMP")
        << QSize(3000, 4500) << QByteArray("BMP") << QSize(400, 600);
    QTest::newRow("square BMP") << QSize(1200, 1200) << QByteArray("BMP") << QSize(400, 400);
    QTest::newRow("wide BMP") << QSize(2000, 100) << QByteArray("BMP") << QSize(400, 20);
    QTest::newRow("square JPEG") << QSize(1200, 1200) << QByteArray("JPG") << QSize(400, 400);
    QTest::newRow("BMP just above the bound")
        << QSize(401, 600) << QByteArray("BMP") << QSize(400, 598);
    QTest::newRow("BMP at the bound") << QSize(400, 600) << QByteArray("BMP") << QSize(400, 600);
    QTest::newRow("small BMP") << QSize(90, 140) << QByteArray("BMP") << QSize(90, 140);
}

// A picture larger than 400 x 600 is read smoothly scaled to fit inside, its aspect kept; a
// smaller one pixel for pixel as it is.
void TestPictureFiles::largePictureIsReadScaledToFit()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(QSize, read);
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
        QCOMPARE(pixels(picture), pixels(expected));
    }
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
