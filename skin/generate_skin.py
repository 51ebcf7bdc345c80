#!/usr/bin/python3
"""Draws every skin bitmap listed in manifest.txt into <product folder>/UI1/ and, at each other
display scale of the manifest, into <product folder>/UI1_<percent>/.

    /usr/bin/python3 skin/generate_skin.py --out dist [--only SUBSTRING] [--scale PERCENT] [--reference DIR]
    /usr/bin/python3 skin/generate_skin.py --list --out dist [--scale PERCENT] [--reference DIR]

The output depends only on this folder's sources and the Debian fonts, so two runs give the same
bytes. At 100% files are written as 24-bit uncompressed BMP, the form the skin has always had; at
the other scales as 8-bit RGB PNG of the same name, a tenth of the size on disk, which the program
decodes to the same pixels. --reference also writes each image drawn at another scale as a BMP
under DIR (DIR/UI1_150/...): the pictures the program's decoding is compared with. --list prints
the files a run would write, one a line, and draws nothing."""
import argparse
import os
import struct
import sys
import zlib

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


def png_bytes(image):
    """An 8-bit RGB PNG of `image`, its rows unfiltered: the skin's flat areas, edges and words
    compress a fifth smaller so than with the filters an encoder picks row by row, and the rows need
    no undoing when read."""
    width, height = image.size
    stride = 3 * width
    pixels = image.tobytes()
    rows = b"".join(b"\0" + pixels[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_image(image, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tmp = target + ".tmp"
    if target.endswith(".png"):
        with open(tmp, "wb") as f:
            f.write(png_bytes(image.convert("RGB")))
        # A BMP of the same name would win over the PNG in the program: one left by an older build
        # goes.
        stale = target[:-len(".png")] + ".bmp"
        if os.path.exists(stale):
            os.remove(stale)
    else:
        image.convert("RGB").save(tmp, "BMP")
    os.replace(tmp, target)


def targets(entry, percent, args):
    """The files the image of `entry` drawn at `percent` is written to."""
    found = [entry.file_in(args.out, percent)]
    if args.reference and percent != 100:
        found.append(entry.file_in(args.reference, percent, as_bmp=True))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="the product folder; images go to OUT/UI1/...")
    parser.add_argument("--only", help="draw only the paths containing this text")
    parser.add_argument("--scale", action="append", choices=[str(p) for p in look.SCALES],
                        help="draw only at this display scale in percent (may be given again)")
    parser.add_argument("--reference", help="also write the images of the other scales as BMP under this folder")
    parser.add_argument("--list", action="store_true", help="print the files a run would write and draw nothing")
    args = parser.parse_args()
    if not args.out:
        parser.error("--out is required")

    entries = manifest.load()
    percents = [int(p) for p in args.scale] if args.scale else manifest.scales()
    if args.list:
        for percent in percents:
            for entry in entries:
                for target in targets(entry, percent, args):
                    print(target)
        return 0
    problems = check_coverage(entries)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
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
            for target in targets(entry, percent, args):
                write_image(image, target)
            count += 1
        print(f"skin: {count} images in {os.path.join(args.out, manifest.scale_root(percent))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
