#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the command given with an XDG_RUNTIME_DIR of its own (mode 0700, as Qt wants it), removed
# when the command ends. Without one Qt makes $TMPDIR/runtime-$USER and leaves it behind.
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
"$@"
