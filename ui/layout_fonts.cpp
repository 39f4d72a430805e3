// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {

// Below this a caption stops being readable; no face the system offers comes near it.
constexpr int kSmallestPixelSize = 8;

// The first of the faces that is installed, else the last asked for by name, which fontconfig's
// rules map to a face of the same measure (Nimbus for Liberation) or to the system's default of
// that kind. Installed families are looked up first: asking for a missing one sends fontconfig
// through those rules, which is slow (docs/benchmarks.md).
QFont FirstInstalled(const QStringList& faces, int pixelSize, bool bold)
{
    static const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(faces.begin(), faces.end(), [](const QString& face) { return installed.contains(face); });
    QFont font(found != faces.end() ? *found : faces.back());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

template <typename Fits>
QFont ShrunkUntil(QFont font, Fits fits)
{
    while (font.pixelSize() > kSmallestPixelSize && !fits(QFontMetrics(font)))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

}  // namespace

QFont SansFont(int pixelSize, bool bold)
{
    return FirstInstalled({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, pixelSize, bold);
}

QFont SerifFont(int pixelSize)
{
    return FirstInstalled({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, pixelSize, true);
}

QFont FittedToWidth(QFont font, const QString& text, int room)
{
    return ShrunkUntil(std::move(font), [&](const QFontMetrics& metrics) {
        return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1) <= room;
    });
}

// Text aligned to the top of its label stands on the baseline, `ascent` rows down.
QFont FittedAboveRow(QFont font, const QString& text, int lastInkRow)
{
    return ShrunkUntil(std::move(font), [&](const QFontMetrics& metrics) {
        return metrics.ascent() + metrics.tightBoundingRect(text).bottom() <= lastInkRow;
    });
}
