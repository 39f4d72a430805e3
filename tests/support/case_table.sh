# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests written as tables in bash: a row is one string of columns between "|", lined up with
# blanks for the reader.

# Sets each variable named after the row $1 to its column of the row, without the blanks around it.
read_row() {
    local _row=$1 _name _column _columns
    shift
    IFS='|' read -ra _columns <<<"$_row"
    for _name; do
        _column=${_columns[0]-}
        _columns=("${_columns[@]:1}")
        _column=${_column#"${_column%%[![:space:]]*}"}
        printf -v "$_name" '%s' "${_column%"${_column##*[![:space:]]}"}"
    done
}

fail() { echo "FAIL: $*" >&2; exit 1; }
