#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/release, made from a commit of the source as it stands: the same bytes whatever the
# packager's git settings and umask (two packagers, one tarball), the tarball itself readable by
# all (0644, whatever the umask), every file's mode in it 0644 or 0755,
# and every file of the commit in it except those .gitattributes leaves out. In an unpacked release
# there is no git to tell the source from the build folder, so the commit holds all but that.
# Usage: release_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$source/tests/support/case_table.sh"

# what | the packager's git settings | umask
cases=(
    "git's own settings                             | -                                     | 022"
    "the tarball's modes from the umask, umask 077  | [tar] umask = user                    | 077"
    "CRLF line ends, a umask that lets groups write | [core] autocrlf = true\n eol = crlf | 002"
)
# What serves only the repository: CI, Debian's own folder, the git files.
left_out=(.ci/ debian/ .gitattributes .gitignore)

# The source as one commit in a repository of its own, made under no one's git settings.
repo=$work/repo
mkdir "$repo"
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard | tar -C "$source" --null -T - -cf -
else
    tar -C "$source" --exclude="./$(realpath --relative-to="$source" "$build")" -cf - .
fi | tar -C "$repo" -xf -
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=Tilvar -c user.email=tilvar@example.org commit -q -m "the source as it stands"

# Makes the release as the row $1 of the table says, in a folder of its own; prints its path.
release_as() {
    local what settings mask folder
    read_row "$1" what settings mask
    folder=$(mktemp -d "$work/release.XXXXXX")
    [ "$settings" = - ] || printf '%b\n' "$settings" >"$folder/gitconfig"
    (cd "$folder" && umask "$mask" && GIT_CONFIG_GLOBAL=$folder/gitconfig "$repo/scripts/release" >/dev/null)
    echo "$folder"/tilvar-*.tar.xz
}

# The tarball made under the row $1, of the release $2: a file anyone may read and download.
expect_readable_by_all() {
    local mode
    mode=$(stat -c %a "$2")
    [ "$mode" = 644 ] || fail "the release made under '$1' is a file of mode $mode, not 644: only its maker can read it"
}

plain=$(release_as "${cases[0]}")
read_row "${cases[0]}" what
expect_readable_by_all "$what" "$plain"
for row in "${cases[@]:1}"; do
    other=$(release_as "$row")
    read_row "$row" what
    expect_readable_by_all "$what" "$other"
    cmp -s "$plain" "$other" || fail "the release made under '$what' differs from the one under git's own" \
        "settings, from the first entry on:"$'\n'"$(diff <(tar -tvJf "$plain") <(tar -tvJf "$other") | sed -n 1,5p)"
    echo "ok: the release made under '$what' is the same bytes"
done

modes=$(tar -tvJf "$plain" | awk '$1 !~ /^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x)$/')
[ -z "$modes" ] || fail "entries of the release with a mode other than 0644 or 0755:"$'\n'"$modes"
echo "ok: every entry of the release has mode 0644 or 0755"

prefix=$(tar -tJf "$plain" | sed -n 1p)
expected=$(git -C "$repo" ls-files | grep -vE "^($(printf '%s|' "${left_out[@]//./\\.}" | sed 's/|$//'))" |
    sed "s|^|$prefix|" | sort)
released=$(tar -tJf "$plain" | grep -v '/$' | sort)
[ "$released" = "$expected" ] || fail "the release's files are not the commit's less ${left_out[*]}:"$'\n'"$(
    diff <(echo "$expected") <(echo "$released") | grep '^[<>]' | sed 's/^</ missing:/; s/^>/ extra:/')"
echo "ok: the release holds every file of the commit but ${left_out[*]}"
