// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Writes `image` as a single-frame GIF89a with a full 256-entry colour table. With
// `unusedTransparentIndex` the table's last entry is declared transparent and no pixel uses it,
// so the picture stays fully opaque. Returns an error message, empty on success.
QString WriteGif(const QImage& image, const QString& path, bool unusedTransparentIndex);
