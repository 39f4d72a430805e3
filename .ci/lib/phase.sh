# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The phases of a CI run, each timed, and their times at the end.

phase_times=()

# Runs "$@" as the phase named $1 and keeps its time.
phase() {
    local name=$1 start=$SECONDS
    shift
    echo "=== $name"
    local status=0
    "$@" || status=$?
    local verdict=passed
    [ "$status" -eq 0 ] || verdict=FAILED
    phase_times+=("$(printf '%-32s %-6s %4d s' "$name" "$verdict" $((SECONDS - start)))")
    echo "=== $name: $verdict in $((SECONDS - start)) s"
    return "$status"
}

print_phase_times() {
    echo "=== times"
    printf '%s\n' "${phase_times[@]}"
}
