#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The .ts check finds each fault it is for: one case a row, each a copy of a real .ts with one
fault planted, and the fault the check must name. The unchanged copy must pass.
Usage: ts_files_test.py LUPDATE SOURCES GERMAN_TS POLISH_TS"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

lupdate, sources, german, polish = sys.argv[1:]
CHECK = Path(__file__).with_name("ts_files.py")

# (what the case shows, the file, the text replaced and its replacement, what the check must say)
CASES = [
    ("an unchanged file passes", german, None, None, None),
    ("an unfinished text", german, "<translation>Zelle %1</translation>",
     '<translation type="unfinished">Zelle %1</translation>', "unfinished: Form1 'Cell %1'"),
    ("an empty translation", german, "<translation>Gut gemacht</translation>", "<translation></translation>",
     "unfinished: Form2 'Well done'"),
    ("a placeholder dropped", german, "<translation>Zeile %1: %2</translation>", "<translation>Zeile: %2</translation>",
     "placeholders differ: 'Row %1: %2'"),
    ("%n dropped from a plural form", german, "%n-mal Block %1 gedreht: %2</numerusform>",
     "Mehrmals Block %1 gedreht: %2</numerusform>", "placeholders differ: 'Block %1 turned %n times: %2'"),
    ("an access key dropped", german, "<translation>&amp;Spiel starten</translation>",
     "<translation>Spiel starten</translation>", "access key differs: '&Start Game'"),
    ("a text the sources no longer have", german, "<source>Well done</source>", "<source>Well done!</source>",
     "obsolete: Form2 'Well done!'"),
    ("a text of the sources missing", german, "<source>Well done</source>", "<source>Well done!</source>",
     "missing: Form2 'Well done'"),
    ("a text marked obsolete", german, "<translation>Gut gemacht</translation>",
     '<translation type="vanished">Gut gemacht</translation>', "obsolete: Form2 'Well done'"),
    ("a Polish plural with two forms of three", polish, "<numerusform>Blok %1 obrócony %n raz: %2</numerusform>",
     "", "2 plural forms where pl has 3"),
    ("a file whose language is not its name's", german, 'language="de"', 'language="fr"',
     "language 'fr', but the file is named for 'de'"),
]


def main():
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for what, original, old, new, expected in CASES:
            planted = Path(folder) / Path(original).name
            shutil.copy(original, planted)
            if old is not None:
                text = planted.read_text(encoding="utf-8")
                if old not in text:
                    sys.exit(f"{what}: {old!r} is not in {original}")
                planted.write_text(text.replace(old, new, 1), encoding="utf-8")
            result = subprocess.run([sys.executable, str(CHECK), "check", lupdate, sources, str(planted)],
                                    capture_output=True, text=True)
            found = result.stdout
            ok = (result.returncode == 0 and not found) if expected is None else \
                (result.returncode == 1 and expected in found)
            print(f"{'ok' if ok else 'FAIL'}: {what}" + ("" if ok else f": the check said {found!r}"))
            failed |= not ok
    return 1 if failed else 0


sys.exit(main())
