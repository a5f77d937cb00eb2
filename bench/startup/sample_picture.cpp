// Writes a picture of the given size for the picture memory benchmark: gradients with a fine
// texture, so that it compresses as a photograph might.
// Usage: mirtavo-sample-picture baseline|progressive|bmp|png WIDTH HEIGHT FILE

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString kind = arguments.value(1);
    const int width = arguments.value(2).toInt();
    const int height = arguments.value(3).toInt();
    const QStringList kinds{QStringLiteral("baseline"), QStringLiteral("progressive"),
                            QStringLiteral("bmp"), QStringLiteral("png")};
    // A missing argument reads as an empty string and toInt gives 0 for text that is no number, so
    // the size test also catches "12a" or a blank. The program's own name counts, hence 5 for four
    // arguments.
    if (arguments.size() != 5 || !kinds.contains(kind) || width <= 0 || height <= 0) {
        std::fprintf(stderr, "Usage: mirtavo-sample-picture baseline|progressive|bmp|png WIDTH "
                             "HEIGHT FILE\n");
        return 2;
    }
    // RGB32 keeps each pixel in 32 bits, which is what lets a scan line be written as QRgb values
    // below.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Red grows with x and green with y, while blue changes in blocks of 16 pixels: x = 48, y
        // = 16 gives 48 ^ 16 = 32, and 32 >> 4 = 2.
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / width, y * 255 / height, ((x ^ y) >> 4) & 255);
    }
    QImageWriter writer(arguments[4], kind == QStringLiteral("bmp")   ? "bmp"
                                      : kind == QStringLiteral("png") ? "png"
                                                                      : "jpeg");
    // Baseline and progressive both go to the JPEG writer; this flag alone tells them apart.
    writer.setProgressiveScanWrite(kind == QStringLiteral("progressive"));
    if (!writer.write(picture)) {
        std::fprintf(stderr, "mirtavo-sample-picture: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
