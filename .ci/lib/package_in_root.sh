#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The steps of the Debian package's proof, each run inside a root by .ci/lib/fresh_root.sh, from
# the clone in /root/tilvar. Usage: package_in_root.sh STEP [ARGUMENTS]
#   release          the source release, made twice under different settings, must come out the
#                    same; it is left in /root/release
#   build-deps       what debian/control asks for, and nothing else
#   build DIR        the source and binary packages from the release, in DIR
#   reproduced DIR   reprotest builds the .debs of DIR again, varied and without the tests, to
#                    the same bytes
#   lintian DIR      lintian on the .changes, the .dsc and every .deb in DIR
#   piuparts DIR     piuparts installs and purges the .deb from DIR in a copy of the pristine
#                    root that .ci/lib/debian_package.sh left in /srv/piuparts-base
#   installed DIR    the .deb from DIR installed, hardening-checked and tested as Debian's CI
#                    does
set -euo pipefail
clone=/root/tilvar
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAIL: $*" >&2; exit 1; }
apt_install() { apt-get install -y -q --no-install-recommends "$@" >/dev/null; }
upstream_version() { sed -n '1s/^tilvar (\([^-]*\)-.*/\1/p' "$clone/debian/changelog"; }

# Two runs of scripts/release, not reprotest: its variations add little to a git archive of one
# commit, for the price of its tools in the root before the build dependencies.
release() {
    apt_install xz-utils
    mkdir -p /var/tmp/release-a /srv/elsewhere/release-b
    (cd /var/tmp/release-a && umask 022 && LC_ALL=C TZ=UTC "$clone/scripts/release")
    sleep 2
    (cd /srv/elsewhere/release-b && umask 077 && LC_ALL=C.UTF-8 TZ=NZST-12 "$clone/scripts/release")
    local tarball=tilvar-$(upstream_version).tar.xz
    cmp /var/tmp/release-a/"$tarball" /srv/elsewhere/release-b/"$tarball" ||
        fail "the two releases of one commit differ"
    echo "ok: made twice, the same bytes: $(sha256sum /var/tmp/release-a/"$tarball")"
    mkdir -p /root/release
    mv /var/tmp/release-a/"$tarball" /root/release/
    rm -rf /var/tmp/release-a /srv/elsewhere
}

build_deps() {
    apt-get update -qq
    (cd "$clone" && apt-get build-dep -y -q ./ >/dev/null)
    echo "installed the build dependencies and build-essential"
}

# The release unpacked in DIR as dpkg-source wants it, with debian/ from the commit, in
# DIR/tilvar-VERSION.
unpack() {
    local dir=$1 version
    version=$(upstream_version)
    mkdir -p "$dir"
    cp "/root/release/tilvar-$version.tar.xz" "$dir/tilvar_$version.orig.tar.xz"
    tar -C "$dir" -xJf "$dir/tilvar_$version.orig.tar.xz"
    git -C "$clone" archive --prefix=debian/ HEAD:debian | tar -C "$dir/tilvar-$version" -xf -
}

# dpkg-buildpackage on the unpacked release, with its tests, its output kept in DIR/build.log.
build() {
    local dir=$1
    unpack "$dir"
    (cd "$dir/tilvar-$(upstream_version)" && dpkg-buildpackage -us -uc -j"$(nproc)") >"$dir/build.log" 2>&1 ||
        { tail -n 40 "$dir/build.log" >&2; fail "dpkg-buildpackage failed (whole log: $dir/build.log)"; }
    grep -E '^[0-9]+% tests passed' "$dir/build.log" || fail "dh_auto_test ran no tests"
    fortified_compiles "$dir/build.log"
    (cd "$dir" && ls -1 ./*.deb ./*.dsc ./*.changes)
}

# reprotest builds the release again, without the tests (nocheck must change nothing that ships),
# under every variation that a chroot as root allows, and compares its .debs byte for byte with
# those of the first build in DIR (--control-build, laid out as reprotest lays out its own).
# Variations left out, each for one reason:
#   num_cpus: on two cores the second build can have no other count than the first's, both.
#   user_group, domain_host: reprotest switches them through "sudo -h localhost", which sudo 1.9
#     refuses; domain_host's other way, a user namespace, is refused to a chrooted process.
reproduced() {
    local dir=$1 again=/var/tmp/again control=/var/tmp/control-build
    apt_install reprotest disorderfs faketime locales
    # The varied locale must exist, or glibc quietly falls back to C.
    echo 'et_EE.UTF-8 UTF-8' >/etc/locale.gen && locale-gen >/dev/null
    unpack "$again"
    mkdir -p "$control/source-root" && cp "$dir"/*.deb "$control/"
    (cd "$again" && DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck reprotest \
        --variations=+all,-num_cpus,-user_group,-domain_host,locales.locale+=et_EE.UTF-8 \
        --min-cpus="$(nproc)" --verbosity=1 --no-diffoscope --control-build="$control" \
        -c "dpkg-buildpackage -us -uc -b -j$(nproc)" "tilvar-$(upstream_version)" '../*.deb' -- null) \
        >"$again/reprotest.log" 2>&1 ||
        { tail -n 40 "$again/reprotest.log" >&2; fail "reprotest failed (whole log: $again/reprotest.log)"; }
    grep -E 'build "experiment-1"|[A-Z_]+ variation:' "$again/reprotest.log"
    echo "ok: reprotest built the same bytes:"
    (cd "$dir" && sha256sum ./*.deb)
}

# Every compile of the build log $1 had dpkg-buildflags' fortify flag. hardening-check cannot show
# it on this program: it finds no fortified call because the compiler proved every memcpy,
# memmove and memset in it safe (no buffer of a size known at compile time), and says "no" for
# want of one.
fortified_compiles() {
    local compiles unfortified
    # The compiler is c++, or on Debian 14 g++ by its target's name (x86_64-linux-gnu-g++).
    compiles=$(grep -E '^(cd [^&]* && )?/usr/bin/([a-z0-9_]+-linux-gnu-g|c)\+\+ .* -o [^ ]*\.o -c ' "$1") || true
    [ -n "$compiles" ] || fail "the build log shows no compile command"
    unfortified=$(grep -v -- '-D_FORTIFY_SOURCE=[23]' <<<"$compiles" | grep -o '[^ ]*\.cpp$') || true
    [ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE: $unfortified"
    echo "ok: all $(wc -l <<<"$compiles") compiles had _FORTIFY_SOURCE"
}

# lintian's verdict on Debian 14, where CI runs it: any tag at all fails, but for those it gives
# only because one debian/ serves Debian 12, 13 and 14, each the other side of a choice made for
# the older releases' tools:
#   out-of-date-standards-version: a newer Policy than 4.7.2 is unknown to Debian 13's lintian
#   older-debian-watch-file-standard: Debian 12's uscan reads no watch file of version 5
#   package-uses-old-debhelper-compat-version: Debian 12's debhelper calls 14 "still open for
#     development"
#   redundant-rules-requires-root-no-field: Debian 12's dpkg builds as (fake)root without it
#   redundant-priority-optional-field: Debian 12's dpkg fills in no Priority
tags_left_out=out-of-date-standards-version,older-debian-watch-file-standard,package-uses-old-debhelper-compat-version,redundant-rules-requires-root-no-field,redundant-priority-optional-field

lintian_() {
    local dir=$1 suppress=(--suppress-tags "$tags_left_out") report
    apt_install lintian
    report=$(cd "$dir" && lintian --pedantic --display-info --tag-display-limit 0 "${suppress[@]}" \
        ./*.changes ./*.dsc ./*.deb 2>&1 | grep -v '^running with root privileges') || true
    [ -z "$report" ] || { echo "$report" >&2; fail "lintian reports the above"; }
    echo "ok: lintian --pedantic --display-info reports nothing${suppress:+ (but ${suppress[1]})}"
}

# piuparts, in copies of the pristine root: the .deb from DIR installed with its dependencies,
# purged, installed again and purged again, each purge leaving no file that was not there before,
# no process running and no broken symbolic link.
piuparts_() {
    local dir=$1 log=/var/tmp/piuparts.log
    apt-get update -qq
    apt_install piuparts
    piuparts --existing-chroot=/srv/piuparts-base --keep-sources-list --no-upgrade-test \
        --install-purge-install --fail-on-broken-symlinks "$(ls "$dir"/tilvar_*_*.deb)" >"$log" 2>&1 ||
        { awk '/ ERROR: /{shown=1} shown && !/ DEBUG: /' "$log" | head -n 40 >&2; fail "piuparts failed (whole log: $log)"; }
    # Its verdict passes a single install and purge too: the second install shows only in its log.
    grep -q 'Reinstalling after purge' "$log" ||
        fail "piuparts passed without installing the package again after the purge (whole log: $log)"
    grep -E 'PASS:|Reinstalling after purge' "$log"
}

# Installed with its dependencies, the program passes hardening-check and the package's
# autopkgtest.
installed() {
    local dir=$1 deb
    deb=$(ls "$dir"/tilvar_*_*.deb)
    apt-get update -qq
    apt_install "$deb"
    [ -x /usr/games/tilvar ] || fail "installed, but /usr/games/tilvar is missing"
    apt_install devscripts
    hardening-check /usr/games/tilvar || true
    # The five protections asked for; fortify is proven from the build log (fortified_compiles).
    # Control-flow protection cannot be had: every compile carries -fcf-protection on Debian 13
    # and 14, but glibc's start files (Scrt1.o, crti.o, crtn.o) lack the IBT and SHSTK property
    # there, so the linker drops it from every program (docs/packaging.md). Branch protection is
    # for arm64 alone.
    local not_asked=(--nofortify --nocfprotection)
    # (--help ends with a status other than 0, which pipefail would take for grep's.)
    grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1)" && not_asked+=(--nobranchprotection)
    hardening-check "${not_asked[@]}" --quiet /usr/games/tilvar ||
        fail "hardening-check finds PIE, stack protector, read-only relocations or immediate binding missing"
    apt_install autopkgtest
    autopkgtest --no-built-binaries "$deb" "$(ls -d "$dir"/tilvar-*/)" -- null ||
        fail "the autopkgtest failed"
}

step=$1
shift
case $step in
    release) release ;;
    build-deps) build_deps ;;
    build) build "$@" ;;
    reproduced) reproduced "$@" ;;
    lintian) lintian_ "$@" ;;
    piuparts) piuparts_ "$@" ;;
    installed) installed "$@" ;;
    *) fail "no step $step" ;;
esac
