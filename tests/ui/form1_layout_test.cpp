// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it opens: every control's kind, place, text, font, colours and tab order.

#include <QFrame>

#include "main_window_harness.h"

namespace {

// Names the text colour a control should have. The data table carries it as an int and controls()
// casts it back; None means that the colour is not checked.
enum class Colour { None, ButtonText, Red, White };

// The families expected on screen, which need not be the ones the controls ask for.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");

// Reads ButtonText from the application's palette at the moment of the call, so the test holds
// under any colour scheme. None gives an invalid colour, which controls() avoids by testing for it
// first.
QColor Resolve(Colour colour)
{
    switch (colour) {
    case Colour::ButtonText: return QApplication::palette().color(QPalette::ButtonText);
    case Colour::Red: return QColor(255, 0, 0);
    case Colour::White: return QColor(Qt::white);
    case Colour::None: break;
    }
    return {};
}

}  // namespace

// Compares a freshly opened window with a written-out description of its layout. Most of it is the
// table in controls_data, one row for each named control, which controls() checks against the live
// widget found by its object name. The other tests cover what does not fit in such a row: the
// window's own properties, masks and frames, the painted shapes, the timer and the tab order. No
// test here starts a game, so the values are those of the window before any play.
class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void window()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        // The release is a macro that must expand to a string literal, as it is joined to the text
        // before it at compile time.
        QCOMPARE(game.form.windowTitle(), QStringLiteral("Tilvar " TILVAR_RELEASE));
        QCOMPARE(game.form.size(), QSize(421, 400));
        // Minimum and maximum both equal the size, so the window cannot be resized.
        QCOMPARE(game.form.minimumSize(), QSize(421, 400));
        QCOMPARE(game.form.maximumSize(), QSize(421, 400));
        const Qt::WindowFlags flags = game.form.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);  // a normal window, with a task-bar entry
        // The list is compared in order too, so adding the same images to the icon in another
        // sequence would fail.
        QCOMPARE(game.form.windowIcon().availableSizes(),
            (QList<QSize>{QSize(32, 32), QSize(16, 16), QSize(48, 48), QSize(64, 64)}));
        const QRect screen = game.form.screen()->availableGeometry();
        // Measured with the title bar and borders included. The tolerance is the sum of both
        // offsets: (2, 2) passes and (3, 2) does not.
        const QPoint offCentre = game.form.frameGeometry().center() - screen.center();
        QVERIFY2(offCentre.manhattanLength() <= 4, "the window opens centred on the screen");
        QCOMPARE(QApplication::focusWidget(), game.control(QStringLiteral("picture10")));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");  // a zero size: sized to its caption
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");  // as drawn, with the Liberation faces installed
        QTest::addColumn<int>("colour");

        for (int n = 0; n < 9; ++n) {
            // The boxes are 73 wide and 80 apart, which leaves a gap of 7. For n = 4, column 1 and
            // row 1 give (232, 192), the centre box.
            const QRect box(152 + 80 * (n % 3), 112 + 80 * (n / 3), 73, 73);
            QTest::addRow("picture1(%d)", n) << QStringLiteral("picture1%1").arg(n) << "CellBox"
                                             << "Form1" << box << QString() << QString() << 11 << false << kSans
                                             << int(Colour::None);
            // The labels count from 1 and the boxes from 0, so angka1 sits in picture10 and angka9
            // in picture18. The rectangle is relative to the box, not to the window.
            QTest::addRow("angka(%d)", n + 1)
                << QStringLiteral("angka%1").arg(n + 1) << "CellLabel" << QStringLiteral("picture1%1").arg(n)
                << QRect(2, 2, 73, 73) << "0" << "Click me to rotate the number" << 64 << true << kSerif
                << int(Colour::ButtonText);
        }
        // Adds a bold caption that sizes itself. QSize() is an empty size, which controls() takes
        // as the sign to compare with the size hint and not with fixed numbers.
        const auto side = [](const char* name, QPoint at, const char* caption, int pixels, Colour colour) {
            QTest::newRow(name) << name << "QLabel"
                                << "Form1" << QRect(at, QSize()) << caption << QString() << pixels << true << kSans
                                << int(colour);
        };
        side("Label10", {24, 104}, "Time :", 11, Colour::ButtonText);
        side("timelbl", {64, 104}, "00:00:00", 13, Colour::Red);
        side("Label21", {32, 120}, "Correct position", 11, Colour::ButtonText);
        side("Label3", {312, 360}, "Dorvane 2002", 13, Colour::White);
        // Has a row of its own because its size is fixed, while the helper above describes
        // captions that size themselves.
        QTest::newRow("correctlbl") << "correctlbl" << "QLabel"
                                    << "Form1" << QRect(56, 136, 41, 33) << "00" << QString() << 18 << true
                                    << kSans << int(Colour::White);
        // The ampersand is part of the expected text: the button keeps it and underlines or hides
        // it only when drawing. It marks the access key.
        QTest::newRow("Command1") << "Command1" << "CommandButton"
                                  << "Form1" << QRect(32, 176, 89, 57) << "&Start Game" << "Let's get it on !!"
                                  << 11 << false << kSans << int(Colour::None);
        QTest::newRow("Command2") << "Command2" << "CommandButton"
                                  << "Form1" << QRect(32, 240, 89, 57) << "&About..." << "Who make me ??" << 11
                                  << false << kSans << int(Colour::None);
        QTest::newRow("Command3") << "Command3" << "CommandButton"
                                  << "Form1" << QRect(32, 304, 89, 33) << "&Exit Game"
                                  << "I'm too stupid to play this..." << 11 << false << kSans << int(Colour::None);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QFETCH(int, colour);

        MainWindowHarness game;
        QWidget* widget = game.control(name);
        // The meta-object names the nearest class that has Q_OBJECT, so a subclass without that
        // macro would show up here under its base class's name.
        QCOMPARE(widget->metaObject()->className(), kind);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QVERIFY(widget->isVisible());
        if (geometry.size().isEmpty()) {
            QCOMPARE(widget->pos(), geometry.topLeft());
            // The hint depends on the font and the text, so this follows the font metrics of the
            // machine and still catches a caption that has been cut short or stretched.
            QCOMPARE(widget->size(), widget->sizeHint());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        // Reading the text as a property works for labels and buttons alike. A widget without such
        // a property gives an invalid value, whose string is empty, and this matches the rows of
        // the cell boxes.
        QCOMPARE(widget->property("text").toString(), caption);
        QCOMPARE(widget->toolTip(), toolTip);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        // QFontInfo tells which face was really matched, where font().family() would just repeat
        // the name that was asked for.
        QCOMPARE(QFontInfo(widget->font()).family(), family);
        if (Colour(colour) != Colour::None)
            QCOMPARE(widget->palette().color(QPalette::WindowText), Resolve(Colour(colour)));
    }

    void cellsAreOpaqueAndSeenOnlyInsideTheirBoxes()
    {
        MainWindowHarness game;
        for (int i = 1; i <= 9; ++i) {
            CellLabel* cell = game.cell(i);
            QVERIFY(cell->autoFillBackground());
            QCOMPARE(cell->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
            QCOMPARE(cell->alignment(), Qt::AlignHCenter | Qt::AlignTop);
            // The label is 73 wide and starts 2 pixels inside a box that is also 73 wide, so it
            // would cover the right and bottom frame. The box's inner area is 73 - 2 * 2 = 69, and
            // the mask cuts the label down to that.
            QCOMPARE(cell->mask(), QRegion(0, 0, 69, 69));
            // Without tracking, a widget gets move events only while a button is held down, and
            // hovering could not select a block.
            QVERIFY(cell->hasMouseTracking());
            auto* box = qobject_cast<QFrame*>(cell->parentWidget());
            QCOMPARE(box->frameStyle(), QFrame::WinPanel | QFrame::Sunken);
            QCOMPARE(box->contentsRect(), QRect(2, 2, 69, 69));
        }
        auto* count = game.label("correctlbl");
        QVERIFY(count->autoFillBackground());
        QCOMPARE(count->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(count->frameStyle(), QFrame::Panel | QFrame::Sunken);
        QVERIFY(!game.label("timelbl")->autoFillBackground());
    }

    void buttonsShowTheirPictureAboveTheCaption()
    {
        MainWindowHarness game;
        for (const char* name : {"Command1", "Command2"}) {
            auto* button = game.control<QToolButton>(QLatin1String(name));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(button->iconSize(), QSize(32, 32));
            QVERIFY(button->icon().availableSizes().contains(QSize(32, 32)));
        }
        // This button is 33 high where the other two are 57, and it shows its caption alone.
        QCOMPARE(game.control<QToolButton>(QStringLiteral("Command3"))->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }

    void shapes()
    {
        MainWindowHarness game;
        QStringList order;
        for (const RectangleShape* shape : game.form.shapes()) {
            order << shape->name;
            // A block marker that is visible before the first game fails here; Shape1 is the one
            // shape allowed to show.
            QVERIFY(!shape->visible || shape->name == QLatin1String("Shape1"));
        }
        QCOMPARE(order, (QStringList{"Shape1", "blok1", "blok2", "blok3", "blok4"}));
        const auto shapes = game.form.shapes();
        // The frame leaves 8 pixels around the cells: the first box starts at 152 and the last
        // ends before 385, while the frame runs from 144 up to 393.
        QCOMPARE(shapes[0]->geometry, QRect(144, 104, 249, 249));
        QCOMPARE(shapes[0]->outlineWidth, 2);
        QVERIFY(!shapes[0]->fill);
        // The corners are one cell step of 80 apart, so neighbouring blocks overlap. A block spans
        // two cells, 80 + 73 = 153, plus 8 on either side, which makes 169. The centre cell, from
        // 232 to 304, therefore lies in all four.
        const QList<QPoint> corners{{144, 104}, {224, 104}, {144, 184}, {224, 184}};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(shapes[k]->geometry, QRect(corners[k - 1], QSize(169, 169)));
            QCOMPARE(shapes[k]->outlineWidth, 1);
            QCOMPARE(shapes[k]->fill, std::optional<QColor>(QColor(255, 255, 0)));
        }
    }

    void timerIsASecondAndOff()
    {
        MainWindowHarness game;
        QCOMPARE(game.timer()->interval(), 1000);
        QVERIFY(!game.timer()->isActive());
    }

    void tabOrderRunsThroughTheCellsThenTheButtonsAndWraps()
    {
        MainWindowHarness game;
        QStringList order;
        QWidget* widget = game.control(QStringLiteral("picture10"));
        // Nine cells and three buttons make twelve stops; the thirteenth shows that the chain
        // returns to its start.
        for (int step = 0; step < 13; ++step) {
            order << widget->objectName();
            // The focus chain also links widgets that Tab passes over, such as labels, so the loop
            // moves at least one step and goes on until a widget accepts Tab.
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(order, (QStringList{"picture10", "picture11", "picture12", "picture13", "picture14", "picture15",
                            "picture16", "picture17", "picture18", "Command1", "Command2", "Command3", "picture10"}));
    }
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
