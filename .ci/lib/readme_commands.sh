# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's two commands, each run in a fresh root of its own.

# Limits, within the CI's own: a root that has not finished by then has failed.
run_timeout=$((15 * 60))
test_timeout=$((40 * 60))

# Runs the README command $3 in the root at $1 from its checkout, for at most $2 seconds, and
# lists the packages it installed.
run_in_root() {
    local root=$1 limit=$2 command=$3 status=0
    mount_root "$root"
    lock_displays_in_use "$root"
    in_root "$root" dpkg-query -W -f='${Package}\n' | sort >"$root.packages-before"
    timeout --kill-after=30 "$limit" chroot "$root" "${root_env[@]}" \
        bash -c "cd /root/tilvar && $command" || status=$?
    [ "$status" -ne 124 ] || echo "$command did not finish in $limit s" >&2
    check_tmp_left_clean "$root" "$command" || [ "$status" -ne 0 ] || status=1
    in_root "$root" dpkg-query -W -f='${Package}\n' | sort | comm -13 "$root.packages-before" - |
        { mapfile -t added; echo "$command installed ${#added[@]} packages: ${added[*]}"; }
    end_processes_in "$root"
    unmount_root "$root"
    return "$status"
}

# Every test cleans up after itself: the root's /tmp holds nothing the command made, but for the
# display locks and X's socket folders, which systemd's tmpfiles.d/x11.conf also makes wherever
# systemd is installed (Debian 14's test packages bring it).
check_tmp_left_clean() {
    local root=$1 command=$2 left
    left=$(find "$root/tmp" -mindepth 1 -maxdepth 1 ! -name '.X*-lock' ! -name '.X11-unix' \
        ! -name '.ICE-unix' ! -name '.XIM-unix' ! -name '.font-unix' -printf '/tmp/%P\n')
    [ -z "$left" ] && return 0
    echo "$command left these in /tmp:" >&2
    printf '    %s\n' $left >&2
    return 1
}

# scripts/run without a display leaves a picture of the dealt game under build/.
check_picture() {
    local picture=$1/root/tilvar/build/tilvar-on-a-virtual-screen.png
    [ "$(head -c 8 "$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        { echo "scripts/run left no PNG picture at ${picture#"$1"}" >&2; return 1; }
    echo "scripts/run left its picture: ${picture#"$1"}"
}
