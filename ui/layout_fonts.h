// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The layout's two faces, "MS Sans Serif" and "Times New Roman", or the closest the system has:
// Liberation Sans and Liberation Serif, else what the system substitutes for them. Sized in
// pixels, so the fixed geometry holds whatever the screen's dots per inch.
QFont SansFont(int pixelSize, bool bold);
QFont SerifFont(int pixelSize);

// The layout's rooms are measured for the layout's own faces. A substitute may run wider or
// deeper; these shrink it a pixel at a time until the text's ink fits, and leave a font that fits
// untouched.
QFont FittedToWidth(QFont font, const QString& text, int room);
QFont FittedAboveRow(QFont font, const QString& text, int lastInkRow);
