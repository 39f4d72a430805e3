#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CI's choice of this machine's apt settings for a fresh root: of a folder of settings files, only
# those that set how the archive is reached (an Acquire:: line) and that no package owns are
# copied. A stub dpkg -S owns the files the table says a package owns.
# Usage: apt_settings_test.sh REPO
set -euo pipefail
repo=$1
source "$repo/scripts/lib/apt_access.sh"
source "$repo/tests/support/case_table.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file | owned by a package | its lines (\n between) | copied
cases=(
    "50proxy              | no  | Acquire::http::Proxy \"http://proxy:3142\";                      | yes"
    "60retries            | no  | APT::Get::Assume-Yes \"true\";\nAcquire::Retries \"5\";           | yes"
    "20listchanges        | yes | DPkg::Pre-Install-Pkgs {\"/usr/bin/apt-listchanges --apt\";};    | no"
    "70debian-mirror      | yes | Acquire::http::Timeout \"30\";                                  | no"
    "80recommends         | no  | APT::Install-Recommends \"false\";                              | no"
    "90commented          | no  | // Acquire::http::Proxy \"http://old:3142\";                    | no"
)

settings=$work/apt.conf.d root_settings=$work/root/etc/apt/apt.conf.d
mkdir -p "$settings" "$root_settings" "$work/bin"
: >"$work/owned"
for row in "${cases[@]}"; do
    read_row "$row" file owned lines copied
    printf '%b\n' "$lines" >"$settings/$file"
    [ "$owned" = no ] || echo "$settings/$file" >>"$work/owned"
done
# dpkg -S as dpkg answers it: the owner of a file a package owns, and status 1 for any other.
cat >"$work/bin/dpkg" <<STUB
#!/bin/bash
[ "\$1" = -S ] || exit 2
grep -qxF "\$2" "$work/owned" && { echo "some-package: \$2"; exit 0; }
echo "dpkg-query: no path found matching pattern \$2" >&2
exit 1
STUB
chmod 755 "$work/bin/dpkg"

PATH=$work/bin:$PATH copy_apt_access_settings "$settings" "$root_settings"

for row in "${cases[@]}"; do
    read_row "$row" file owned lines copied
    what="$file (owned: $owned)"
    if [ "$copied" = yes ]; then
        cmp -s "$settings/$file" "$root_settings/$file" || fail "$what was not copied into the root"
    else
        [ ! -e "$root_settings/$file" ] || fail "$what was copied into the root"
    fi
    echo "ok: $what is $( [ "$copied" = yes ] || echo "not ")copied"
done
