// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever faces stand in for the layout's own, every caption keeps its ink inside its panel and
// clear of the caption beside it, and every digit inside its cell. CTest runs this with the
// system's fonts and again under font set-ups without the Liberation faces (tests/ui/fonts/),
// naming in TILVAR_STAND_IN_FACES ("sans,serif") the faces that must then stand in; and in every
// language the game speaks (LANGUAGE=...), at scale 1 and 2, where each caption must also keep
// the design's font and each button's caption fit its button.

#include <QFontDatabase>
#include <QFontInfo>
#include <QTranslator>

#include "asked_language.h"
#include "main_window_harness.h"
#include "window_shots.h"

namespace {

// Inside the outlines that the background picture draws around its two panels.
const QRect kSidePanel(QPoint(18, 93), QPoint(136, 341));
const QRect kMainPanel(QPoint(12, 80), QPoint(407, 378));

// The logical pixels that hold the given pixels of a shot at the window's pixel ratio.
QRect Logical(const QRect& pixels, const QImage& shot)
{
    const int ratio = qRound(shot.devicePixelRatio());
    if (pixels.isEmpty())
        return pixels;
    return QRect(pixels.topLeft() / ratio, QPoint(pixels.right() / ratio, pixels.bottom() / ratio));
}

QRect PixelsThatDiffer(const QImage& a, const QImage& b)
{
    QRect differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    return Logical(differ, a);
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
        QVERIFY2(SpeakTheAskedLanguage(), "the game does not speak LANGUAGE");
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

    // A caption too long for its place would be drawn smaller: each is drawn at least at the size
    // of its English caption in the same faces (in English, the size it is). Where a stand-in face
    // makes the English caption shrink, a shorter translation may keep the layout's size.
    void captionsAreDrawnAsLargeAsTheEnglishOnes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Time :") << "Label10";
        QTest::newRow("the clock") << "timelbl";
        QTest::newRow("Correct position") << "Label21";
        QTest::newRow("Dorvane 2002") << "Label3";
    }

    void captionsAreDrawnAsLargeAsTheEnglishOnes()
    {
        QFETCH(QString, name);
        const auto pixelSize = [&name] { return MainWindowHarness().label(qPrintable(name))->font().pixelSize(); };
        const int translated = pixelSize();
        auto* translator = QCoreApplication::instance()->findChild<QTranslator*>();
        if (translator)
            QCoreApplication::removeTranslator(translator);
        const int english = pixelSize();
        if (translator)
            QCoreApplication::installTranslator(translator);
        QVERIFY2(translated >= english,
            qPrintable(QStringLiteral("drawn at %1 px, English at %2 px").arg(translated).arg(english)));
    }

    // Each button shows its whole caption, on its one line (its height is the same in every
    // language).
    void buttonCaptionsFitTheirButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Start Game") << "Command1";
        QTest::newRow("About...") << "Command2";
        QTest::newRow("Exit Game") << "Command3";
    }

    void buttonCaptionsFitTheirButtons()
    {
        QFETCH(QString, name);
        MainWindowHarness game;
        auto* button = game.control<QToolButton>(name);
        const int needed = button->sizeHint().width();
        QVERIFY2(needed <= button->width(),
            qPrintable(QStringLiteral("%1 needs %2 px of %3").arg(button->text()).arg(needed).arg(button->width())));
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
                const int ratio = qRound(shot->devicePixelRatio());
                QRect ink;
                for (int y = inner.top() * ratio; y < (inner.bottom() + 1) * ratio; ++y)
                    for (int x = inner.left() * ratio; x < (inner.right() + 1) * ratio; ++x)
                        if (shot->pixelColor(x, y) != face)
                            ink |= QRect(x, y, 1, 1);
                ink = Logical(ink, *shot);
                QVERIFY(!ink.isEmpty());
                QVERIFY2(inner.adjusted(2, 2, -2, -2).contains(ink),
                    qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(Describe(ink))));
            }
        }
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "captions_fit_test.moc"
