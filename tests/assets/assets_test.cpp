// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the committed pictures against what the game's windows rely on: sizes, formats,
// palettes, opaqueness, icon images and the colours of the places the layout builds on.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include "asset_path.h"

namespace {

// Ends the whole test run through qFatal if the picture is missing or can't be decoded, so callers
// never have to handle a null image.
QImage ReadOnly(const QString& name)
{
    QImage image(AssetFile(name));
    if (image.isNull())
        qFatal("cannot read %s", qPrintable(name));
    return image;
}

// Counts only colours that fully opaque pixels really use. Palette entries no pixel uses are
// missed, so the result can be compared with a palette size only as "at most".
int DistinctOpaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return colours.size();
}

// Compares red, green and blue separately, bounds included, and ignores alpha. With a tolerance of
// 24, an expected 193 accepts 169 to 217.
bool Near(QColor actual, QColor expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance &&
        qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// What an .ico file says about each of its images: the colour depth in its directory entry and in
// the bitmap header the entry points to, and the colour count of the directory entry.
struct IconEntry {
    int directoryBits;
    int bitmapBits;
    int directoryColours;
};

QList<IconEntry> IconEntries(const QString& name)
{
    QFile file(AssetFile(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    const QByteArray bytes = file.readAll();
    const auto word = [&bytes](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto dword = [&bytes](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    QList<IconEntry> entries;
    for (int i = 0; i < word(4); ++i) {
        // The second image (i = 1) has its entry at 6 + 16 = 22, and the file offset of its bitmap
        // is read from byte 34.
        const qsizetype entry = 6 + 16 * i;
        const qsizetype bitmap = dword(entry + 12);
        // The depth field read below takes up bytes 14 and 15 of the bitmap header, so 16 bytes
        // must be present.
        if (bitmap + 16 > bytes.size())
            qFatal("%s: image %d lies beyond the end of the file", qPrintable(name), i);
        // The colour count is a single byte. The quint8 cast keeps values above 127 from turning
        // negative where char is signed.
        entries.append({word(entry + 6), word(bitmap + 14), quint8(bytes[entry + 2])});
    }
    return entries;
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void gifPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("declaresTransparency");
        QTest::newRow("background") << "background.gif" << QSize(420, 400) << false;
        QTest::newRow("win") << "win.gif" << QSize(452, 283) << true;
        QTest::newRow("about") << "about.gif" << QSize(320, 300) << true;
    }

    // Runs once per row of gifPictures_data. Raw bytes answer what the decoder hides, and the
    // decoded image is then checked for size, colours and opaqueness.
    void gifPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, declaresTransparency);

        QFile file(AssetFile(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(6), QByteArray("GIF89a"));
        // Screen descriptor: a global table of 2^(7+1) colours at 8 bits of colour resolution.
        QCOMPARE(quint8(bytes[10]) & 0xf7, 0xf7);
        // Introducer, label and block size of a graphic control extension. The next byte holds its
        // flags, and bit 0 says that a transparent index is declared.
        const qsizetype control = bytes.indexOf(QByteArray("\x21\xf9\x04", 3));
        // indexOf gives -1 when there is no such block; testing that first keeps the flag byte
        // from being read at a wrong place, and the picture then counts as declaring no
        // transparency.
        QCOMPARE(control >= 0 && (bytes[control + 3] & 1), declaresTransparency);

        QImageReader reader(AssetFile(name));
        QCOMPARE(reader.imageCount(), 1);
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
        QVERIFY(DistinctOpaqueColours(image) <= 256);
        // Applies to the pictures that declare transparency too: they may name a transparent
        // index, but no pixel may use it.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                    qPrintable(QStringLiteral("see-through at %1,%2: the transparent index is in use").arg(x).arg(y)));
    }

    // The first three sizes are exactly double those in gifPictures_data, for example 420 x 400
    // and 840 x 800. A picture resized there needs its row changed here.
    void twiceSizePictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << "background@2x.png" << QSize(840, 800);
        QTest::newRow("win") << "win@2x.png" << QSize(904, 566);
        QTest::newRow("about") << "about@2x.png" << QSize(640, 600);
        QTest::newRow("window icon") << "tilvar@2x.png" << QSize(64, 64);
        QTest::newRow("start") << "start@2x.png" << QSize(64, 64);
        QTest::newRow("question") << "question@2x.png" << QSize(64, 64);
    }

    void twiceSizePictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(ReadOnly(name).size(), size);
    }

    // Both lists follow the order of the images inside the file, and entry i of each describes
    // image i.
    void icons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<int>>("bitsPerPixel");
        QTest::newRow("window icon: bulb") << "tilvar.ico" << QList<int>{32, 16} << QList<int>{4, 4};
        QTest::newRow("start: tile") << "start.ico" << QList<int>{32, 16} << QList<int>{4, 4};
        QTest::newRow("about: red, black and white question marks")
            << "question.ico" << QList<int>{32, 32, 32} << QList<int>{4, 1, 4};
    }

    void icons()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, bitsPerPixel);

        const QList<IconEntry> entries = IconEntries(name);
        QImageReader reader(AssetFile(name));
        QCOMPARE(reader.imageCount(), sizes.size());
        // Both counts must match before the loop, which indexes the entries by the expected sizes.
        // A failed QCOMPARE leaves the function at once.
        QCOMPARE(entries.size(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            QCOMPARE(entries[i].directoryBits, bitsPerPixel[i]);
            QCOMPARE(entries[i].bitmapBits, bitsPerPixel[i]);
            // 4 bits must declare 16 colours and 1 bit must declare 2.
            QCOMPARE(entries[i].directoryColours, 1 << bitsPerPixel[i]);
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
            // Transparent pixels are left out of the count, so the see-through ground doesn't use
            // up one of the allowed colours.
            QVERIFY2(DistinctOpaqueColours(image) <= 1 << bitsPerPixel[i],
                qPrintable(QString::number(DistinctOpaqueColours(image))));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // transparent ground or corner
        }
    }

    void backgroundColoursWhereTheLayoutExpectsThem_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        // The allowed difference per channel, set for each point: flat panel areas get as little
        // as 12, the outline 60.
        QTest::addColumn<int>("tolerance");
        QTest::newRow("light chequer square, bottom left") << QPoint(30, 392) << QColor(193, 193, 193) << 24;
        QTest::newRow("dark chequer square beside it") << QPoint(90, 392) << QColor(64, 64, 64) << 24;
        QTest::newRow("main panel top") << QPoint(300, 82) << QColor(255, 255, 255) << 12;
        QTest::newRow("main panel bottom, under the credit line") << QPoint(350, 376) << QColor(2, 102, 154) << 20;
        QTest::newRow("side panel outline") << QPoint(16, 220) << QColor(253, 2, 2) << 60;
        QTest::newRow("side panel top") << QPoint(77, 96) << QColor(254, 254, 250) << 12;
        QTest::newRow("side panel bottom") << QPoint(77, 339) << QColor(253, 204, 27) << 20;
    }

    void backgroundColoursWhereTheLayoutExpectsThem()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QFETCH(int, tolerance);
        const QColor actual = ReadOnly(QStringLiteral("background.gif")).pixelColor(at);
        QVERIFY2(Near(actual, colour, tolerance), qPrintable(actual.name()));
    }

    void titleBannerGlowsYellow()
    {
        const QImage image = ReadOnly(QStringLiteral("background.gif"));
        // Adding the bool from Near counts matching pixels. None can count twice, since the yellow
        // needs red of at least 225 and black at most 16.
        int glowing = 0, black = 0;
        for (int y = 11; y <= 57; ++y) {
            for (int x = 13; x <= 409; ++x) {
                glowing += Near(image.pixelColor(x, y), QColor(241, 247, 82), 16);
                black += Near(image.pixelColor(x, y), Qt::black, 16);
            }
        }
        QVERIFY2(glowing > 1000, qPrintable(QString::number(glowing)));
        QVERIFY2(black > 1500, qPrintable(QString::number(black)));
    }
};

// Needs no display: the main it generates creates a QCoreApplication, which is enough for QImage
// and QImageReader.
QTEST_GUILESS_MAIN(AssetsTest)
#include "assets_test.moc"
