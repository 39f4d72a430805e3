# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The one vocabulary of the end-to-end tests, shared by the X session (x_session.sh), sway
# (sway_session.sh), the Wayland desktops (desktop_session.sh) and the Orca libraries: the run's
# folders, failing, ending what was started, clicking, screenshots and their pixels, waiting for
# a window, and centring. A session calls start_run and supplies the small backends:
#   take_shot FILE [WINDOW]   saves the screen (or, where the session can, one window) as a PNG
#   move_pointer WINDOW X Y   moves the pointer to X,Y of the window's client area
#   click_button              clicks the left button where the pointer stands
#   find_window WHAT          prints the window WHAT once it is shown; status 1 while it is not,
#                             2 when the session cannot tell
# A WINDOW is what the session knows a window by: an X window id, or where its client area
# stands on the screen, "X Y".

# The game window's title, of the release the build names.
main_title="Tilvar ${TILVAR_RELEASE:?the release the game names in its title, as CMake passes it, e.g. 1.0}"

# The run's folders: $work, removed at the end with $XDG_RUNTIME_DIR in it, and $shots (SHOTS_DIR,
# else a folder that stays), emptied first, where the screenshots and the game's messages
# ($game_log) go. Whatever is started goes in pids (a process) or groups (a process group).
start_run() {
    work=$(mktemp -d)
    shots=${SHOTS_DIR:-$(mktemp -d)}
    mkdir -p "$shots"
    find "$shots" -mindepth 1 -delete
    game_log=$shots/game.log
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    pids=()
    groups=()
    trap cleanup EXIT
}

# Says why the test failed, with the game's last messages and the screen as it then stood.
fail() {
    echo "FAIL: $*" >&2
    [ -s "${game_log:-}" ] && { echo "the game's last messages:"; tail -n 5 "$game_log"; } >&2
    [ -n "${shots:-}" ] && shoot failure 2>/dev/null && echo "screen at the failure: $shots/failure.png" >&2
    exit 1
}

# Ends whatever was started, and gives it 5 s before it is killed: some programs write to the
# runtime folder as they end (xfwm4's settings daemon, the accessibility bus), and mutter may not
# end on SIGTERM once PipeWire is gone. Process groups end the last first.
cleanup() {
    local pid i
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do kill -- "-${groups[i]}" 2>/dev/null || true; done
    EVENTUALLY_S=5 eventually all_ended || true
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "${groups[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
    rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
}

# Succeeds once no process and no process group started here still runs.
all_ended() {
    local pid
    for pid in "${pids[@]}"; do ! kill -0 "$pid" 2>/dev/null || return 1; done
    for pid in "${groups[@]}"; do ! kill -0 -- "-$pid" 2>/dev/null || return 1; done
}

# Succeeds as soon as the command given succeeds, trying for up to EVENTUALLY_S seconds (5 unless
# set).
eventually() {
    local deadline=$((SECONDS + ${EVENTUALLY_S:-5}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Saves the screen, or window $2 where given, as $shots/$1.png.
shoot() { take_shot "$shots/$1.png" "${@:2}"; }

# Colour of one pixel of a saved shot, as ImageMagick names it, e.g. srgb(255,255,0).
pixel() { /usr/bin/convert "$shots/$1.png" -alpha off -format "%[pixel:p{$2,$3}]" info:; }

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

# The game window's board in its client area: the centre of cell $1 (1..9) as "X Y", and the
# region of all nine cells as "WxH+X+Y", moved by $1,$2 (a client area's place on the screen)
# when given.
cell_centre() { echo $((152 + 80 * (($1 - 1) % 3) + 36)) $((112 + 80 * (($1 - 1) / 3) + 36)); }
board_region() { echo "233x233+$((152 + ${1:-0}))+$((112 + ${2:-0}))"; }

# The outer edge of the 2-px keyboard focus ring in the game window's client area, as
# "X,Y,WIDTH,HEIGHT": on cell $1 (1..9) 2 px inside its number's area, on button $1 (start,
# about, exit) 2 px inside the button.
focus_ring() {
    case $1 in
        [1-9]) echo "$((156 + 80 * (($1 - 1) % 3))),$((116 + 80 * (($1 - 1) / 3))),65,65" ;;
        start) echo 34,178,85,53 ;;
        about) echo 34,242,85,53 ;;
        exit) echo 34,306,85,29 ;;
        *) fail "no focus ring '$1'" ;;
    esac
}

# The board the game shows, read from the accessibility bus, row by row ("2 6 3 / 1 4 9 / 7 5 8").
shown_board() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../helpers/shown_board.py"; }
board_is() { [ "$(shown_board 2>/dev/null)" = "$1" ]; }

# Waits up to 5 s for the game to show the board $2 after $1 (what was done, as the message names
# it); $board is then the board the test follows.
expect_board() {
    eventually board_is "$2" || fail "after $1 the game shows '$(shown_board 2>/dev/null)', not $2"
    board=$2
}

# Moves the pointer to $2,$3 in window $1's client area, as a person's mouse would.
point_in() {
    move_pointer "$@"
    sleep 0.2
}

# Clicks the left button at $2,$3 in window $1's client area. The client must learn where the
# pointer is before the button goes down.
click_in() {
    point_in "$@"
    click_button
    sleep 0.2
}

# Moves the pointer onto cell $2 (1..9) of the game window $1, or clicks it.
over_cell() { point_in "$1" $(cell_centre "$2"); }
click_cell() { click_in "$1" $(cell_centre "$2"); }

# Clicks a bare spot of the game window's ($main) background, away from every control and from
# where the side windows stand.
click_game_background() { click_in "$main" 10 10; }

# Prints window $1 once it is shown, waiting up to $2 seconds (10 unless given).
wait_window() {
    local deadline=$((SECONDS + ${2:-10})) found status
    while :; do
        status=0
        found=$(find_window "$1") || status=$?
        [ "$status" -eq 0 ] && { echo "$found"; return 0; }
        [ "$status" -eq 1 ] || return "$status"
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Succeeds once window $1 is no longer shown, waiting up to $2 seconds (5 unless given).
wait_gone() {
    local deadline=$((SECONDS + ${2:-5})) status
    while :; do
        status=0
        find_window "$1" >/dev/null || status=$?
        [ "$status" -eq 1 ] && return 0
        [ "$status" -eq 0 ] || return "$status"
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Fails unless $1 (what is checked, as the message names it), standing at $2 ("X Y WIDTH
# HEIGHT"), is centred on the point $3,$4 within $5 px across and $6 px down ($5 unless given).
expect_centred() {
    local what=$1 x y width height
    read -r x y width height <<<"$2" || true
    [ -n "$height" ] || fail "cannot tell where $what stands"
    local dx=$((2 * x + width - 2 * $3)) dy=$((2 * y + height - 2 * $4))
    [ ${dx#-} -le $((2 * $5)) ] && [ ${dy#-} -le $((2 * ${6:-$5})) ] ||
        fail "$what is centred at $(((2 * x + width) / 2)),$(((2 * y + height) / 2)), not $3,$4"
}

# Waits up to 5 s for the game's process $1 to end and checks its status is 0.
expect_clean_exit() {
    local status=0
    eventually process_ended "$1" || fail "the program is still running after Exit Game"
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
process_ended() { ! kill -0 "$1" 2>/dev/null; }
