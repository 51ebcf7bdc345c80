#!/usr/bin/python3
"""Fails when a source file includes a folder on its own floor or above it.

The program is built in floors: the entry points on top, the program shell under them, the main
window under the shell, the features and the pages under the main window (they meet only through
it and through its plug), and the shared layers below (the plug, the skinned controls, the mouse
and the stores, the vocabulary at the bottom). A file may include its own folder and any folder on
a lower floor, nothing else, so no include climbs back up and no two features lean on each other.
A folder missing from the table fails too: a new room takes its floor here.
"""
import pathlib
import re
import sys

FLOORS = {
    "model": 0,
    "device": 1,
    "store": 1,
    "sim": 2,
    "ui": 2,
    "page_host": 3,
    "pages/light": 4,
    "pages/macro": 4,
    "pages/pointer": 4,
    "pages/system": 4,
    "pages/keys": 5,  # the key page offers the macros of the macro page
    "app/app_profiles": 4,
    "app/command_line": 4,
    "app/dpi_indicator": 4,
    "app/profiles": 4,
    "app/start_with_windows": 4,
    "app/tray": 4,
    "app/main_window": 6,
    "app/shell": 7,
    "app/entry": 8,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The table's folder a path under src/ lies in (the longest that matches), or None."""
    parts = pathlib.PurePosixPath(path).parts[:-1]
    for length in (2, 1):
        name = "/".join(parts[:length])
        if len(parts) >= length and name in FLOORS:
            return name
    return None


def violations(src):
    found = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        here = folder_of(file.relative_to(src).as_posix())
        if here is None:
            found.append(f"{file.relative_to(src)}: its folder has no floor")
            continue
        for target in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
            if "/" not in target:
                continue  # the system's and generated headers
            there = folder_of(target)
            if there is None:
                if (src / target).exists():
                    found.append(f"{file.relative_to(src)}: includes {target}, whose folder has no floor")
                continue
            if there != here and FLOORS[there] >= FLOORS[here]:
                found.append(f"{file.relative_to(src)} ({here}, floor {FLOORS[here]}) includes {target} "
                             f"({there}, floor {FLOORS[there]})")
    return found


def main(argv):
    src = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src"
    found = violations(src)
    for line in found:
        print(line)
    if found:
        return 1
    print(f"includes of {src}: every one runs down a floor or stays in its folder")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
