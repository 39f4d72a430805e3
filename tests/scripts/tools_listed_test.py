#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every program the tests call, every Python module they import and every face they ask
fontconfig for comes from a package that scripts/lib/packages.sh names, or that one it names
depends on, or that every Debian has: on this machine, which has them all, a list that lost one
fails here as it would on a new machine. They are read from the tests themselves: the words in a
command's place in their shell scripts (read with shlex), the commands their Python scripts run
and the modules they import, the absolute paths of programs either names, the installed font
families they or the game's code name, and the face that gives each of the game's languages its
letters. And no test passes over a missing tool: none has a way to skip, and CMake looks for no
program that it may not find.
Usage: tools_listed_test.py REPO"""

import ast
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from report import report  # noqa: E402, the tests' own module

repo = Path(sys.argv[1])
tests = repo / "tests"
this = Path(__file__).resolve()
PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
PROGRAM_PATH = re.compile(r"(?<![\w.$}/-])/(?:usr/)?(?:s?bin|libexec)/[\w.+-]+")
WORD = re.compile(r"[A-Za-z][\w.+-]*")
# How a test may pass over what it lacks, in shell, CTest, GoogleTest, Qt Test and Python.
SKIPS = re.compile(r"exit 77|SKIP_RETURN_CODE|GTEST_SKIP|QSKIP|unittest\.skip|pytest\.skip|\bskipping\b",
                   re.IGNORECASE)

# After these a shell word is a command; after the wrappers, the command they run.
COMMAND_AFTER = {"(", "<(", ">(", "{", "!", "then", "do", "else", "elif", "if", "while", "until", "exec",
                 "command", "time"}
# The words each wrapper takes before the command it runs, options and times aside; spawn is the
# Wayland tests' own, whose first word names the process.
WRAPPERS = {"env": 0, "setsid": 0, "nohup": 0, "sudo": 0, "dbus-run-session": 0, "xvfb-run": 0, "timeout": 0,
            "spawn": 1}
OPERATORS = "();<>|&\n"
# Where a face's family may be named: the tests' code, CMake files and fontconfig files.
TEXT_FILES = (".cpp", ".h", ".py", ".sh", ".txt", ".conf")
QUOTED = re.compile(r"(?<=[\"'>])[^\"'<>\n]+(?=[\"'<])")
LANGUAGES = re.compile(r"set\(TILVAR_LANGUAGES ([^)]*)\)")
HERE_DOCUMENT = re.compile(r"(?<!<)<<-?\s*['\"]?(\w+)")


def run(*command, env=None):
    return subprocess.run(command, capture_output=True, text=True, check=True, env=env).stdout


def shell_code(text):
    """Shell text without its comments and the bodies of its here-documents (text for another
    program), continued lines joined. Done by line, as shlex would take a # inside a word
    (${#list[@]}) for a comment."""
    lines, end = [], None
    for line in re.sub(r"\\\n", " ", text).splitlines():
        if end is not None:
            end = None if line.strip() == end else end
        elif not line.lstrip().startswith("#"):
            lines.append(re.sub(r"\s#\s.*$", "", line))
            end = next(iter(HERE_DOCUMENT.findall(line)), None)
    return "\n".join(lines)


def shell_tokens(code):
    """The words and operators of shell code as shlex reads them, a newline an operator, without
    arithmetic; after a word that holds command substitutions (quoted, so shlex keeps them in
    the word), the tokens of each between separators."""
    lexer = shlex.shlex(code, posix=True, punctuation_chars=OPERATORS)
    lexer.whitespace, lexer.whitespace_split, lexer.commenters = " \t\r", True, ""
    tokens = []
    for token in without_arithmetic(lexer):
        tokens.append(token)
        for substitution in substitutions(token):
            tokens += [";"] + shell_tokens(substitution) + [";"]
    return tokens


def without_arithmetic(tokens):
    """The tokens without each (( )) and $(( )): arithmetic, whose words name no program. shlex
    gives brackets only in operator tokens, so counting them there finds the end; what follows
    the closing brackets in the same token (a ; or &&) stays."""
    depth = 0
    for token in tokens:
        if depth == 0 and not token.startswith("(("):
            yield token
            continue
        if set(token) <= set(OPERATORS):
            for i, character in enumerate(token):
                depth += (character == "(") - (character == ")")
                if depth == 0:
                    rest = token[i + 1:]
                    break
            if depth == 0 and rest:
                yield rest


def substitutions(word):
    """The commands of each $( ) in a word, arithmetic's $(( )) aside."""
    found, start = [], word.find("$(")
    while start >= 0:
        depth, end = 1, start + 2
        while end < len(word) and depth:
            depth += (word[end] == "(") - (word[end] == ")")
            end += 1
        if not word.startswith("$((", start):
            found.append(word[start + 2:end - 1])
        start = word.find("$(", end)
    return found


def shell_commands(code):
    """The words of shell code in a command's place."""
    tokens = shell_tokens(code) + ["\n"]
    commands, expect, names_to_pass = [], True, 0
    for before, token, after in zip(["\n"] + tokens, tokens, tokens[1:]):
        if token in COMMAND_AFTER or (set(token) <= set(OPERATORS) and set(token) & set(";|&\n(")):
            expect = True
        elif not expect or "=" in token or token.startswith("-") or re.fullmatch(r"[\d.]+|[A-Z_]+", token):
            pass  # an argument; an assignment before the command; a wrapper's option, time or variable
        elif names_to_pass:
            names_to_pass -= 1
        elif not (after.startswith(")") and "\n" in before):  # a pattern of a case
            commands.append(token)
            expect, names_to_pass = token in WRAPPERS, WRAPPERS.get(token, 0)
    return commands


def shell_programs(path):
    return set(shell_commands(shell_code(path.read_text())))


def python_programs(path):
    """The programs a Python script runs: the first word of each command given as a list."""
    programs = set()
    for node in ast.walk(ast.parse(path.read_text())):
        if isinstance(node, ast.Call) and node.args and isinstance(node.args[0], (ast.List, ast.Tuple)):
            first = node.args[0].elts[:1]
            if first and isinstance(first[0], ast.Constant) and isinstance(first[0].value, str):
                programs.add(first[0].value)
    return programs


def python_modules(path):
    """The modules a Python script imports, by their top-level names."""
    modules = set()
    for node in ast.walk(ast.parse(path.read_text())):
        if isinstance(node, ast.Import):
            modules.update(alias.name.split(".")[0] for alias in node.names)
        elif isinstance(node, ast.ImportFrom) and node.level == 0:
            modules.add(node.module.split(".")[0])
    return modules


def module_files(modules):
    """The file of each module the system's Python finds (the tests' own are not found)."""
    files = run("python3", "-c", "import importlib.util, sys\nfor name in sys.argv[1:]:\n"
                "    found = importlib.util.find_spec(name)\n"
                "    print(found.origin if found and found.origin and found.origin.startswith('/') else '')",
                *modules, env={"PATH": PATH}).splitlines()
    return {f"the Python module {m}": f for m, f in zip(modules, files) if f}


def programs_of_tests():
    """Each word that may name a program or a module, with the first test file that uses it."""
    found = {}
    for path in sorted(tests.rglob("*")):
        if path.suffix not in (".sh", ".py") or path.resolve() == this:
            continue
        if path.suffix == ".sh":
            words = shell_programs(path)
        else:
            words = python_programs(path) | {f"the Python module {m}" for m in python_modules(path)}
        words |= set(PROGRAM_PATH.findall(path.read_text()))
        for word in words:
            found.setdefault(word, path.relative_to(repo))
    return found


def named_faces():
    """Each installed font family that the tests or the game's code name (between quotes, or as a
    fontconfig <string>), with the first file naming it and the family's file."""
    faces = {}
    families = {name for line in run("fc-list", "--format", "%{family}\n").splitlines() for name in line.split(",")}
    for path in sorted(p for folder in (tests, repo / "ui", repo / "core") for p in folder.rglob("*")):
        if path.is_file() and path.suffix in TEXT_FILES and path.resolve() != this:
            for family in sorted(families & set(QUOTED.findall(path.read_text()))):
                faces.setdefault(f"the face {family}",
                                 (path.relative_to(repo), run("fc-match", "--format", "%{file}", family)))
    return faces


def language_faces():
    """For each language the game speaks, as the tests run it, the file of the face fontconfig
    prefers among those that have its letters (None when none here has them)."""
    cmake = repo / "CMakeLists.txt"
    faces = {}
    for language in LANGUAGES.search(cmake.read_text())[1].split():
        pattern = ":lang=" + language.lower().replace("_", "-")
        having = set(run("fc-list", "--format", "%{file}\n", pattern).splitlines())
        preferred = run("fc-match", "--sort", "--format", "%{file}\n", pattern).splitlines()
        best = next((file for file in preferred if file in having), None)
        faces[f"the letters of {language}"] = (cmake.relative_to(repo), best)
    return faces


def installed_programs(words):
    """The words that name a program on PATH rather than a shell builtin, keyword or function of
    the tests, with the program's path; and the absolute paths of installed programs."""
    names = [w for w in words if WORD.fullmatch(w)]
    paths = run("bash", "-c", 'for w; do [ "$(type -t -- "$w")" = file ] && command -v -- "$w" || echo; done',
                "-", *names, env={"PATH": PATH}).splitlines()
    programs = {w: p for w, p in zip(names, paths) if p and not p.startswith(str(repo))}
    programs.update({w: w for w in words if w.startswith("/") and os.access(w, os.X_OK)})
    prefix = "the Python module "
    programs.update(module_files([w[len(prefix):] for w in words if w.startswith(prefix)]))
    return programs


def owners(paths):
    """The package that installed each file, followed through links and /usr's merge."""
    candidates = {path: list(dict.fromkeys(variant for place in (path, os.path.realpath(path))
                                           for variant in (place, re.sub(r"^/usr", "", place))))
                  for path in paths}
    answer = subprocess.run(["dpkg", "-S", *{c for cs in candidates.values() for c in cs}],
                            capture_output=True, text=True).stdout
    owner_of = {}
    for line in answer.splitlines():
        if not line.startswith("diversion "):
            packages, _, file = line.partition(": ")
            owner_of[file] = packages.split(",")[0].split(":")[0].strip()
    return {path: next((owner_of[c] for c in cs if c in owner_of), None) for path, cs in candidates.items()}


def listed_packages():
    """The packages of every list that scripts/lib/packages.sh defines."""
    return run("bash", "-c", 'source "$1"; for name in $(compgen -A arrayvar); do '
               '[[ $name != *_packages ]] || { declare -n list=$name; echo "${list[@]}"; unset -n list; }; done',
               "-", str(repo / "scripts/lib/packages.sh")).split()


def reached_from(packages):
    """The packages, with all that they depend on as installed here, and every Debian's own."""
    tree = run("apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
               "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *packages)
    reached = {line.strip("<>").split(":")[0] for line in tree.splitlines() if line and not line[0].isspace()}
    for line in run("dpkg-query", "-W", "-f=${Package} ${Essential} ${Priority}\n").splitlines():
        package, essential, priority = (line.split() + ["", ""])[:3]
        if essential == "yes" or priority == "required":
            reached.add(package)
    return reached


def skip_paths():
    """Each line of the tests that could let one pass over a missing tool."""
    for path in sorted(tests.rglob("*")):
        if path.is_file() and path.resolve() != this and path.suffix in (".sh", ".py", ".cpp", ".txt"):
            for number, line in enumerate(path.read_text().splitlines(), 1):
                where = f"{path.relative_to(repo)}:{number}"
                if SKIPS.search(line):
                    yield f"{where} passes over what it lacks: {line.strip()}"
                if "find_program(" in line and "REQUIRED" not in line:
                    yield f"{where} may not find a program and go on: {line.strip()}"


def main():
    failures = list(skip_paths())
    found = programs_of_tests()
    programs = installed_programs(found)
    for word, (where, file) in (named_faces() | language_faces()).items():
        found[word] = where
        if file:
            programs[word] = file
        else:
            failures.append(f"{word} ({where}): no face installed here has them")
    reached = reached_from(listed_packages())
    owner_of = owners(set(programs.values()))
    for word, path in sorted(programs.items()):
        package = owner_of[path]
        if package is None:
            failures.append(f"{word} ({found[word]}) is at {path}, which no Debian package installed")
        elif package not in reached:
            failures.append(f"{word} ({found[word]}) comes from {package}, which no list of "
                            "scripts/lib/packages.sh names or brings in")
        else:
            print(f"ok: {word} ({found[word]}) from {package}")
    return report(failures)


if __name__ == "__main__":
    sys.exit(main())
