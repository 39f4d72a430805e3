// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The banded Fusion style paints the buttons to Fusion's very pixels, in every state and colour
// scheme, at the application's pixel ratio, and starts no thread doing it.

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTest>

#include <memory>

#include "banded_fusion_style.h"
#include "process_threads.h"

namespace {

// Builds a palette from four colours. QPalette's two-colour constructor takes the button colour
// first and the window colour second, the reverse of this function's order, and works out the
// light, mid and dark shades itself. The text and highlight colours are set afterwards because the
// constructor would pick its own, and setColor without a group sets them for the disabled and
// inactive groups too.
QPalette Scheme(const QColor& window, const QColor& button, const QColor& text, const QColor& highlight)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

// Gives the palette a window brush that is a pixmap and not a plain colour, so the comparison also
// covers a style that has to blend with or read from such a brush.
QPalette Textured(QPalette palette)
{
    QPixmap tile(8, 8);
    tile.fill(QColor(120, 90, 60));
    palette.setBrush(QPalette::Window, QBrush(tile));
    return palette;
}

// A picture of that size at the application's pixel ratio, in the window's colour.
QImage Backdrop(QSize size, const QPalette& palette)
{
    // The image is made in device pixels: a button of 89 x 57 at ratio 2 needs 178 x 114 of them.
    // The ratio must be set on the image before a painter opens on it, so that the painter then
    // works in logical coordinates and the option's rectangle fits.
    const qreal ratio = qApp->devicePixelRatio();
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // A brush made from a pixmap reports black as its colour, so the textured scheme is painted
    // over black. Both styles get the same backdrop, which is what the comparison needs.
    picture.fill(palette.window().color());
    return picture;
}

// The palette and state travel together so that both styles are certain to be given the same
// input.
struct Look {
    QPalette palette;
    QStyle::State state;
};

// A button of the game's size (or a taller one, which takes more bands), painted by style over the
// window's colour.
QImage Painted(QStyle& style, const Look& look, QSize size)
{
    // The option is filled in by hand and no widget is passed to the style, so whatever the style
    // needs to know must be set here. With SC_ToolButton as the one subcontrol, no menu arrow is
    // drawn.
    QStyleOptionToolButton option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = look.palette;
    option.state = look.state;
    option.subControls = QStyle::SC_ToolButton;
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    option.text = QStringLiteral("Start Game");
    option.font = QApplication::font();

    QImage picture = Backdrop(size, look.palette);
    QPainter painter(&picture);
    style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter);
    return picture;
}

// A default push button's panel, the one part of the panel a tool button never shows.
QImage DefaultButtonPanel(QStyle& style, const QPalette& palette)
{
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 89, 33);
    option.palette = palette;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    // The default mark is a feature of QStyleOptionButton, which the tool button's option does not
    // have; hence the separate option and primitive.
    option.features = QStyleOptionButton::DefaultButton;
    QImage picture = Backdrop(option.rect.size(), palette);
    QPainter painter(&picture);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    return picture;
}

}  // namespace

// Paints the same button through Fusion and through the banded style and compares the two
// pictures. Fusion's own output, made in the same run, is the reference, so no stored images are
// needed and the test follows whatever Qt it runs with. Painted and DefaultButtonPanel build equal
// backdrops and options, which leaves the style as the one difference. The thread count must be
// taken before Fusion has painted anything, and Qt Test runs the slots in the order they are
// declared.
class BandedFusionStyleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QStyle> fusion_{QStyleFactory::create(QStringLiteral("fusion"))};
    BandedFusionStyle banded_;

private slots:
    // First: Fusion itself splits these fills over the pool, whose threads then stay for 30 s.
    void paintingTheButtonsStartsNoThread()
    {
        const int before = ThreadsOfThisProcess();
        const QStyle::State focused = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_HasFocus |
            QStyle::State_KeyboardFocusChange;
        for (QStyle::State state : {focused, focused | QStyle::State_MouseOver, focused | QStyle::State_Sunken}) {
            // The picture is thrown away: what counts is that painting it leaves the thread count
            // as it was.
            Painted(banded_, Look{QPalette(QColor(200, 100, 50)), state}, QSize(89, 57));
        }
        QCOMPARE(ThreadsOfThisProcess(), before);
    }

    void buttonsComeOutAsFusionPaintsThem_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QStyle::State>("state");
        QTest::addColumn<QSize>("size");

        const QList<std::pair<const char*, QPalette>> schemes = {
            {"Fusion's colours", fusion_->standardPalette()},
            {"a dark scheme", Scheme(QColor(45, 45, 48), QColor(53, 53, 56), QColor(230, 230, 230), QColor(42, 130, 218))},
            {"high contrast", Scheme(Qt::black, Qt::black, Qt::yellow, Qt::cyan)},
            {"a pale highlight", Scheme(QColor(239, 240, 241), QColor(252, 252, 252), Qt::black, QColor(200, 230, 255))},
            {"a textured window", Textured(fusion_->standardPalette())},
        };
        // The states below add to this base, except the disabled one, which leaves State_Enabled
        // out. Five schemes by seven states give 35 rows, and the tall button makes 36.
        const QStyle::State enabled = QStyle::State_Enabled | QStyle::State_Raised;
        const QList<std::pair<const char*, QStyle::State>> states = {
            {"at rest", enabled},
            {"under the pointer", enabled | QStyle::State_MouseOver},
            {"pressed", enabled | QStyle::State_Sunken},
            {"checked", enabled | QStyle::State_On},
            {"disabled", QStyle::State_Raised},
            {"focused from the keyboard", enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange},
            {"focused by a click", enabled | QStyle::State_HasFocus},
        };
        for (const auto& [scheme, palette] : schemes) {
            for (const auto& [stateName, state] : states) {
                QTest::addRow("%s, %s", scheme, stateName) << palette << state << QSize(89, 57);
            }
        }
        QTest::newRow("a tall button, focused from the keyboard")
            << fusion_->standardPalette()
            << (enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange) << QSize(120, 203);
    }

    void buttonsComeOutAsFusionPaintsThem()
    {
        QFETCH(QPalette, palette);
        QFETCH(QStyle::State, state);
        QFETCH(QSize, size);
        const Look look{palette, state};
        // Both pictures have the same size, format, ratio and backdrop, so a difference can come
        // from the painting alone.
        QCOMPARE(Painted(banded_, look, size), Painted(*fusion_, look, size));
    }

    void theDefaultButtonsPanelComesOutAsFusionPaintsIt()
    {
        const QPalette palette = fusion_->standardPalette();
        QCOMPARE(DefaultButtonPanel(banded_, palette), DefaultButtonPanel(*fusion_, palette));
    }
};

int main(int argc, char* argv[])
{
    // The application must exist before the test object, whose members are styles, and must
    // outlive it; the order of these two locals gives both.
    QApplication app(argc, argv);
    BandedFusionStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "banded_fusion_style_test.moc"
