#!/usr/bin/python3
"""Draws every skin bitmap listed in manifest.txt into <product folder>/UI1/ and, at each other
display scale of the manifest, into <product folder>/UI1_<percent>/.

    /usr/bin/python3 skin/generate_skin.py --out dist [--only SUBSTRING] [--scale PERCENT]

The output depends only on this folder's sources and the Debian fonts, so two runs give the same
bytes. Files are written as 24-bit uncompressed BMP, the form LoadImageW reads from a file."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from velmora_skin import look, manifest, registry  # noqa: E402
from velmora_skin import (dpi_indicator, key_page, light_page, macro_page, main_window,  # noqa: E402,F401
                          pointer_page, popups, system_page)


def check_coverage(entries):
    listed = {e.path for e in entries}
    painted = set(registry.PAINTERS)
    problems = [f"no painter for {p}" for p in sorted(listed - painted)]
    problems += [f"painter for a file the manifest does not list: {p}" for p in sorted(painted - listed)]
    return problems


def write_bmp(image, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tmp = target + ".tmp"
    image.convert("RGB").save(tmp, "BMP")
    os.replace(tmp, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the product folder; images go to OUT/UI1/...")
    parser.add_argument("--only", help="draw only the paths containing this text")
    parser.add_argument("--scale", action="append", choices=[str(p) for p in look.SCALES],
                        help="draw only at this display scale in percent (may be given again)")
    args = parser.parse_args()

    entries = manifest.load()
    problems = check_coverage(entries)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    percents = [int(p) for p in args.scale] if args.scale else manifest.scales()
    for percent in percents:
        look.set_scale(percent)
        count = 0
        for entry in entries:
            if args.only and args.only not in entry.path:
                continue
            try:
                image = registry.render(entry.path)
            except look.MissingFont as missing:
                print(f"skin: {missing}", file=sys.stderr)
                return 1
            if image.size != entry.size_at(percent):
                print(f"{entry.path_at(percent)}: drawn {image.size[0]}x{image.size[1]}, "
                      f"listed {entry.width}x{entry.height} at {percent}%", file=sys.stderr)
                return 1
            write_bmp(image, entry.file_in(args.out, percent))
            count += 1
        print(f"skin: {count} images in {os.path.join(args.out, manifest.scale_root(percent))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
