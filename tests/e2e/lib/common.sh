# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the X and the Wayland sessions: where the board lies, waiting for a state, comparing
# screenshots saved in $shots. The sourcing script defines fail.

# The game window's title, of the release the build names.
main_title="Tilvar ${TILVAR_RELEASE:?the release the game names in its title, as CMake passes it, e.g. 1.0}"

# The game window's board in its client area: the centre of cell $1 (1..9) as "X Y", and the
# region of all nine cells as "WxH+X+Y", moved by $1,$2 (a client area's place on the screen)
# when given.
cell_centre() { echo $((152 + 80 * (($1 - 1) % 3) + 36)) $((112 + 80 * (($1 - 1) / 3) + 36)); }
board_region() { echo "233x233+$((152 + ${1:-0}))+$((112 + ${2:-0}))"; }

# Succeeds as soon as the command given succeeds, trying for up to EVENTUALLY_S seconds (5 unless
# set).
eventually() {
    local deadline=$((SECONDS + ${EVENTUALLY_S:-5}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Number of pixels that differ between two saved shots within a region "WxH+X+Y".
changed_pixels() {
    /usr/bin/convert "$shots/$1.png" -crop "$3" +repage "$shots/crop-a.png"
    /usr/bin/convert "$shots/$2.png" -crop "$3" +repage "$shots/crop-b.png"
    # compare ends with status 1 when the pictures differ, and 2 when it cannot compare them.
    local count status=0
    count=$(/usr/bin/compare -metric AE "$shots/crop-a.png" "$shots/crop-b.png" null: 2>&1) || status=$?
    [ "$status" -le 1 ] || fail "compare could not compare the shots: $count"
    # ImageMagick 6 prints a whole count; 7 prints a decimal one with the share behind it, as
    # "6112.76 (0.112597)".
    awk '{printf "%d\n", $1 + 0.5}' <<<"$count"
}
