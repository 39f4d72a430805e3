// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "accessibility.h"
#include "cell_box.h"
#include "cell_label.h"
#include "command_button.h"
#include "form2.h"
#include "frm_about.h"
#include "window_placement.h"

namespace {

// Builds the window on first use, on the screen that holds the game window. A window that is
// open already is not rebuilt, but comes to the front with the keyboard focus, since it may
// stand behind the game window.
template <typename Window>
void Open(QPointer<Window>& window, const QWidget& game)
{
    if (window.isNull())
        window = new Window(*game.screen());
    else
        window->bringForward();
    window->show();
    window->activateWindow();
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

Form1::Form1(tilvar::RandomSource& random) : game_(*this, random)
{
    InstallAccessibility();
    buildLayout();
    wireEvents();
    formLoad();
    describeForScreenReaders();
    // Qt leaves a new window at the top-left of the screen unless told otherwise.
    CentreOnPrimaryScreen(*this);
}

// Side windows have no owner, so they are closed here when the game goes.
Form1::~Form1()
{
    delete form2_.data();
    delete frmAbout_.data();
}

std::array<const RectangleShape*, 5> Form1::shapes() const
{
    return {&shape1_, &blok_[0], &blok_[1], &blok_[2], &blok_[3]};
}

void Form1::wireEvents()
{
    for (int i = 1; i <= 9; ++i) {
        connect(angka_[i - 1], &CellLabel::pointerMoved, this, [this, i] { angkaMouseMove(i); });
        connect(angka_[i - 1], &CellLabel::clicked, this, [this, i] { angkaClick(i); });
        CellBox* box = picture1_[i - 1];
        connect(box, &CellBox::focusedByTab, this, [this, i] { cellFocusedByKey(i); });
        connect(box, &CellBox::stepAsked, this, [this, i](int rows, int columns) { arrowFromCell(i, rows, columns); });
        connect(box, &CellBox::spacePressed, this, [this, i] { angkaClick(i); });
        connect(box, &CellBox::pressed, this, [this, i] {
            angkaMouseMove(i);
            angkaClick(i);
        });
    }
    connect(command1_, &QToolButton::clicked, this, &Form1::command1Click);
    connect(command2_, &QToolButton::clicked, this, &Form1::command2Click);
    connect(command3_, &QToolButton::clicked, this, &Form1::command3Click);
    connect(timer1_, &QTimer::timeout, this, &Form1::timer1Timer);
}

void Form1::formLoad() { game_.SetUp(); }

void Form1::angkaMouseMove(int index) { game_.HoverCell(static_cast<std::int16_t>(index)); }

// A click while no game is in progress turns nothing.
void Form1::angkaClick(int)
{
    const bool turns = !game_.state().stopped;
    game_.RotateBlock();
    if (turns) {
        news_.turned();
        announcer_.tellSoon();
    }
}

// A cell the keyboard brings the focus to highlights its block, as the pointer over it does.
void Form1::cellFocusedByKey(int cell) { game_.HoverCell(static_cast<std::int16_t>(cell)); }

// The arrows move the focus across the board as the cells stand, and stop at its edge.
void Form1::arrowFromCell(int cell, int rows, int columns)
{
    const int row = (cell - 1) / 3 + rows, column = (cell - 1) % 3 + columns;
    if (row < 0 || row > 2 || column < 0 || column > 2)
        return;
    const int next = 3 * row + column + 1;
    picture1_[next - 1]->setFocus(Qt::OtherFocusReason);
    focusShown_.show();  // after the move, which newer Qt (6.11) takes for one no key made, and hides
    cellFocusedByKey(next);
}

void Form1::command1Click()
{
    game_.NewGame();
    news_.dealt();
    announcer_.tellSoon();
}

void Form1::command2Click() { Open(frmAbout_, *this); }

void Form1::command3Click() { QApplication::quit(); }

// The clock label keeps its top-left corner and grows to the right with its text.
void Form1::timer1Timer()
{
    timelbl_->setText(Text(game_.TickClock()));
    timelbl_->adjustSize();
}

// Screen readers hear each cell on its box: where it is, what it holds, whether the shown marker
// stands around it, and which block a click there turns; and what the count and the clock show,
// with their captions. The labels inside the boxes keep a fixed name of their own, which stops
// QLabel announcing each caption they take. Deals, turns, the win and newly highlighted blocks
// are news, told wherever the focus is.
void Form1::describeForScreenReaders()
{
    for (int cell = 1; cell <= 9; ++cell) {
        //: The accessible name of the label inside cell box %1 (1 to 9).
        angka_[cell - 1]->setAccessibleName(tr("Cell %1").arg(cell));
        names_.add(picture1_[cell - 1], [this, cell] { return cellName(cell); });
        const int block = game_.BlockHolding(cell);
        //: What a click on a cell does; %1: the block, 1 to 4; %2: its cells, e.g. "cells 1, 2, 4, 5".
        picture1_[cell - 1]->setAccessibleDescription(
            tr("A click turns block %1: %2").arg(block).arg(CellsText(game_, block)));
    }
    names_.add(correctlbl_, [this] { return countName(); });
    //: The clock as a screen reader names it; %1: the time it shows, hours:minutes:seconds.
    timelbl_->setAccessibleName(tr("Time: %1"));
}

QString Form1::cellName(int cell) const
{
    //: A cell as a screen reader names it; %1: its row, %2: its column (1 to 3);
    //: %3: its number, or nothing before the first game.
    QString name = tr("Row %1, column %2: %3");
    if (inHighlightedBlock(cell))
        //: As "Row %1, column %2: %3", for a cell of the block the pointer highlights.
        name = tr("Row %1, column %2: %3, in the highlighted block");
    return name.arg((cell - 1) / 3 + 1).arg((cell - 1) % 3 + 1).arg(angka_[cell - 1]->text());
}

// The selected block is highlighted from the first deal on, the won game's included.
bool Form1::inHighlightedBlock(int cell) const
{
    const int selected = game_.state().selected;
    if (selected == 0)
        return false;
    const std::array<int, 4> cells = game_.CellsOf(selected);
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

//: The count's accessible name: how many numbers stand in their place, "00" to "09".
QString Form1::countName() const { return tr("Correct position: %1").arg(correctlbl_->text()); }

void Form1::SetCellText(int cell, const std::string& text)
{
    angka_[cell - 1]->setText(Text(text));
    names_.refreshSoon();
}

void Form1::SetMarkerVisible(int block, bool visible)
{
    RectangleShape& marker = blok_[block - 1];
    if (marker.visible == visible)
        return;
    marker.visible = visible;
    update(marker.geometry);
    names_.refreshSoon();
    if (visible) {
        news_.highlighted(block);
        announcer_.tellSoon();
    }
}

void Form1::SetCountText(const std::string& text)
{
    correctlbl_->setText(Text(text));
    names_.refreshSoon();
}

void Form1::SetClockRunning(bool on)
{
    if (on)
        timer1_->start();
    else
        timer1_->stop();
}

void Form1::GameWon()
{
    news_.won();
    announcer_.tellSoon();
    Open(form2_, *this);
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    background_.paint(painter, devicePixelRatioF());
    const QColor outline = palette().color(QPalette::WindowText);
    for (const RectangleShape* shape : shapes())
        shape->paint(painter, outline);
}
