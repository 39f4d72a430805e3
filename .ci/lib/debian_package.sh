# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package phases of .ci/run, and the runner of their steps in a root.

# A limit for each step, within the CI's own.
step_timeout=$((15 * 60))

# The release a new package enters Debian through, whose package road CI proves whole: testing,
# the nearest to unstable that the archive these machines reach serves.
debian_target=forky

# The source release and the Debian package, from copies of the pristine root $3 of the release
# $2 below $1: the tarball made twice alike; the package built with its tests in a root that holds
# only its build dependencies; then installed in a root of its own, hardening-checked and tested
# by its autopkgtest. On the release Debian's new packages enter through, the whole road besides:
# built again by reprotest, varied and without the tests, to the same bytes; lintian; and
# installed and purged twice by piuparts in copies of the pristine root. On the older releases
# that road would only repeat what the target proves, in minutes CI does not have.
prove_package() {
    local work=$1 release=$2 pristine=$3 whole=no
    local build_root=$work/$release-build-root install_root=$work/$release-install-root
    [ "$release" != "$debian_target" ] || whole=yes
    mv "$pristine" "$build_root" && cp -a "$build_root" "$install_root" || return 1
    if [ "$whole" = yes ]; then
        cp -a "$build_root" "$install_root/srv/piuparts-base" || return 1
    fi
    phase "$release: release tarball twice" in_mounted_root "$build_root" step release || return 1
    phase "$release: build dependencies" in_mounted_root "$build_root" step build-deps || return 1
    phase "$release: package build" in_mounted_root "$build_root" step build /var/tmp/build || return 1
    if [ "$whole" = yes ]; then
        phase "$release: reprotest" in_mounted_root "$build_root" step reproduced /var/tmp/build || return 1
        phase "$release: lintian" in_mounted_root "$build_root" step lintian /var/tmp/build || return 1
    fi
    mkdir -p "$install_root/var/tmp/build" &&
        cp -a "$build_root/var/tmp/build/"*.deb "$build_root/var/tmp/build/tilvar-"*/ "$install_root/var/tmp/build/" ||
        return 1
    if [ "$whole" = yes ]; then
        phase "$release: piuparts" in_mounted_root "$install_root" step piuparts /var/tmp/build || return 1
    fi
    phase "$release: install, autopkgtest" in_mounted_root "$install_root" step installed /var/tmp/build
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
