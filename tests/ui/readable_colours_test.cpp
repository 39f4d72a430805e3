// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions that stand on a picture stay readable whatever the desktop's colour scheme: the
// contrast measure, the choice between the scheme's colour and the fallback, and the captions of
// the main window under the button text of several schemes.

#include <QPainter>

#include "main_window_harness.h"
#include "readable_colour.h"

namespace {

// Cream on the left half, the main panel's deep blue on the right.
QImage CreamAndBlue()
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(QColor(254, 250, 235));
    QPainter(&picture).fillRect(4, 0, 4, 4, QColor(2, 102, 154));
    return picture;
}

}  // namespace

class ReadableColoursTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // Ratios as the WCAG 2 formula gives them, to two decimals.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same colour") << QColor(200, 30, 90) << QColor(200, 30, 90) << 1.0;
        QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
        QTest::newRow("#767676 on white, just enough") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white, just short") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("a dark channel, linear part") << QColor(10, 10, 10) << QColor(Qt::black) << 1.06;
        QTest::newRow("Breeze Dark's text on cream") << QColor(252, 252, 252) << QColor(254, 250, 235) << 1.02;
    }

    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(ContrastRatio(a, b) * 100), qRound(ratio * 100));
    }

    void readableOnKeepsTheWantedColourOnlyWhereItReadsOnEveryPixel_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("chosen");
        const QColor nearWhite(252, 252, 252), black(Qt::black), yellow(255, 255, 0);
        QTest::newRow("near-white on cream") << QRect(0, 0, 4, 4) << nearWhite << black;
        QTest::newRow("near-white on blue") << QRect(4, 0, 4, 4) << nearWhite << nearWhite;
        QTest::newRow("near-white on both") << QRect(2, 1, 4, 2) << nearWhite << black;
        QTest::newRow("near-white, one cream pixel") << QRect(3, 3, 5, 1) << nearWhite << black;
        QTest::newRow("dark grey on cream") << QRect(0, 0, 4, 4) << QColor(35, 38, 41) << QColor(35, 38, 41);
        QTest::newRow("yellow on cream") << QRect(0, 0, 4, 4) << yellow << black;
        QTest::newRow("area reaching past the picture") << QRect(6, 2, 10, 10) << nearWhite << nearWhite;
    }

    void readableOnKeepsTheWantedColourOnlyWhereItReadsOnEveryPixel()
    {
        QFETCH(QRect, area);
        QFETCH(QColor, wanted);
        QFETCH(QColor, chosen);
        QCOMPARE(ReadableOn(CreamAndBlue(), area, wanted, Qt::black), chosen);
    }

    // A picture of twice the pixel density covers the same logical area with four pixels each.
    void readableOnLooksAtTheDevicePixelsOfATwiceSizePicture()
    {
        QImage twice = CreamAndBlue().scaled(16, 8);
        twice.setDevicePixelRatio(2);
        const QColor nearWhite(252, 252, 252);
        QCOMPARE(ReadableOn(twice, QRect(4, 0, 4, 4), nearWhite, Qt::black), nearWhite);
        QCOMPARE(ReadableOn(twice, QRect(3, 0, 4, 4), nearWhite, Qt::black), QColor(Qt::black));
    }

    // The button text of a scheme, as Qt takes it from the desktop: "Time :" and "Correct
    // position" keep it where it reads on the cream side panel and fall back to black where it
    // does not; the cells, which stand on the scheme's own face, keep it always.
    void sidePanelCaptionsUnderTheButtonTextOfAScheme_data()
    {
        QTest::addColumn<QColor>("buttonText");
        QTest::addColumn<QColor>("captions");
        QTest::newRow("default") << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("Breeze Light") << QColor(35, 38, 41) << QColor(35, 38, 41);
        QTest::newRow("Breeze Dark") << QColor(252, 252, 252) << QColor(Qt::black);
        QTest::newRow("a high-contrast yellow") << QColor(255, 255, 0) << QColor(Qt::black);
        QTest::newRow("a mid grey") << QColor(128, 128, 128) << QColor(Qt::black);
        QTest::newRow("a dark blue") << QColor(0, 0, 160) << QColor(0, 0, 160);
    }

    void sidePanelCaptionsUnderTheButtonTextOfAScheme()
    {
        QFETCH(QColor, buttonText);
        QFETCH(QColor, captions);
        const QPalette original = QApplication::palette();
        QPalette scheme = original;
        scheme.setColor(QPalette::ButtonText, buttonText);
        QApplication::setPalette(scheme);
        {
            MainWindowHarness game;
            for (const char* name : {"Label10", "Label21"})
                QCOMPARE(game.label(name)->palette().color(QPalette::WindowText), captions);
            QCOMPARE(game.cell(5)->palette().color(QPalette::WindowText), buttonText);
        }
        QApplication::setPalette(original);
    }
};

QTEST_MAIN(ReadableColoursTest)
#include "readable_colours_test.moc"
