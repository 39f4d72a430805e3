#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Debian package depends on the faces the layout is sized for. The layout names each kind of
face as a list, taking the first one installed (ui/layout_fonts.cpp); the first of each list that
a Debian package installed here is the face the packaged game draws in, and that package must be
in the Depends of the package tilvar (debian/control), or an installed game falls back to
another face and its captions run out of their rooms. A face installed here by no package
(fonts a user copied in) is passed over: no package can depend on it.
Each language the game speaks also needs its letters in a face that tilvar depends on or
recommends, or a desktop without such a face shows boxes where its letters should be.
Usage: faces_depended_test.py SOURCE_DIR LANGUAGE..."""

import email
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from report import report  # noqa: E402, the tests' own module

FACE_LIST = re.compile(r"FirstInstalled\(\{(.*?)\}")
FACE = re.compile(r'QStringLiteral\("([^"]+)"\)')


def layout_faces(source):
    """Each list of faces the layout asks for, in the order it asks."""
    code = (source / "ui/layout_fonts.cpp").read_text()
    return [FACE.findall(names) for names in FACE_LIST.findall(code)]


def face_file(face):
    """A file of the face as installed here, None when it is not: fontconfig's own list, which,
    unlike its match, never answers with a substitute."""
    files = subprocess.run(["fc-list", "--format", "%{file}\n", f":family={face}"],
                           capture_output=True, text=True, check=True).stdout.split()
    return min(files, default=None)


def owner(path):
    """The package that installed the file (dpkg -S answers "package: path"), None for no package."""
    answer = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
    return answer.stdout.split(":")[0] if answer.returncode == 0 else None


def packaged_face(names):
    """The first of the faces that a package installed here, with that package; None for none."""
    for face in names:
        package = (file := face_file(face)) and owner(file)
        if package:
            return face, package
    return None


def related(source, field):
    """The packages the package tilvar names in `field` (Depends, Recommends), substitution
    variables aside."""
    paragraphs = (source / "debian/control").read_text().split("\n\n")
    package = next(p for p in map(email.message_from_string, paragraphs) if p["Package"] == "tilvar")
    names = (re.split(r"[\s(]", relation.strip())[0] for relation in (package[field] or "").split(","))
    return {name for name in names if name and not name.startswith("${")}


def packages_with_letters(language):
    """The packages installed here whose faces have the letters of `language` (say zh_CN)."""
    pattern = ":lang=" + language.lower().replace("_", "-")
    files = subprocess.run(["fc-list", "--format", "%{file}\n", pattern],
                           capture_output=True, text=True, check=True).stdout.split()
    # One question for all the files: dpkg answers "package: path" for each file a package owns.
    owned = subprocess.run(["dpkg", "-S", *files], capture_output=True, text=True).stdout.splitlines() if files else []
    return {line.split(":")[0] for line in owned}


def letters_failures(languages, brought):
    """Each language whose letters no face of the packages `brought` has."""
    failures = []
    for language in languages:
        having = packages_with_letters(language)
        if having & brought:
            print(f"ok: the letters of {language} come with {', '.join(sorted(having & brought))}")
        else:
            failures.append(f"no face that tilvar depends on or recommends has the letters of {language}; "
                            f"here they come from {', '.join(sorted(having)) or 'no package'}")
    return failures


def main():
    source, languages = Path(sys.argv[1]), sys.argv[2:]
    faces, depended = layout_faces(source), related(source, "Depends")
    failures = letters_failures(languages, depended | related(source, "Recommends"))
    if len(faces) < 2:
        failures.append(f"ui/layout_fonts.cpp names {len(faces)} lists of faces, not the sans and the serif")
    for names in faces:
        found = packaged_face(names)
        if found is None:
            failures.append(f"no package installed here has any of {names}")
        elif found[1] not in depended:
            failures.append(f"{found[0]} comes from {found[1]}, which tilvar does not depend on "
                            f"(it depends on {', '.join(sorted(depended)) or 'nothing but what debhelper fills in'})")
        else:
            print(f"ok: {found[0]}, the first of {names} a package installed here, comes from {found[1]}, a dependency")
    return report(failures)


if __name__ == "__main__":
    sys.exit(main())
