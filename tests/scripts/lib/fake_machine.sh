# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts' tests: runs scripts/run or scripts/test from the repository $repo on a
# made-up machine whose PATH holds stubs that write down each call to $calls (apt-get, sudo,
# cmake, ctest, xvfb-run and the built game), and checks what was installed and how.
#
# The sourcing test defines expect_outcome (what must follow the installing, named by a word of
# the table's last column other than "refused", which all share) and hands run_cases a table
# whose rows read
#     what is checked | who | DISPLAY | WAYLAND_DISPLAY | missing | installs | outcome
# who: root, sudo (a user with sudo) or nobody (a user with neither); "-": the variable is unset;
# missing: every or none (Debian packages that dpkg-query reports missing); installs: the lists
# of scripts/lib/packages.sh that must be installed, "run" for run_packages and so on, or "-".

set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$repo/scripts/lib/packages.sh"

fail() {
    printf 'FAIL: %s: %s\n--- what it printed:\n%s\n--- the calls:\n' "$what" "$*" "$output" >&2
    cat "$calls" >&2
    exit 1
}

calls=$work/calls what="" output=""
bin=$work/bin
sudo_bin=$work/sudo-bin
mkdir "$bin" "$sudo_bin"
for tool in bash dirname grep cat env mktemp tail rm nproc; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done

# Writes the stub $1 with the body on standard input.
stub() {
    { echo '#!/bin/bash'; cat; } >"$1"
    chmod 755 "$1"
}
# Whoever the case poses as; sudo's command runs as root.
stub "$bin/id" <<<'echo "$FAKE_UID"'
stub "$sudo_bin/sudo" <<<'echo "sudo $*" >>"$CALLS"; FAKE_UID=0 exec "$@"'
# apt-get notes whether it ran as root, and its command and packages without the options.
stub "$bin/apt-get" <<'STUB'
words=()
for word in "$@"; do [[ $word == -* ]] || words+=("$word"); done
echo "apt-get as $( [ "$(id -u)" -eq 0 ] && echo root || echo user): ${words[*]}" >>"$CALLS"
STUB
stub "$bin/dpkg-query" <<<'[ "$MISSING" = none ] && echo "install ok installed"'
stub "$bin/recorder" <<<'echo "${0##*/} $*" >>"$CALLS"'
for tool in cmake ctest xvfb-run; do
    ln -s recorder "$bin/$tool"
done
# The game the build would leave: cmake never builds it here.
mkdir -p "$work/build/ui"
ln -s "$bin/recorder" "$work/build/ui/tilvar"

# The packages of the lists named, e.g. "run wayland" for run_packages and wayland_packages.
packages_of() {
    local name packages=()
    for name in "$@"; do
        local -n list=${name}_packages
        packages+=("${list[@]}")
        unset -n list
    done
    echo "${packages[*]}"
}

# Runs scripts/$1 as $2 with the DISPLAY $3 and WAYLAND_DISPLAY $4 ("-": unset) and every package
# or none missing ($5); sets $output and $status, and leaves the calls in $calls.
run_script() {
    local script=$1 who=$2 display=$3 wayland_display=$4 missing=$5
    local path=$bin uid=1000 displays=()
    [ "$who" != root ] || uid=0
    [ "$who" != sudo ] || path+=:$sudo_bin
    [ "$display" = - ] || displays+=("DISPLAY=$display")
    [ "$wayland_display" = - ] || displays+=("WAYLAND_DISPLAY=$wayland_display")
    : >"$calls"
    status=0
    output=$(env -i PATH="$path" HOME="$work" CALLS="$calls" FAKE_UID="$uid" MISSING="$missing" \
        TILVAR_BUILD_DIR="$work/build" "${displays[@]}" "$repo/scripts/$script" 2>&1) || status=$?
}

# Checks that the packages $2 (a list) were installed, as root, through sudo for a user with it;
# or that nothing was, when $2 is empty. A user $1 without root or sudo is instead shown the one
# command that installs them.
expect_installed() {
    local who=$1 packages=$2
    if [ -z "$packages" ]; then
        ! grep -q '^\(apt-get\|sudo\) ' "$calls" || fail "installed although nothing was missing"
    elif [ "$who" = nobody ]; then
        grep -qxF "    apt-get update && apt-get install --no-install-recommends $packages" <<<"$output" ||
            fail "did not print the apt-get command that installs $packages"
    else
        grep -qx 'apt-get as root: update' "$calls" || fail "did not update apt's lists as root"
        grep -qxF "apt-get as root: install $packages" "$calls" || fail "did not install $packages as root"
        ! grep -q '^apt-get as user' "$calls" || fail "ran apt-get without root"
        if [ "$who" = sudo ]; then
            grep -q '^sudo .*apt-get install' "$calls" || fail "did not install through sudo"
        else
            ! grep -q '^sudo ' "$calls" || fail "called sudo as root"
        fi
    fi
}

# The outcome "refused": the script stopped with status 1 and called nothing, neither to install
# nor to build.
expect_refused() {
    [ "$status" -eq 1 ] || fail "exited $status, not 1, when it could not install"
    ! grep -q '^Installing missing packages' <<<"$output" || fail "said it installs"
    [ ! -s "$calls" ] || fail "went on after printing the command"
}

# Runs scripts/$1 for each row of the table that follows.
run_cases() {
    local script=$1 row who display wayland_display missing installs outcome lists
    shift
    for row in "$@"; do
        IFS='|' read -r what who display wayland_display missing installs outcome <<<"$row"
        read -r what <<<"$what"
        read -r who display wayland_display missing outcome <<<"$who $display $wayland_display $missing $outcome"
        read -ra lists <<<"$installs"
        [ "${lists[*]}" != - ] || lists=()
        run_script "$script" "$who" "$display" "$wayland_display" "$missing"
        expect_installed "$who" "$(packages_of "${lists[@]}")"
        if [ "$outcome" = refused ]; then expect_refused; else expect_outcome "$outcome"; fi
        echo "ok: $what"
    done
}
