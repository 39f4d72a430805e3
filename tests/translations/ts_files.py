#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game's .ts files, measured against what lupdate finds in the sources.

  ts_files.py check LUPDATE SOURCES TS...   fails (exit 1), naming each fault, when a .ts lacks a
      text of the sources, keeps one they no longer have, leaves one unfinished, has another
      number of plural forms than its language, or drops or adds a placeholder (%1, %2, %n) or
      the access-key mark & of its source.
  ts_files.py pseudo LUPDATE SOURCES OUT    writes a pseudo-translation of every text: "[text~~]",
      a third longer, its placeholders kept.
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|[1-9][0-9]?)")
ACCESS_KEY = re.compile(r"&(?!&)\S")


def template(lupdate, sources, language):
    """The sources' texts as lupdate writes them for `language`, with empty translations."""
    with tempfile.TemporaryDirectory() as folder:
        ts = Path(folder) / f"template_{language}.ts"
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        "-target-language", language, sources, "-ts", str(ts)], check=True)
        return ET.parse(ts)


def messages(tree):
    """{(context, source, disambiguation): message element}"""
    found = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"), message.findtext("comment") or "")] = message
    return found


def forms(message):
    translation = message.find("translation")
    numerus = translation.findall("numerusform")
    return [f.text or "" for f in numerus] if numerus else [translation.text or ""]


def faults_of(ts, lupdate, sources):
    tree = ET.parse(ts)
    language = tree.getroot().get("language")
    expected_language = ts.stem.split("_", 1)[1]
    if language != expected_language:
        yield f"language {language!r}, but the file is named for {expected_language!r}"
    wanted = messages(template(lupdate, sources, expected_language))
    present = messages(tree)
    for key in wanted.keys() - present.keys():
        yield f"missing: {key[0]} {key[1]!r}"
    for key, message in present.items():
        state = message.find("translation").get("type")
        if key not in wanted or state in ("obsolete", "vanished"):
            yield f"obsolete: {key[0]} {key[1]!r}"
            continue
        if state == "unfinished" or not all(forms(message)):
            yield f"unfinished: {key[0]} {key[1]!r}"
        plural_forms = len(forms(wanted[key]))
        if len(forms(message)) != plural_forms:
            yield f"{len(forms(message))} plural forms where {language} has {plural_forms}: {key[1]!r}"
        source = key[1]
        for form in forms(message):
            if sorted(set(PLACEHOLDER.findall(form))) != sorted(set(PLACEHOLDER.findall(source))):
                yield f"placeholders differ: {source!r} -> {form!r}"
            if bool(ACCESS_KEY.search(form)) != bool(ACCESS_KEY.search(source)):
                yield f"access key differs: {source!r} -> {form!r}"


def check(lupdate, sources, ts_files):
    failed = False
    for ts in map(Path, ts_files):
        for fault in faults_of(ts, lupdate, sources):
            print(f"{ts.name}: {fault}")
            failed = True
    return 1 if failed else 0


def pseudo(lupdate, sources, out):
    tree = template(lupdate, sources, "en")
    for message in tree.getroot().iter("message"):
        source = message.findtext("source")
        text = "[" + source + "~" * -(-len(source) // 3) + "]"
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        numerus = translation.findall("numerusform")
        for form in numerus or [translation]:
            form.text = text
    tree.write(out, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    command, lupdate, sources, *rest = sys.argv[1:]
    if command == "check":
        sys.exit(check(lupdate, sources, rest))
    sys.exit(pseudo(lupdate, sources, rest[0]))
