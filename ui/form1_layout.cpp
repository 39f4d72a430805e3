// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the main window looks when it opens. Every place and size is in pixels at 96 dpi.

#include <QLabel>
#include <QTimer>

#include <optional>

#include "accessibility.h"
#include "cell_box.h"
#include "cell_label.h"
#include "command_button.h"
#include "embedded_pictures.h"
#include "form1.h"
#include "layout_fonts.h"
#include "readable_colour.h"

namespace {

constexpr int kCellBox = 73;
constexpr int kCellPitch = 80;
constexpr int kBoardLeft = 152;
constexpr int kBoardTop = 112;
constexpr int kBoxEdge = 2;
constexpr int kCellInner = kCellBox - 2 * kBoxEdge;
constexpr int kMarkerMargin = 8;
constexpr int kMarkerSide = 2 * kCellBox + (kCellPitch - kCellBox) + 2 * kMarkerMargin;
constexpr int kFrameSide = 3 * kCellBox + 2 * (kCellPitch - kCellBox) + 2 * kMarkerMargin;

const QColor kMarkerYellow(255, 255, 0);
// The clock's red: fixed by the layout, the same under every colour scheme.
const QColor kClockRed(255, 0, 0);
// The button text of Qt's own palette, with no desktop colour scheme.
const QColor kDefaultButtonText(0, 0, 0);

// The last column and row where captions may put ink: inside the outlines that the background
// picture draws around the side panel and the main panel, a pixel clear of them, and three
// pixels clear of the caption beside or below.
constexpr QPoint kSidePanelInk(135, 340);
constexpr QPoint kMainPanelInk(406, 377);
constexpr int kCaptionGap = 4;
constexpr int kClockLeft = 64;
constexpr int kCountTop = 136;
// The lowest row of a cell's inner area that a digit may reach, clear of the sunken edge.
constexpr int kDigitLastRow = kCellInner - 5;

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A bold label that keeps its top-left corner and takes the size of its caption, whose ink goes
// no further right or down than `lastInk`. It draws only its text, straight on the window.
QLabel* SidePanelLabel(QWidget* parent, const char* name, const QString& caption, QPoint at, int pixelSize,
    QPoint lastInk, std::optional<Reading> reading = std::nullopt)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (reading)
        ReadAs(*label, *reading);  // before the caption, whose setting makes its accessible object
    const QFont font = FittedToWidth(SansFont(pixelSize, true), caption, lastInk.x() + 1 - at.x());
    label->setFont(FittedAboveRow(font, caption, lastInk.y() - at.y()));
    label->setText(caption);
    label->move(at);
    label->adjustSize();
    return label;
}

// Every image made from the named files of assets/: the first of each size in an .ico, and the
// larger pictures for dense screens. Each is drawn at its own size, so nothing is scaled. Each
// enters the icon at a pixel ratio of 1, so that the icon picks by pixels: a 64-px picture
// marked as twice-size would count as 32 logical pixels, and the window
// manager asking for the 64-px window icon would get the 48-px one.
QIcon IconOf(const QStringList& files)
{
    QIcon icon;
    for (const QString& file : files) {
        for (QImage image : EmbeddedImages(file)) {
            image.setDevicePixelRatio(1);
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

// A button's caption as a screen reader names the button: without its access-key mark, be it the
// "&" of "&Start Game" or the "(&S)" that languages without Latin letters append, nor "...".
QString WithoutAccessKey(QString caption)
{
    const qsizetype appended = caption.indexOf(QLatin1String("(&"));
    if (appended >= 0 && caption.indexOf(u')', appended) == appended + 3)
        caption.remove(appended, 4);
    return caption.remove(u'&').remove(QLatin1String("...")).trimmed();
}

CommandButton* NewCommandButton(QWidget* parent, const char* name, const QString& caption, const QString& toolTip,
    const QRect& geometry)
{
    auto* button = new CommandButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAccessibleName(WithoutAccessKey(caption));
    button->setToolTip(toolTip);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIconSize(QSize(32, 32));
    return button;
}

}  // namespace

void Form1::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tilvar " TILVAR_RELEASE));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(IconOf({QStringLiteral("tilvar.ico"), QStringLiteral("tilvar-48.png"), QStringLiteral("tilvar@2x.png")}));
    setFixedSize(421, 400);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(SansFont(11, false));

    buildBoard();
    buildSidePanel();
    buildButtons();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);

    for (int n = 0; n + 1 < int(picture1_.size()); ++n)
        setTabOrder(picture1_[n], picture1_[n + 1]);
    setTabOrder(picture1_.back(), command1_);
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command3_);
    picture1_[0]->setFocus();
}

void Form1::buildBoard()
{
    const QColor buttonFace = palette().color(QPalette::Button);
    for (int n = 0; n < 9; ++n) {
        const int row = n / 3, column = n % 3;
        auto* box = new CellBox(this);
        ReadAs(*box, Reading::CellBox);
        box->setObjectName(QStringLiteral("picture1%1").arg(n));
        box->setGeometry(kBoardLeft + kCellPitch * column, kBoardTop + kCellPitch * row, kCellBox, kCellBox);
        picture1_[n] = box;

        // As large as the whole box but seen only inside its sunken edge, so the number is
        // centred on the full width.
        auto* cell = new CellLabel(box);
        cell->setObjectName(QStringLiteral("angka%1").arg(n + 1));
        cell->setGeometry(kBoxEdge, kBoxEdge, kCellBox, kCellBox);
        cell->setMask(QRegion(0, 0, kCellInner, kCellInner));
        cell->setText(QStringLiteral("0"));
        cell->setFont(FittedAboveRow(SerifFont(64), QStringLiteral("0123456789"), kDigitLastRow));
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        //: Tool tip of every cell, spoken by the number itself: playful.
        cell->setToolTip(tr("Click me to rotate the number"));
        cell->setAutoFillBackground(true);
        QPalette colours = cell->palette();
        colours.setColor(QPalette::Window, buttonFace);
        colours.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
        cell->setPalette(colours);
        angka_[n] = cell;
    }

    shape1_ = {QStringLiteral("Shape1"), QRect(144, 104, kFrameSide, kFrameSide), 2, std::nullopt, true};
    for (int k = 0; k < 4; ++k) {
        const int row = k / 2, column = k % 2;
        const QRect geometry(144 + kCellPitch * column, 104 + kCellPitch * row, kMarkerSide, kMarkerSide);
        blok_[k] = {QStringLiteral("blok%1").arg(k + 1), geometry, 1, kMarkerYellow, false};
    }
}

void Form1::buildSidePanel()
{
    //: Caption before the clock; the blank before the colon is part of the look. Short: about 5 letters fit.
    QLabel* label1 = SidePanelLabel(this, "Label10", tr("Time :"), {24, 104}, 11,
        {kClockLeft - kCaptionGap, kSidePanelInk.y()}, Reading::Caption);
    timelbl_ = SidePanelLabel(this, "timelbl", QStringLiteral("00:00:00"), {kClockLeft, 104}, 13, kSidePanelInk,
        Reading::Clock);
    SetTextColour(timelbl_, kClockRed);
    //: Caption above the count of numbers in their place; one line of about 15 letters fits.
    QLabel* label2 = SidePanelLabel(this, "Label21", tr("Correct position"), {32, 120}, 11,
        {kSidePanelInk.x(), kCountTop - kCaptionGap}, Reading::Caption);
    SetTextColour(SidePanelLabel(this, "Label3", QStringLiteral("Dorvane 2002"), {312, 360}, 13, kMainPanelInk),
        Qt::white);

    // These two take the scheme's button text, yet stand on the picture, not on a button face.
    // Where that colour does not read on the picture behind them (a dark scheme's near-white on
    // the cream panel), they fall back to the default button text. The 96-dpi picture serves for
    // every screen: the twice-size one has the same colours and is decoded only on first paint.
    const QColor buttonText = palette().color(QPalette::ButtonText);
    for (QLabel* caption : {label1, label2})
        SetTextColour(caption, ReadableOn(background_.forRatio(1), caption->geometry(), buttonText, kDefaultButtonText));

    correctlbl_ = new QLabel(QStringLiteral("00"), this);
    correctlbl_->setObjectName(QStringLiteral("correctlbl"));
    correctlbl_->setGeometry(56, kCountTop, 41, 33);
    correctlbl_->setFont(SansFont(18, true));
    correctlbl_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    correctlbl_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    correctlbl_->setAutoFillBackground(true);
    QPalette colours = correctlbl_->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    correctlbl_->setPalette(colours);
}

void Form1::buildButtons()
{
    //: Button; & marks its access key (Alt+letter), unique among the three buttons. About 10 letters fit.
    const QString startCaption = tr("&Start Game");
    //: Tool tip of Start Game: an over-eager cheer.
    command1_ = NewCommandButton(this, "Command1", startCaption, tr("Let's get it on !!"), QRect(32, 176, 89, 57));
    command1_->setIcon(IconOf({QStringLiteral("start.ico"), QStringLiteral("start@2x.png")}));
    command1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    //: Button; & marks its access key, unique among the three buttons. About 10 letters fit.
    const QString aboutCaption = tr("&About...");
    //: Tool tip of About: the button asks, in clumsy grammar on purpose, who made it.
    command2_ = NewCommandButton(this, "Command2", aboutCaption, tr("Who make me ??"), QRect(32, 240, 89, 57));
    command2_->setIcon(IconOf({QStringLiteral("question.ico"), QStringLiteral("question@2x.png")}));
    command2_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    //: Button; & marks its access key, unique among the three buttons. About 10 letters fit.
    const QString exitCaption = tr("&Exit Game");
    //: Tool tip of Exit Game: the player who gives up, mocking themselves.
    command3_ =
        NewCommandButton(this, "Command3", exitCaption, tr("I'm too stupid to play this..."), QRect(32, 304, 89, 33));
    command3_->setToolButtonStyle(Qt::ToolButtonTextOnly);
}
