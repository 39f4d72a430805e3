// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

#include "accessible_names.h"
#include "board_view.h"
#include "keyboard_focus.h"
#include "news_announcer.h"
#include "picture.h"
#include "play_news.h"
#include "puzzle.h"
#include "rectangle_shape.h"

class CellBox;
class CellLabel;
class CommandButton;
class QLabel;
class QTimer;
class Form2;
class frmAbout;

// The game's main window: lays out the board and the side panel, carries out the puzzle's
// BoardView on its controls and passes the player's input to the puzzle. It decides nothing
// about the game itself.
class Form1 : public QWidget, public tilvar::BoardView {
    Q_OBJECT

public:
    explicit Form1(tilvar::RandomSource& random);
    ~Form1() override;

    // The shapes painted on the window beneath its child widgets, bottom first.
    std::array<const RectangleShape*, 5> shapes() const;

    void SetCellText(int cell, const std::string& text) override;
    void SetMarkerVisible(int block, bool visible) override;
    void SetCountText(const std::string& text) override;
    void SetClockRunning(bool on) override;
    void GameWon() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    void buildBoard();
    void buildSidePanel();
    void buildButtons();
    void wireEvents();
    void describeForScreenReaders();
    QString cellName(int cell) const;
    QString countName() const;
    bool inHighlightedBlock(int cell) const;

    void formLoad();
    void angkaMouseMove(int index);
    void angkaClick(int index);
    void cellFocusedByKey(int cell);
    void arrowFromCell(int cell, int rows, int columns);
    void command1Click();
    void command2Click();
    void command3Click();
    void timer1Timer();

    tilvar::Puzzle game_;
    Picture background_{QStringLiteral("background")};

    std::array<CellBox*, 9> picture1_{};
    std::array<CellLabel*, 9> angka_{};
    RectangleShape shape1_;
    std::array<RectangleShape, 4> blok_;
    QLabel* timelbl_ = nullptr;
    QLabel* correctlbl_ = nullptr;
    CommandButton* command1_ = nullptr;
    CommandButton* command2_ = nullptr;
    CommandButton* command3_ = nullptr;
    QTimer* timer1_ = nullptr;

    PlayNews news_{game_};
    NewsAnnouncer announcer_{*this, [this] { return news_.take(); }};
    AccessibleNames names_;
    FocusShownByKeys focusShown_{*this};
    QPointer<Form2> form2_;
    QPointer<frmAbout> frmAbout_;
};
