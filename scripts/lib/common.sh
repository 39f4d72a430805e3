# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by scripts/run and scripts/test: where things are, installing what is missing, building.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir=${TILVAR_BUILD_DIR:-$repo_root/build}

source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

# Installs those of the named Debian packages that are not installed yet, and says which. Without
# root or sudo it installs nothing: it prints the command that would, and exits.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            cat >&2 <<MSG
These Debian packages are missing: ${missing[*]}
Installing them needs root, and there is no sudo here. As root, run:
    apt-get update && apt-get install --no-install-recommends ${missing[*]}
then run $0 again.
MSG
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    local log start=$SECONDS status=0
    log=$(mktemp)
    { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1 || status=$?
    # apt's own account, a line for each package it unpacks, is shown only when it failed.
    [ "$status" -eq 0 ] || { tail -n 40 "$log" >&2; rm -f "$log"; exit "$status"; }
    echo "Installed them, with $(grep -c '^Setting up' "$log") packages in all, in $((SECONDS - start)) s."
    rm -f "$log"
}

# Configures the build folder with the tests and benchmarks or without them ($1: ON or OFF), so
# that the game alone builds without the test libraries, and builds the targets named after it
# (all when none are).
build() {
    local with_tests=$1
    shift
    cmake -S "$repo_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$with_tests" >/dev/null
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
}
