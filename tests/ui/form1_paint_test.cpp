// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window shows, read back from its pixels: the stacking of the shapes beneath the
// cells, the background picture, and the cell boxes' sunken edges.

#include "asset_pictures.h"
#include "main_window_harness.h"
#include "window_shots.h"

namespace {

// Renders the main window to an image and checks chosen pixels against exact colours, in most
// cases from the palette, the background picture or pure yellow. Each test builds its own harness,
// waits until the window is exposed and only then takes a shot, so no state passes between tests.
// The slots ending in _data feed rows to the test of the same name, which runs once per row.
const QColor kYellow(255, 255, 0);

// Returns the coordinates of pure yellow pixels inside `area`, or an empty string when there are
// none. Comparing the result with QString() therefore makes a failure name the offending spots.
QString YellowPixelsIn(const QImage& image, const QRegion& area)
{
    QStringList found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (area.contains(QPoint(x, y)) && image.pixelColor(x, y) == kYellow)
                found << QStringLiteral("%1,%2").arg(x).arg(y);
    // The whole image is scanned, but five points are enough for a readable failure message.
    return found.mid(0, 5).join(' ');
}

}  // namespace

class Form1PaintTest : public QObject {
    Q_OBJECT

private slots:
    // The scan covers the whole form, so it also relies on the background picture having no pure
    // yellow pixel.
    void noYellowBeforeTheFirstGame()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        QCOMPARE(YellowPixelsIn(Shot(game.form), game.form.rect()), QString());
    }

    void aShownMarkerIsYellowOnlyAroundAndBetweenItsCells_data()
    {
        QTest::addColumn<int>("hoveredCell");
        QTest::addColumn<QRect>("marker");
        // The hovered cells are the corners of the grid, each belonging to one block only.
        // Neighbouring markers lie one cell step of 80 apart: 144 + 80 = 224 across, 104 + 80 =
        // 184 down.
        QTest::newRow("block 1") << 1 << QRect(144, 104, 169, 169);
        QTest::newRow("block 2") << 3 << QRect(224, 104, 169, 169);
        QTest::newRow("block 3") << 7 << QRect(144, 184, 169, 169);
        QTest::newRow("block 4") << 9 << QRect(224, 184, 169, 169);
    }

    void aShownMarkerIsYellowOnlyAroundAndBetweenItsCells()
    {
        QFETCH(int, hoveredCell);
        QFETCH(QRect, marker);
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        game.hover(hoveredCell);
        const QImage shot = Shot(game.form);

        const int left = marker.left(), top = marker.top();
        // Points 4 pixels inside each edge of the marker: it is 169 wide, so its last column is
        // left + 168 and left + 164 is 4 short of it.
        const QList<QPoint> band{{left + 4, top + 60}, {left + 60, top + 4}, {left + 164, top + 100},
            {left + 100, top + 164}};
        // Offset 84 is the middle of 169, the strip between the block's two columns or rows of
        // cells; the last point is where both strips cross.
        const QList<QPoint> gaps{{left + 84, top + 40}, {left + 40, top + 84}, {left + 84, top + 84}};
        for (const QPoint& at : band + gaps)
            QVERIFY2(shot.pixelColor(at) == kYellow, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        const QPoint outline = marker.topLeft() + QPoint(0, 4);  // its corner pixel may lie under a cell box
        QCOMPARE(shot.pixelColor(outline), QApplication::palette().color(QPalette::WindowText));

        for (int i = 1; i <= 9; ++i) {
            // geometry() is relative to the box's parent, so it matches the shot only while that
            // parent's origin is the form's.
            const QRect box(game.cell(i)->parentWidget()->geometry());
            QCOMPARE(YellowPixelsIn(shot, box), QString());
        }
        // Catches a second marker left visible: block 2's reaches x = 392, while block 1's ends at
        // 312.
        QCOMPARE(YellowPixelsIn(shot, QRegion(game.form.rect()).subtracted(marker)), QString());
    }

    void theBackgroundPictureShowsUnscaledWhereNothingCoversIt_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("chequerboard, top left") << QPoint(3, 3);
        QTest::newRow("title banner") << QPoint(200, 30);
        QTest::newRow("main panel below the board") << QPoint(200, 370);
        QTest::newRow("side panel below the buttons") << QPoint(70, 340);
        QTest::newRow("main panel between side panel and board") << QPoint(141, 200);
        QTest::newRow("bottom right of the picture") << QPoint(419, 399);
    }

    void theBackgroundPictureShowsUnscaledWhereNothingCoversIt()
    {
        QFETCH(QPoint, at);
        MainWindowHarness game;
        QVERIFY(game.exposed());
        const QImage picture = AssetImage(QStringLiteral("background.gif"));
        QCOMPARE(Shot(game.form).pixelColor(at), picture.pixelColor(at));
    }

    void theRightmostColumnShowsTheButtonFace()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        const QImage shot = Shot(game.form);
        const QColor face = QApplication::palette().color(QPalette::Button);
        // Column 420 is just past x = 419, the last column sampled from the picture above.
        for (int y = 0; y < 400; ++y)
            QVERIFY2(shot.pixelColor(420, y) == face, qPrintable(QString::number(y)));
    }

    // A sunken edge: dark above and to the left, light below and to the right, two pixels deep.
    void everyCellBoxShowsItsSunkenEdgeOnAllFourSides()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        const QImage shot = Shot(game.form);
        for (int i = 1; i <= 9; ++i) {
            const QRect box = game.cell(i)->parentWidget()->geometry();
            // Sampling near the middle of each side avoids the corners, where dark and light edges
            // meet.
            const int midX = box.left() + 36, midY = box.top() + 36;
            for (int depth = 0; depth < 2; ++depth) {
                const QColor top = shot.pixelColor(midX, box.top() + depth);
                const QColor left = shot.pixelColor(box.left() + depth, midY);
                const QColor bottom = shot.pixelColor(midX, box.bottom() - depth);
                const QColor right = shot.pixelColor(box.right() - depth, midY);
                QCOMPARE(top, left);
                QCOMPARE(bottom, right);
                QVERIFY(top.lightness() < bottom.lightness());
            }
            // Depths 0 and 1 are the edge, so an offset of 3 is already on the box's face.
            const QColor inside = shot.pixelColor(box.left() + 3, box.top() + 3);
            QCOMPARE(inside, QApplication::palette().color(QPalette::Button));
            // The right and top pixels stand for all four sides, since the loop has matched right
            // with bottom and top with left.
            QVERIFY(shot.pixelColor(box.right(), midY) != inside);
            QVERIFY(shot.pixelColor(midX, box.top()) != inside);
        }
    }
};

// Supplies main() with a QApplication; the moc file is included below because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(Form1PaintTest)
#include "form1_paint_test.moc"
