// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever faces stand in for the layout's own, every caption keeps its ink inside its panel and
// clear of the caption beside it, and every digit inside its cell. CTest runs this with the
// system's fonts and again under font set-ups without the Liberation faces (tests/ui/fonts/),
// naming in TILVAR_STAND_IN_FACES ("sans,serif") the faces that must then stand in.

#include <QFontDatabase>
#include <QFontInfo>

#include "main_window_harness.h"
#include "window_shots.h"

namespace {

// Inside the outlines that the background picture draws around its two panels.
const QRect kSidePanel(QPoint(18, 93), QPoint(136, 341));
const QRect kMainPanel(QPoint(12, 80), QPoint(407, 378));

QRect PixelsThatDiffer(const QImage& a, const QImage& b)
{
    QRect differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    return differ;
}

// Where a label puts ink on the window: what changes when it is hidden.
QRect InkOf(MainWindowHarness& game, const char* name)
{
    QLabel* label = game.label(name);
    const QImage shown = Shot(game.form);
    label->hide();
    const QImage hidden = Shot(game.form);
    label->show();
    return PixelsThatDiffer(shown, hidden);
}

QString Describe(const QRect& r)
{
    return QStringLiteral("x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

}  // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
            QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")),
                "this font set-up was to hide the Liberation faces");
    }

    // With the system's fonts the layout's own faces are drawn; without them, the stand-in named
    // for the set-up: a face of the same measure where the system has one (Nimbus for Liberation),
    // not merely the system's default face.
    void theCaptionsAndDigitsAreDrawnInTheExpectedFaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("faces");
        const QStringList standIns = qEnvironmentVariable("TILVAR_STAND_IN_FACES").split(u',', Qt::SkipEmptyParts);
        const auto expected = [&standIns](int kind, QStringList layoutFaces) {
            return standIns.isEmpty() ? layoutFaces : QStringList{standIns.value(kind)};
        };
        QTest::newRow("captions") << "Label3" << expected(0, {"MS Sans Serif", "Liberation Sans"});
        QTest::newRow("digits") << "angka1" << expected(1, {"Times New Roman", "Liberation Serif"});
    }

    void theCaptionsAndDigitsAreDrawnInTheExpectedFaces()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, faces);
        MainWindowHarness game;
        // Where two foundries offer a family, Qt adds the foundry: "Nimbus Sans [urw]".
        const QString family = QFontInfo(game.label(qPrintable(name))->font()).family().section(QStringLiteral(" ["), 0, 0);
        QVERIFY2(faces.contains(family), qPrintable(QStringLiteral("%1 is drawn in %2, not %3")
                                                        .arg(name, family, faces.join(QStringLiteral(" or ")))));
    }

    void captionsStayInsideTheirPanel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("panel");
        QTest::newRow("Time :") << "Label10" << kSidePanel;
        QTest::newRow("the clock") << "timelbl" << kSidePanel;
        QTest::newRow("Correct position") << "Label21" << kSidePanel;
        QTest::newRow("the count") << "correctlbl" << kSidePanel;
        QTest::newRow("Dorvane 2002") << "Label3" << kMainPanel;
    }

    void captionsStayInsideTheirPanel()
    {
        QFETCH(QString, name);
        QFETCH(QRect, panel);
        MainWindowHarness game;
        QVERIFY(game.exposed());
        const QRect ink = InkOf(game, qPrintable(name));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(panel.contains(ink), qPrintable(Describe(ink)));
    }

    void theCaptionsOnTheSidePanelKeepAtLeastThreePixelsApart()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        const char* names[] = {"Label10", "timelbl", "Label21", "correctlbl"};
        QList<QRect> inks;
        for (const char* name : names)
            inks << InkOf(game, name);
        for (int a = 0; a < inks.size(); ++a)
            for (int b = a + 1; b < inks.size(); ++b)
                QVERIFY2(!inks[a].adjusted(-3, -3, 3, 3).intersects(inks[b]),
                    qPrintable(QStringLiteral("%1 (%2) and %3 (%4)")
                                   .arg(names[a], Describe(inks[a]), names[b], Describe(inks[b]))));
    }

    // Ink of every digit, and of the 0 shown before the first game, two pixels clear of the edges
    // of the cell's inner area.
    void everyDigitStaysClearOfItsCellsEdges()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        const QImage before = Shot(game.form);
        game.startGame("9 8 7 / 6 5 4 / 3 2 1");
        const QImage dealt = Shot(game.form);
        const QColor face = QApplication::palette().color(QPalette::Button);
        for (int i = 1; i <= 9; ++i) {
            const QRect inner = game.cell(i)->parentWidget()->geometry().adjusted(2, 2, -2, -2);
            for (const QImage* shot : {&before, &dealt}) {
                QRect ink;
                for (int y = inner.top(); y <= inner.bottom(); ++y)
                    for (int x = inner.left(); x <= inner.right(); ++x)
                        if (shot->pixelColor(x, y) != face)
                            ink |= QRect(x, y, 1, 1);
                QVERIFY(!ink.isEmpty());
                QVERIFY2(inner.adjusted(2, 2, -2, -2).contains(ink),
                    qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(Describe(ink))));
            }
        }
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "captions_fit_test.moc"
