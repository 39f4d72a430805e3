// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

// A rectangle drawn on a window beneath its child widgets. It takes no input.
struct RectangleShape {
    QString name;
    QRect geometry;
    int outlineWidth = 1;         // drawn inside the geometry
    std::optional<QColor> fill;   // none: the window shows through
    bool visible = true;

    void paint(QPainter& painter, const QColor& outline) const;
};
