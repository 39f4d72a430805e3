# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# This machine's way to the Debian archive, for the fresh roots of .ci/run. Kept here rather than
# in .ci/, which the source release leaves out, so that its test (tests/scripts) runs from a
# release too.

# Copies from the apt settings folder $1 into $2 the files that set how the archive is reached
# (an Acquire:: line: a proxy, a mirror's timeouts) and that no package owns. A package's own
# conffile copied in would stop that package at its prompt when the root installs it.
copy_apt_access_settings() {
    local from=$1 to=$2 file
    for file in $(grep -l '^Acquire::' "$from"/* 2>/dev/null); do
        dpkg -S "$file" >/dev/null 2>&1 || cp "$file" "$to/"
    done
}
