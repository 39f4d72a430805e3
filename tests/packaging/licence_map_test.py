#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""debian/copyright agrees with the licence map reuse reads: every file of the source has the
same licence in both, and every Files pattern of either names a file. The map is a file's own
SPDX header, else .reuse/dep5 (Debian 12's reuse 1.1 reads no REUSE.toml). Both files are in
Debian's copyright format: paragraphs of mail-like fields, the last matching Files one winning.
Usage: licence_map_test.py SOURCE_DIR"""

import email.parser
import fnmatch
import os
import re
import sys
from pathlib import Path

# The pattern names the header's tag, which reuse would read as a header of this file's own.
# REUSE-IgnoreStart
HEADER = re.compile(r"SPDX-License-Identifier:\s*([\w.+-]+)")
# REUSE-IgnoreEnd
NOT_LICENSED = {".git", ".reuse", "LICENSES"}  # what reuse itself leaves out


def files_paragraphs(path):
    """(patterns, licence) of each Files paragraph, in the file's order."""
    parser = email.parser.HeaderParser()
    paragraphs = [parser.parsestr(text) for text in path.read_text().split("\n\n")]
    return [(p["Files"].split(), p["License"].split("\n")[0].strip()) for p in paragraphs if p["Files"]]


def source_files(source):
    """Every file of the source, as a path relative to it; build folders left out."""
    for folder, subfolders, names in os.walk(source):
        if "CMakeCache.txt" in names:
            subfolders[:] = []
            continue
        subfolders[:] = [name for name in subfolders if name not in NOT_LICENSED]
        yield from (os.path.relpath(os.path.join(folder, name), source) for name in names)


def licence_in(paragraphs, file):
    matching = [licence for patterns, licence in paragraphs
                if any(fnmatch.fnmatchcase(file, pattern) for pattern in patterns)]
    return matching[-1] if matching else None


def header_licence(path):
    with open(path, "rb") as file:
        match = HEADER.search(file.read(2048).decode("utf-8", "replace"))
    return match.group(1) if match else None


def disagreements(source):
    reuse_map = files_paragraphs(source / ".reuse/dep5")
    debian = files_paragraphs(source / "debian/copyright")
    files = sorted(source_files(source))
    for file in files:
        mapped = header_licence(source / file) or licence_in(reuse_map, file)
        stated = licence_in(debian, file)
        if mapped and mapped != stated:
            yield f"{file}: the licence map says {mapped}, debian/copyright says {stated}"
    for name, paragraphs in ((".reuse/dep5", reuse_map), ("debian/copyright", debian)):
        for patterns, _ in paragraphs:
            for pattern in patterns:
                if not fnmatch.filter(files, pattern):
                    yield f"{name}: Files {pattern} names no file"


def main():
    found = list(disagreements(Path(sys.argv[1])))
    print("\n".join(found) or "debian/copyright agrees with the licence map")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
