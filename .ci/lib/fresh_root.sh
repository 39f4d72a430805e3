# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Minbase Debian roots made with mmdebstrap, entered with chroot, for .ci/run. Every mount made
# here is private to this mount namespace's view of the root and is undone by cleanup_roots, which
# deletes nothing while anything below the work folder is still mounted.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/lib/common.sh"
source "$repo/scripts/lib/apt_access.sh"

# This machine's own release, whose apt sources name the archive every root is made from: the
# archive that serves one release serves the others.
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")

# Makes the root at $1 of the release named $2 with mmdebstrap: minbase, this machine's way of
# reaching the archive (its apt sources, renamed for that release, and its access settings, in
# place before the first download), git and ca-certificates, as the README asks a new user to
# have, apt's package lists as that user's install of git left them, and a clone of the commit
# under test in /root/tilvar.
make_pristine_root() {
    local root=$1 release=$2 from file sources=()
    from=$(mktemp -d)
    mkdir "$from/apt.conf.d"
    copy_apt_access_settings /etc/apt/apt.conf.d "$from/apt.conf.d"
    for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
        [ -f "$file" ] || continue
        sources+=("$from/${#sources[@]}-${file##*/}")
        sed "s/\b$host_release\b/$release/g" "$file" >"${sources[-1]}"
    done
    echo "mmdebstrap --variant=minbase $release, from this machine's apt sources"
    mmdebstrap --variant=minbase --include=git,ca-certificates --skip=cleanup/apt/lists \
        --setup-hook="cp -r $from/apt.conf.d/. \"\$1/etc/apt/apt.conf.d/\"" \
        "$release" "$root" "${sources[@]}" >"$root.mmdebstrap.log" 2>&1 ||
        { tail -n 30 "$root.mmdebstrap.log" >&2; rm -rf "$from"; return 1; }
    rm -rf "$from" "$root.mmdebstrap.log"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"

    git -C "$repo" bundle create "$root/root/tilvar.bundle" HEAD 2>/dev/null || return 1
    # Called where a failure is handled, so set -e stops nothing here: each step says its status.
    local status=0
    mount_root "$root" &&
        in_root "$root" bash -c 'git -c advice.detachedHead=false -c init.defaultBranch=main clone -q /root/tilvar.bundle /root/tilvar &&
            rm /root/tilvar.bundle && echo "cloned $(git -C /root/tilvar log -1 --format="%h %s")"' || status=1
    unmount_root "$root"
    return "$status"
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

# What the tests need of a running system: processes, devices, shared memory, a clean /tmp; and
# the downloaded packages, which every root of one release shares, so that each is fetched once.
# Each mount is made private at once, so nothing mounted below it reaches this machine's own tree.
mount_root() {
    local root=$1 cache
    cache=$(dirname "$root")/apt-cache-$(. "$root/etc/os-release" && echo "$VERSION_CODENAME")
    mkdir -p "$cache/partial"
    mount_private "$root/var/cache/apt/archives" --bind "$cache" &&
        mount_private "$root/proc" -t proc proc &&
        mount_private "$root/sys" --bind /sys &&
        mount_private "$root/dev" --bind /dev &&
        mount_private "$root/dev/pts" --bind /dev/pts &&
        mount_private "$root/dev/shm" -t tmpfs -o mode=1777 tmpfs &&
        mount_private "$root/tmp" -t tmpfs -o mode=1777 tmpfs
}

mount_private() {
    local target=$1
    shift
    mount "$@" "$target" && mount --make-private "$target"
}

# Recursively, for what a step ended by its time limit left mounted below them: piuparts' chroots
# and reprotest's disorderfs live in the root's /tmp.
unmount_root() {
    local root=$1 target
    for target in tmp dev/shm dev/pts dev sys proc var/cache/apt/archives; do
        mountpoint -q "$root/$target" && umount -R "$root/$target"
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
