// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen of twice the pixel density (this test runs with QT_SCALE_FACTOR=2) every window
// paints its twice-size picture pixel for pixel, not the 96-dpi picture blown up.

#include "asset_pictures.h"
#include "main_window_harness.h"
#include "window_shots.h"

namespace {

// "" when the shot shows the picture file of assets/ unchanged within `area` (device pixels),
// else the first pixel that differs.
QString DifferenceFromFile(const QImage& shot, const QString& picture, const QRect& area)
{
    const QImage drawn = AssetImage(picture);
    if (!drawn.rect().contains(area) || !shot.rect().contains(area))
        return QStringLiteral("the area lies outside the shot or the picture");
    return FirstDifference(drawn.copy(area), shot.copy(area), QRect(QPoint(0, 0), area.size()));
}

}  // namespace

class TwiceRatioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    // The title banner and the chequerboard above the board: nothing covers them.
    void theMainWindowPaintsTheTwiceSizeBackground()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        const QImage shot = Shot(game.form);
        QCOMPARE(shot.size(), QSize(842, 800));
        QCOMPARE(DifferenceFromFile(shot, QStringLiteral("background@2x.png"), QRect(0, 0, 840, 200)), QString());
    }

    void theSideWindowsPaintTheirTwiceSizePicture_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("shown");  // in device pixels
        QTest::newRow("win window: the top-left 896 x 536") << false << "win@2x.png" << QSize(896, 536);
        QTest::newRow("About window: all 640 x 600") << true << "about@2x.png" << QSize(640, 600);
    }

    void theSideWindowsPaintTheirTwiceSizePicture()
    {
        QFETCH(bool, about);
        QFETCH(QString, picture);
        QFETCH(QSize, shown);
        MainWindowHarness game;
        QWidget* window = game.openSideWindow(about);
        QVERIFY(window);
        QCOMPARE(DifferenceFromFile(Shot(*window), picture, QRect(QPoint(0, 0), shown)), QString());
        window->close();
    }
};

QTEST_MAIN(TwiceRatioTest)
#include "twice_ratio_test.moc"
