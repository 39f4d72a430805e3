#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The tools check (tools_listed_test.py) finds what it is for: each row is a small repository of
one test file, the languages of its CMakeLists.txt and one list of packages, and what the check
must say of it (nothing, for a row that must pass). A program is found wherever a test stands,
however deep, and in each place shell puts a command; arithmetic, comments and here-documents
name none.
Usage: tools_listed_finds_faults_test.py"""

import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).with_name("tools_listed_test.py")
BASE = "python3 fonts-dejavu-core"  # the check's own interpreter, and the faces of German
UNLISTED_TOOL = "xdotool (tests/e2e/lib/drive.sh) comes from xdotool, which no list"

# (what the row shows, the test file, its text, the packages listed, the languages, what the check must say)
CASES = [
    ("a listed tool in a subfolder passes", "tests/e2e/lib/drive.sh", "xdotool key alt+s\n",
     BASE + " xdotool", "de", None),
    ("an unlisted tool at the top", "tests/drive.sh", "xdotool key alt+s\n", BASE, "de",
     "xdotool (tests/drive.sh) comes from xdotool, which no list"),
    ("an unlisted tool in a subfolder", "tests/e2e/lib/drive.sh", "xdotool key alt+s\n", BASE, "de", UNLISTED_TOOL),
    ("an unlisted tool in a quoted command substitution", "tests/e2e/lib/drive.sh",
     'window="$(echo "$(xdotool getactivewindow)")"\n', BASE, "de", UNLISTED_TOOL),
    ("an unlisted tool in a pipeline in a process substitution", "tests/e2e/lib/drive.sh",
     "diff <(sort a) <(echo b | xdotool search x)\n", BASE, "de", UNLISTED_TOOL),
    ("an unlisted tool behind timeout and env", "tests/e2e/lib/drive.sh",
     "timeout 5 env A=1 xdotool key a && echo ok\n", BASE, "de", UNLISTED_TOOL),
    ("words of arithmetic name no program", "tests/e2e/lib/drive.sh",
     "(( xdotool > 1 )) && echo $(( xdotool + 1 ))\n", BASE, "de", None),
    ("words of comments and here-documents name no program", "tests/e2e/lib/drive.sh",
     "# xdotool key a\ncat <<EOF\nxdotool key a\nEOF\n", BASE, "de", None),
    ("a face a test names, from an unlisted package", "tests/ui/fonts/serif.conf",
     "<string>Liberation Serif</string>\n", BASE, "de",
     "the face Liberation Serif (tests/ui/fonts/serif.conf) comes from fonts-liberation, which no list"),
    ("a language whose letters come from an unlisted face", "tests/drive.sh", "echo\n", BASE, "de zh_CN",
     "the letters of zh_CN (CMakeLists.txt) comes from fonts-wqy-microhei, which no list"),
]


def fixture(folder, test, text, packages, languages):
    """A repository of the one test, its languages and its list of packages."""
    files = {test: text, "CMakeLists.txt": f"set(TILVAR_LANGUAGES {languages})\n",
             "scripts/lib/packages.sh": f"test_packages=({packages})\n"}
    for name, content in files.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(content)


def main():
    failed = False
    for what, test, text, packages, languages, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            fixture(Path(folder), test, text, packages, languages)
            result = subprocess.run([sys.executable, str(CHECK), folder], capture_output=True, text=True)
        said = result.stderr
        ok = (result.returncode == 0) if expected is None else (result.returncode == 1 and expected in said)
        print(f"ok: {what}" if ok else f"FAIL: {what}: the check exited {result.returncode}, saying {said!r}")
        failed |= not ok
    return 1 if failed else 0


sys.exit(main())
