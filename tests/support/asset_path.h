// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The file `name` in the source tree's assets/ (TILVAR_ASSETS_DIR, set by tilvar_test_support).
inline QString AssetFile(const QString& name) { return QStringLiteral(TILVAR_ASSETS_DIR "/") + name; }
