// Every card code finds its image, sharp on dense screens too.

#include "core/card.h"
#include "ui/pictures.h"

#include <QtTest>

class TestCardImages : public QObject
{
    Q_OBJECT

private slots:
    void everyCardHasItsImage_data();
    void everyCardHasItsImage();
    void defaultCardBackIsBuiltIn();
    void galleryPicturesKeepTheDensity_data();
    void galleryPicturesKeepTheDensity();
};

void TestCardImages::everyCardHasItsImage_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("ordinary screen") << 1.0 << QSize(100, 150);
    QTest::newRow("twice the density") << 2.0 << QSize(200, 300);
}

void TestCardImages::everyCardHasItsImage()
{
    // 52 different faces, each 100 x 150 at ratio 1 and drawn anew at 200 x 300 at ratio 2.
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QSet<QByteArray> faces;
    for (CardCode code : buildCardTable()) {
        const QPixmap image = loadCardImage(code, ratio);
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.devicePixelRatio(), ratio);
        const QImage pixelsOf = image.toImage();
        faces.insert(QByteArray(reinterpret_cast<const char*>(pixelsOf.constBits()),
                                int(pixelsOf.sizeInBytes())));
    }
    QCOMPARE(faces.size(), kCardCount);
}

void TestCardImages::defaultCardBackIsBuiltIn()
{
    // The back that covers the hole card when the picture file cannot be read.
    QCOMPARE(defaultCardBack(1.0).size(), QSize(100, 150));
    QCOMPARE(defaultCardBack(2.0).size(), QSize(200, 300));
    QVERIFY(!cardBackPicture(QStringLiteral("/nonexistent")).isNull());
}

void TestCardImages::galleryPicturesKeepTheDensity_data()
{
    everyCardHasItsImage_data();
}

void TestCardImages::galleryPicturesKeepTheDensity()
{
    // A gallery place of 33 x 49 gets that many pixels per density unit, so a face drawn at twice
    // the density stays as sharp in the gallery as at the table.
    QFETCH(qreal, ratio);
    const QSize place(33, 49);
    const QPixmap face = loadCardImage(CardCode(141), ratio);
    const QPixmap shown = scaledToFill(face, place, ratio);
    QCOMPARE(shown.size(), place * ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(place));
}

QTEST_MAIN(TestCardImages)
#include "test_card_images.moc"
