#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop entry and the metainfo speak every language the game speaks, and no other: each key
of the entry that is translated at all is translated into each language, and so is each kind of
text of the metainfo (the summary, the description's paragraphs, the keywords). A language
dropped from either would show menus and software centres English.
Usage: languages_test.py DESKTOP_ENTRY METAINFO LANGUAGE..."""

import configparser
import re
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
LOCALIZED_KEY = re.compile(r"(.+)\[(.+)\]")


def desktop_faults(path, languages):
    """Each key of the entry translated into some language, with the languages it lacks or adds."""
    entry = configparser.ConfigParser(delimiters=("=",), interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    locales = {}
    for key in entry["Desktop Entry"]:
        if match := LOCALIZED_KEY.fullmatch(key):
            locales.setdefault(match[1], []).append(match[2])
    return [fault(f"{path}: {key}", set(found), set(languages))
            for key, found in sorted(locales.items())] or [f"{path} translates no key"]


def metainfo_faults(path, languages):
    """Each text of the metainfo translated into some language, by its element and its parent's."""
    faults = []
    for parent in ElementTree.parse(path).iter():
        for tag in dict.fromkeys(child.tag for child in parent):
            found = {child.get(LANG) for child in parent if child.tag == tag} - {None}
            if found:
                faults.append(fault(f"{path}: <{tag}> in <{parent.tag}>", found, set(languages)))
    return faults or [f"{path} translates no text"]


def fault(what, found, expected):
    """The languages expected and not found, and those found and not expected; "" when none."""
    missing, extra = sorted(expected - found), sorted(found - expected)
    return f"{what} lacks {missing}, adds {extra}" if missing or extra else ""


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    faults = [f for f in desktop_faults(desktop, languages) + metainfo_faults(metainfo, languages) if f]
    for failure in faults:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not faults:
        print(f"ok: {desktop} and {metainfo} speak {', '.join(languages)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
