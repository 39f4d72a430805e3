# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package phases of .ci/run, and the runner of their steps in a root.

# A limit for each step, within the CI's own.
step_timeout=$((15 * 60))

# The source release and the Debian package, from copies of the pristine root $3 of the release
# $2 below $1: the tarball made twice alike; the package built in a root that holds only its
# build dependencies, and built again in a copy of that root under another path, time zone,
# locale (C against the roots' C.UTF-8) and umask, and without the tests (nocheck, which must
# change nothing that ships), to the same bytes; lintian; and the .deb in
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
        env TZ=NZST-12 LC_ALL=C DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck \
        bash -c 'umask 002 && "$@"' - step build /srv/other/place || return 1
    phase "$release: identical packages" same_packages "$build_root/var/tmp/build" \
        "$rebuild_root/srv/other/place" || return 1
    rm -rf --one-file-system "$rebuild_root"
    phase "$release: lintian" in_mounted_root "$build_root" step lintian /var/tmp/build || return 1
    mkdir -p "$install_root/var/tmp/build" &&
        cp -a "$build_root/var/tmp/build/"*.deb "$build_root/var/tmp/build/tilvar-"*/ "$install_root/var/tmp/build/" &&
        phase "$release: install, autopkgtest, purge" in_mounted_root "$install_root" step installed /var/tmp/build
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
    timeout --kill-after=30 "$step_timeout" chroot "$root" "${root_env[@]}" "${command[@]}" || status=$?
    end_processes_in "$root"
    unmount_root "$root"
    return "$status"
}
