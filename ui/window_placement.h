// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Centres a top-level window, frame and all, on the primary screen's available area before it
// is first shown, so that it opens there. Call it once, before the first show. Where the window
// manager will not say how large its frame will be (KWin), the window is left for it to place.
void CentreOnPrimaryScreen(QWidget& window);
