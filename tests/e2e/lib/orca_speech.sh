# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced at the end of orca_session.sh: Orca's keys, the board as the test follows it, and
# what Orca 43 (Debian 12), Orca 48 (Debian 13) or Orca 51 (Debian 14) says at each step. The board
# is $board, written row by row ("2 6 3 / 1 4 9 / 7 5 8"), $highlighted the block whose marker
# shows (0 for none), $focus the focused cell, and $in_play yes while a game is in play (from a
# deal to the win), when the focus brought onto a cell by a key highlights its block.
in_play=no

# Asked of the package, not of orca --version, which would start an accessibility bus of its own.
orca_version=$(dpkg-query -W -f '${Version}' orca | cut -d. -f1)

# Qt hands each key to the screen reader first and waits a while for its answer; a key pressed
# hard on the heels of another can time out there and be lost, so chords are pressed slowly.
key() { xdotool key --clearmodifiers "$1"; }
chord() { xdotool keydown "$1" sleep 0.4 key "$2" sleep 0.4 keyup "$1"; }
# Orca's own keys are held as a person holds them. Orca 43 acts on the press; a release that
# comes while it still acts stalls AT-SPI's registry, and so Orca's click, until the next key.
# Each is pressed by its key code, as a keyboard sends it: by name, xdotool may pick a level of
# the key that needs a modifier (KP_Divide with Alt on Debian 14's keymap), a chord Orca has no
# command for.
key_code() {
    local code
    code=$(xmodmap -pke | awk -v name="$1" '$4 == name { print $2; exit }')
    [ -n "$code" ] || fail "no key of the keymap types $1 (name it as xmodmap does)"
    echo "$code"
}
orca_press() {
    local code
    code=$(key_code "$1") || exit 1
    xdotool keydown "$code" sleep 0.3 keyup "$code"
}
with_orca_key() {
    local code
    code=$(key_code "$1") || exit 1
    xdotool keydown "$orca_modifier" sleep 0.4 keydown "$code" sleep 0.3 keyup "$code" sleep 0.2 keyup "$orca_modifier"
}

# The keys of Orca's desktop or laptop layout that route the pointer to the focused object, click
# it, and say where the focus is (Where Am I).
use_layout() {
    if [ "$1" = laptop ]; then
        orca_modifier=Caps_Lock route_key=(with_orca_key 9) click_key=(with_orca_key 7) where_am_i_key=(with_orca_key Return)
    else
        orca_modifier=Insert route_key=(with_orca_key KP_Divide) click_key=(orca_press KP_Divide) where_am_i_key=(orca_press KP_Enter)
    fi
}
use_layout desktop

# What Orca said in the last step as one line: without the echo of keys pressed (Orca 48 echoes
# the letter of an Alt chord, Orca 51 the keypad's Enter and "/" of its own keys), and with a full stop
# after each utterance, which Orca 48 leaves out where Orca 43 puts one.
heard_text() {
    grep -vxE ' *(tab|left shift|left alt|space|return|enter|insert|caps lock|slash|/|[a-z]) *' <<<"$heard" |
        sed -E 's/^ +//; s/ +$//; /^$/d; s/([^.!?])$/\1./' | tr '\n' ' ' | sed 's/ $//'
}
show_heard() { printf "'%s'" "$(heard_text)"; }
expect_said() { [ "$(heard_text)" = "$2" ] || fail "$1: Orca said $(show_heard), not '$2'"; }
expect_saying() { grep -qF -- "$2" <<<"$(heard_text)" || fail "$1: Orca did not say '$2' but $(show_heard)"; }
count_of() { (grep -oF -- "$1" <<<"$(heard_text)" || true) | wc -l; }
# Orca says $2 exactly $3 times in the step.
expect_times() {
    local found
    found=$(count_of "$2")
    [ "$found" -eq "$3" ] || fail "$1: Orca said '$2' $found times, not $3: $(show_heard)"
}

# The board's arithmetic: the number in a cell, the blocks' cells, and the first block holding a
# cell, which is the one a click there turns.
number_in() { tr -d '/' <<<"$board" | awk -v cell="$1" '{ print $cell }'; }
cells_of() {
    case $1 in
        1) echo 1 2 4 5 ;;
        2) echo 2 3 5 6 ;;
        3) echo 4 5 7 8 ;;
        4) echo 5 6 8 9 ;;
    esac
}
block_of() { awk -v cell="$1" '{ print $cell }' <<<"1 1 2 1 1 2 3 3 4"; }
in_block() { [ "$highlighted" -ne 0 ] && cells_of "$highlighted" | grep -qw "$1"; }
listed() { sed 's/ /, /g' <<<"$*"; }

# The texts the game gives, as the test expects them from $board and $highlighted.
cell_place() { printf 'Row %s, column %s: %s' $((($1 - 1) / 3 + 1)) $((($1 - 1) % 3 + 1)) "$(number_in "$1")"; }
cell_name() {
    cell_place "$1"
    in_block "$1" && printf ', in the highlighted block'
    return 0
}
click_turns() { echo "A click turns block $(block_of "$1"): cells $(listed $(cells_of "$(block_of "$1")"))"; }
count_text() {
    local right=0 cell
    for cell in 1 2 3 4 5 6 7 8 9; do
        [ "$(number_in "$cell")" -eq "$cell" ] && right=$((right + 1))
    done
    echo "Correct position: $right"
}
rows_text() {
    local row
    for row in 1 2 3; do
        printf 'Row %s: %s' "$row" "$(listed $(cut -d/ -f"$row" <<<"$board"))"
        [ "$row" -lt 3 ] && printf '. '
    done
    echo
}
turn_text() {
    local numbers=() cell
    for cell in $(cells_of "$1"); do numbers+=("$(number_in "$cell")"); done
    echo "Block $1 turned: $(listed "${numbers[@]}")"
}

# What Orca says of the game window, of the About window, of a cell when it takes the focus, and
# on Where Am I.
# Orca 43 and 48 say the game window's role, "frame", after its name as the game starts; Orca 51
# says the name alone there, yet still names the About window's role. Orca 48 may leave out the
# role of a window it comes back to (see orca.sh).
window_said() {
    if { [ "${1:-}" = again ] && [ "$orca_version" -ge 45 ]; } || [ "$orca_version" -ge 51 ]; then
        echo "$main_title."
    else
        echo "$main_title frame."
    fi
}
about_said() {
    local name="About Tilvar frame."
    [ "$orca_version" -lt 45 ] || name="About Tilvar frame"
    echo "$name Tilvar. Version 1.0. Dorvane 2002."
}
cell_said() { echo "$(cell_name "$1"). $(click_turns "$1")."; }
where_am_i_said() {
    if [ "$orca_version" -lt 45 ]; then
        echo "$(cell_name "$1") $(click_turns "$1")."
    else
        cell_said "$1"
    fi
}

# Orca 43 says "notification" before each piece of news, which it hears as a notification shown;
# Orca 48 hears it as an announcement, and first reads the focused cell again when its name has
# changed. Orca 51 reads the cell again or not, as its handling of its own keys falls: the news is
# expected alone, and a reading of the focused cell left aside.
news_said() {
    if [ "$orca_version" -lt 45 ]; then
        echo "notification $1."
    elif [ "$orca_version" -lt 51 ]; then
        echo "$(cell_name "$focus"). $1."
    else
        echo "$1."
    fi
}

# Drops from $heard Orca 51's reading of the focused cell, in or out of the highlighted block,
# before a piece of news.
leave_cell_reread_aside() {
    [ "$orca_version" -ge 51 ] || return 0
    heard=$(grep -vxE "$(cell_place "$focus")(, in the highlighted block)?\.?" <<<"$heard" || true)
}

# News that Orca 48 says without reading the focused cell again: the win's, as the game window
# has lost the focus to the win window, and that of a block the focus highlighted as it came onto
# a cell, since Orca read the cell with its new name then.
news_alone_said() {
    if [ "$orca_version" -lt 45 ]; then
        echo "notification $1."
    else
        echo "$1."
    fi
}

# A key (Tab, Shift+Tab, an arrow) brought the focus onto cell $1: in play, that highlights the
# cell's block as the pointer over the cell would, and a block not highlighted before is news,
# kept in $highlight_news for what Orca says after the cell (nothing otherwise).
focus_onto() {
    local block
    block=$(block_of "$1")
    focus=$1 highlight_news=""
    if [ "$in_play" = yes ] && [ "$block" -ne "$highlighted" ]; then
        highlighted=$block
        highlight_news=" $(news_alone_said "Block $block highlighted: cells $(listed $(cells_of "$block"))")"
    fi
}

# What Orca says at each of the twelve Tab stops: the nine cells, then the three buttons with
# their tool tips. Orca 48 calls a push button a button, and leaves an ellipsis unspoken; Orca 51
# also says a button's access key.
stop_said() {
    local button="push button" ellipsis=" dot dot dot." start="" about="" exit=""
    [ "$orca_version" -lt 45 ] || button=button ellipsis=...
    [ "$orca_version" -lt 51 ] || start=" Alt+S." about=" Alt+A." exit=" Alt+E."
    case $1 in
        10) echo "Start Game $button.$start Let's get it on !!" ;;
        11) echo "About $button.$about Who make me ??" ;;
        12) echo "Exit Game $button.$exit I'm too stupid to play this$ellipsis" ;;
        *) cell_said "$1" ;;
    esac
}

# Orca 43 reads the pointer straight after asking AT-SPI's registry to move it, and the registry
# may not yet have passed the move on to the X server: a step that moves the pointer onto another
# cell may then begin with a false "Could not find current location.", which no program can
# prevent. Where the pointer stands on the cell's centre already, nothing may come before what
# is expected. Orca 48 says "Pointer moved to object." after a route, unless its reading of the
# cell whose name the route changed cuts it short; it is left aside. $pointer is the cell the
# pointer was last sent to, 0 for none.
expect_pointer_said() {
    local lost="Could not find current location."
    [ "$orca_version" -lt 45 ] || heard=$(grep -vxF "Pointer moved to object." <<<"$heard" || true)
    leave_cell_reread_aside
    if [ "$orca_version" -lt 45 ] && [ "$pointer" -ne "$2" ] && [ "$(heard_text)" = "$(echo "$lost $3" | sed 's/ $//')" ]; then
        echo "note: $1: Orca 43 read the pointer before the registry had moved it"
    else
        expect_said "$1" "$3"
    fi
    pointer=$2
}

# Moves the focus to cell $1 by Tab or Shift+Tab, whichever is shorter round the twelve stops,
# checking what Orca says at each stop: a cell, and the news of its block when the cell
# highlighted another.
move_focus_to() {
    local forward=$((($1 - focus + 12) % 12)) keys=(key Tab) name=Tab by=1 stop=$focus
    if [ "$forward" -gt 6 ]; then
        keys=(chord shift Tab) name=Shift+Tab by=11 forward=$((12 - forward))
    fi
    for _ in $(seq "$forward"); do
        stop=$(((stop - 1 + by) % 12 + 1))
        step "$name to stop $stop" "${keys[@]}"
        highlight_news=""
        [ "$stop" -gt 9 ] || focus_onto "$stop"
        expect_said "$name to stop $stop" "$(stop_said "$stop")$highlight_news"
    done
    focus=$1
}

# The winning turn of block 4, from the focused cell: its news says so first, whatever Orca makes
# of the win window coming up. Orca 43 mostly passes the window by, as it came up after a key Orca
# took, or its words are cut short by the news; Orca 48 reads the window, and may first read the
# focused cell again. Those aside, Orca says the news and nothing else. The game is over.
expect_win_said() {
    heard=$(sed -E '/^You Win !!/d; /^ ?Well done\.?$/d' <<<"$heard")
    [ "$orca_version" -lt 45 ] || heard=$(grep -vxF "$(cell_name "$focus")." <<<"$heard" || true)
    expect_said "$1" "$(news_alone_said "You win. Block 4 turned: 5, 6, 8, 9. Correct position: 9")"
    in_play=no
}
