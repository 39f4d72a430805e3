# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A minbase Debian 12 root made with debootstrap, entered with chroot, for .ci/run. Every mount
# made here is private to this mount namespace's view of the root and is undone by cleanup_roots,
# which deletes nothing while anything below the work folder is still mounted.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/lib/common.sh"

# Limits, within the CI's own: a root that has not finished by then has failed.
run_timeout=$((15 * 60))
test_timeout=$((40 * 60))

phase_times=()

# Runs "$@" as the phase named $1 and keeps its time.
phase() {
    local name=$1 start=$SECONDS
    shift
    echo "=== $name"
    "$@"
    phase_times+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
    echo "=== $name: passed in $((SECONDS - start)) s"
}

print_phase_times() {
    echo "=== times"
    printf '%s\n' "${phase_times[@]}"
}

# The Debian archive this machine installs from: the URI of the apt source for the release
# itself (not its -updates or -security suites), from deb822 files or the one-line format.
debian_archive() {
    local uri
    uri=$(awk 'BEGIN {RS = ""} /(^|\n)Suites:([^\n]* )?bookworm( |\n|$)/ {
                   if (match($0, /(^|\n)URIs: *[^ \n]+/)) {
                       s = substr($0, RSTART, RLENGTH); sub(/^\n?URIs: */, "", s); print s; exit } }' \
              /etc/apt/sources.list.d/*.sources 2>/dev/null)
    [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
    [ -n "$uri" ] || { echo "No Debian 12 archive in this machine's apt sources." >&2; return 1; }
    echo "$uri"
}

# Makes the root at $1: debootstrap, this machine's way of reaching the archive (its apt sources
# and access settings, its resolver), then git and ca-certificates, as the README asks a new user
# to have, and a clone of the commit under test in /root/tilvar.
make_pristine_root() {
    local root=$1 archive
    archive=$(debian_archive)
    echo "debootstrap --variant=minbase bookworm from $archive"
    debootstrap --variant=minbase bookworm "$root" "$archive" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 30 "$root.debootstrap.log" >&2; return 1; }
    rm -f "$root.debootstrap.log" "$root/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null ||
        cp /etc/apt/sources.list "$root/etc/apt/"
    grep -l '^Acquire::' /etc/apt/apt.conf.d/* 2>/dev/null | xargs -r cp -t "$root/etc/apt/apt.conf.d/"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"

    git -C "$repo" bundle create "$root/root/tilvar.bundle" HEAD 2>/dev/null
    mount_root "$root"
    in_root "$root" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null &&
        git -c advice.detachedHead=false clone -q /root/tilvar.bundle /root/tilvar && rm /root/tilvar.bundle &&
        echo "cloned $(git -C /root/tilvar log -1 --format="%h %s")"'
    unmount_root "$root"
}

# A command in the root runs as a new user's would: root's login environment and nothing of ours
# but CI, which says that it runs in CI.
root_env=(/usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb ${CI:+CI=$CI}
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)

in_root() {
    local root=$1
    shift
    chroot "$root" "${root_env[@]}" "$@"
}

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
# X servers' socket folders and the display locks.
check_tmp_left_clean() {
    local root=$1 command=$2 left
    left=$(find "$root/tmp" -mindepth 1 -maxdepth 1 ! -name '.X*-lock' ! -name '.X11-unix' \
        ! -name '.ICE-unix' -printf '/tmp/%P\n')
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

# What the tests need of a running system: processes, devices, shared memory, a clean /tmp. Each
# mount is made private at once, so nothing mounted below it reaches this machine's own tree.
mount_root() {
    local root=$1
    mount_private "$root/proc" -t proc proc
    mount_private "$root/sys" --bind /sys
    mount_private "$root/dev" --bind /dev
    mount_private "$root/dev/pts" --bind /dev/pts
    mount_private "$root/dev/shm" -t tmpfs -o mode=1777 tmpfs
    mount_private "$root/tmp" -t tmpfs -o mode=1777 tmpfs
}

mount_private() {
    local target=$1
    shift
    mount "$@" "$target"
    mount --make-private "$target"
}

unmount_root() {
    local root=$1 target
    for target in tmp dev/shm dev/pts dev sys proc; do
        mountpoint -q "$root/$target" && umount "$root/$target"
    done
    return 0
}

# The root shares this machine's network namespace, and with it the abstract sockets of the X
# servers outside it, which its own /tmp does not show. Lock files in the root's /tmp, held by
# pid 1 (always alive), keep the root's X servers off the numbers in use outside and off the low
# ones a desktop takes, and leave the rest free: mutter's Xwayland looks at no more than 50
# numbers from 0.
lock_displays_in_use() {
    local root=$1 n
    for n in {0..9} $(grep -o '@/tmp/\.X11-unix/X[0-9]*' /proc/net/unix | grep -o '[0-9]*$' | sort -un); do
        printf '%10d\n' 1 >"$root/tmp/.X$n-lock"
    done
}

# Ends whatever still runs inside the root (a timed-out test's X server, say).
end_processes_in() {
    local root signal pid
    root=$(realpath "$1")
    for signal in TERM KILL; do
        for pid in /proc/[0-9]*; do
            [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -s "$signal" "${pid#/proc/}" 2>/dev/null
        done
        sleep 1
    done
    return 0
}

# Undoes every mount below $1 and deletes it; deletes nothing while a mount there remains.
cleanup_roots() {
    local work=$1 root
    for root in "$work"/*-root; do
        [ -d "$root" ] || continue
        end_processes_in "$root"
        unmount_root "$root" || true
    done
    if findmnt -rn -o TARGET | grep -q "^$work/"; then
        echo "Still mounted below $work; left in place:" >&2
        findmnt -rn -o TARGET | grep "^$work/" >&2
        return 1
    fi
    rm -rf --one-file-system "$work"
}
