# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Minbase Debian roots made with debootstrap (12 "bookworm" and 13 "trixie"), entered with chroot,
# for .ci/run. Every mount
# made here is private to this mount namespace's view of the root and is undone by cleanup_roots,
# which deletes nothing while anything below the work folder is still mounted.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/lib/common.sh"
source "$repo/scripts/lib/apt_access.sh"

# Limits, within the CI's own: a root that has not finished by then has failed.
run_timeout=$((15 * 60))
test_timeout=$((40 * 60))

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

# Both README commands in fresh roots of the release $2, made below the folder $1.
prove_release() {
    local work=$1 release=$2
    local run_root=$work/$release-run-root test_root=$work/$release-test-root
    phase "$release: the fresh root" make_pristine_root "$run_root" "$release" || return 1
    cp -a "$run_root" "$test_root" || return 1
    cp -a "$run_root" "$work/$release-pristine" || return 1
    phase "$release: scripts/run" run_in_root "$run_root" "$run_timeout" scripts/run &&
        check_picture "$run_root" || return 1
    phase "$release: scripts/test" run_in_root "$test_root" "$test_timeout" scripts/test || return 1
    prove_package "$work" "$release" "$work/$release-pristine"
}

# The source release and the Debian package, from copies of the pristine root $3 of the release
# $2 below $1: the tarball made twice alike; the package built in a root that holds only its
# build dependencies, and built again in a copy of that root under another path, time zone,
# locale (C against the roots' C.UTF-8) and umask, to the same bytes; lintian; and the .deb in
# a root of its own: installed, removed, purged, installed again, hardening-checked and tested
# by its autopkgtest.
prove_package() {
    local work=$1 release=$2 pristine=$3
    local build_root=$work/$release-build-root rebuild_root=$work/$release-rebuild-root
    local install_root=$work/$release-install-root
    mv "$pristine" "$build_root" && cp -a "$build_root" "$install_root" || return 1
    phase "$release: release tarball twice" in_mounted_root "$build_root" step release || return 1
    phase "$release: build dependencies" in_mounted_root "$build_root" step build-deps || return 1
    cp -a "$build_root" "$rebuild_root" || return 1
    phase "$release: package build" in_mounted_root "$build_root" step build /var/tmp/build || return 1
    phase "$release: package rebuild" in_mounted_root "$rebuild_root" \
        env TZ=NZST-12 LC_ALL=C bash -c 'umask 002 && "$@"' - step build /srv/other/place || return 1
    phase "$release: identical packages" same_packages "$build_root/var/tmp/build" \
        "$rebuild_root/srv/other/place" || return 1
    rm -rf --one-file-system "$rebuild_root"
    phase "$release: lintian" in_mounted_root "$build_root" step lintian /var/tmp/build || return 1
    mkdir -p "$install_root/var/tmp/build" &&
        cp -a "$build_root/var/tmp/build/"*.deb "$build_root/var/tmp/build/tilvar-"*/ "$install_root/var/tmp/build/" &&
        phase "$release: install, autopkgtest, purge" in_mounted_root "$install_root" step installed /var/tmp/build
}

# Runs "$@" in the root at $1 with its running-system mounts, ended by its own unmounting; "step"
# as the command names .ci/lib/package_in_root.sh in the root's clone.
in_mounted_root() {
    local root=$1 status=0
    shift
    local command=("$@") i
    for i in "${!command[@]}"; do
        [ "${command[$i]}" = step ] && command[$i]=/root/tilvar/.ci/lib/package_in_root.sh
    done
    mount_root "$root"
    lock_displays_in_use "$root"
    timeout --kill-after=30 "$run_timeout" chroot "$root" "${root_env[@]}" "${command[@]}" || status=$?
    end_processes_in "$root"
    unmount_root "$root"
    return "$status"
}

# The two builds' .debs, in folders $1 and $2, are the same bytes.
same_packages() {
    local first=$1 second=$2 deb status=0
    for deb in "$first"/*.deb; do
        if cmp -s "$deb" "$second/${deb##*/}"; then
            echo "ok: ${deb##*/} is the same in both builds ($(sha256sum <"$deb" | cut -c1-16))"
        else
            echo "FAIL: ${deb##*/} differs between the two builds" >&2
            status=1
        fi
    done
    return "$status"
}

print_phase_times() {
    echo "=== times"
    printf '%s\n' "${phase_times[@]}"
}

# This machine's own release, whose apt sources name the archive every root is made from.
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")

# The Debian archive this machine installs from: the URI of the apt source for its release
# itself (not its -updates or -security suites), from deb822 files or the one-line format. The
# archive that serves one release serves the others.
debian_archive() {
    local uri
    uri=$(awk -v release="$host_release" 'BEGIN {RS = ""}
              $0 ~ "(^|\n)Suites:([^\n]* )?" release "( |\n|$)" {
                   if (match($0, /(^|\n)URIs: *[^ \n]+/)) {
                       s = substr($0, RSTART, RLENGTH); sub(/^\n?URIs: */, "", s); print s; exit } }' \
              /etc/apt/sources.list.d/*.sources 2>/dev/null)
    [ -n "$uri" ] || uri=$(awk -v release="$host_release" '$1 == "deb" && $3 == release {print $2; exit}' \
                               /etc/apt/sources.list 2>/dev/null)
    [ -n "$uri" ] || { echo "No $host_release archive in this machine's apt sources." >&2; return 1; }
    echo "$uri"
}

# Makes the root at $1 of the release named $2: debootstrap, this machine's way of reaching the
# archive (its apt sources, renamed for that release, its resolver, and its access settings),
# then git and ca-certificates, as the README asks a new user to have, and a clone of the commit
# under test in /root/tilvar.
make_pristine_root() {
    local root=$1 release=$2 archive file
    archive=$(debian_archive)
    echo "debootstrap --variant=minbase $release from $archive"
    debootstrap --variant=minbase "$release" "$root" "$archive" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 30 "$root.debootstrap.log" >&2; return 1; }
    rm -f "$root.debootstrap.log" "$root/etc/apt/sources.list"
    for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
        [ -f "$file" ] || continue
        sed "s/\b$host_release\b/$release/g" "$file" >"$root$file"
    done
    copy_apt_access_settings /etc/apt/apt.conf.d "$root/etc/apt/apt.conf.d"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"

    git -C "$repo" bundle create "$root/root/tilvar.bundle" HEAD 2>/dev/null || return 1
    # Called where a failure is handled, so set -e stops nothing here: each step says its status.
    local status=0
    mount_root "$root" &&
        in_root "$root" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null &&
            git -c advice.detachedHead=false -c init.defaultBranch=main clone -q /root/tilvar.bundle /root/tilvar && rm /root/tilvar.bundle &&
            echo "cloned $(git -C /root/tilvar log -1 --format="%h %s")"' || status=1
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
