// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows show the pictures exactly as the files in assets/ hold them, pixel for pixel: the
// background of the main window before and during a game, the buttons' icons and the window
// icon. Whatever form the program carries its pictures in, these pin what the player sees.

#include <QPainter>

#include "asset_pictures.h"
#include "main_window_harness.h"
#include "window_shots.h"

namespace {

// What the window would show if nothing but the background picture were drawn on its face.
QImage BackgroundAsDrawn(const QWidget& form)
{
    QImage expected(form.size(), QImage::Format_RGB32);
    QPainter painter(&expected);
    painter.fillRect(expected.rect(), form.palette().button());
    painter.drawImage(0, 0, AssetImage(QStringLiteral("background.gif")));
    return expected;
}

// Where the background picture shows: not under a child control, a filled shape, or an outline.
QRegion BackgroundShowing(const MainWindowHarness& game)
{
    QRegion showing(game.form.rect());
    for (QWidget* child : game.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        showing -= child->geometry();
    for (const RectangleShape* shape : game.form.shapes()) {
        if (!shape->visible)
            continue;
        const int w = shape->outlineWidth;
        showing -= shape->fill ? QRegion(shape->geometry)
                               : QRegion(shape->geometry) - shape->geometry.adjusted(w, w, -w, -w);
    }
    return showing;
}

}  // namespace

class PicturesOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowShowsTheBackgroundFileWhereverNothingCoversIt_data()
    {
        QTest::addColumn<bool>("dealt");
        QTest::newRow("at start") << false;
        QTest::newRow("during a game, a marker shown") << true;
    }

    void theMainWindowShowsTheBackgroundFileWhereverNothingCoversIt()
    {
        QFETCH(bool, dealt);
        MainWindowHarness game;
        QVERIFY(game.exposed());
        if (dealt) {
            game.startGame(kScrambled);
            game.hover(5);
            QCOMPARE(game.visibleMarkers(), QStringLiteral("1"));
        }
        const QRegion showing = BackgroundShowing(game);
        QVERIFY(showing.contains(QPoint(200, 30)) && showing.contains(QPoint(70, 340)));
        QCOMPARE(FirstDifference(BackgroundAsDrawn(game.form), Shot(game.form), showing), QString());
    }

    // Each button is compared with a twin that carries the icon read from the files.
    void theButtonsLookAsWithTheirIconFiles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("twiceSize");
        QTest::newRow("Start Game") << "Command1" << "start.ico" << "start@2x.png";
        QTest::newRow("About") << "Command2" << "question.ico" << "question@2x.png";
    }

    void theButtonsLookAsWithTheirIconFiles()
    {
        QFETCH(QString, button);
        QFETCH(QString, ico);
        QFETCH(QString, twiceSize);
        MainWindowHarness game;
        QVERIFY(game.exposed());
        auto* shown = game.control<QToolButton>(button);
        QToolButton twin(&game.form);
        twin.setText(shown->text());
        twin.setGeometry(shown->geometry());
        twin.setFocusPolicy(shown->focusPolicy());
        twin.setToolButtonStyle(shown->toolButtonStyle());
        twin.setIconSize(shown->iconSize());
        twin.setIcon(AssetIcon(ico, twiceSize));
        QCOMPARE(FirstDifference(Shot(twin), Shot(*shown), QRegion(shown->rect())), QString());
        for (const int side : {16, 32, 64})
            QCOMPARE(FirstDifference(twin.icon().pixmap(side).toImage(), shown->icon().pixmap(side).toImage(),
                         QRegion(0, 0, side, side)),
                QString());
    }

    void theWindowIconHoldsTheIconFilesAtEverySize()
    {
        MainWindowHarness game;
        QIcon expected = AssetIcon(QStringLiteral("tilvar.ico"));
        AddAtItsOwnSize(expected, QStringLiteral("tilvar-48.png"));
        AddAtItsOwnSize(expected, QStringLiteral("tilvar@2x.png"));
        const QIcon shown = game.form.windowIcon();
        QCOMPARE(shown.availableSizes(), expected.availableSizes());
        // Qt hands the window manager the image it picks for each size it lists.
        for (const QSize& size : expected.availableSizes()) {
            QCOMPARE(shown.pixmap(size, 1.0).size(), size);
            QCOMPARE(FirstDifference(expected.pixmap(size).toImage(), shown.pixmap(size).toImage(), QRect({}, size)),
                QString());
        }
    }
};

QTEST_MAIN(PicturesOnScreenTest)
#include "pictures_on_screen_test.moc"
