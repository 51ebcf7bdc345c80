#!/usr/bin/python3
"""Checks the generated skin in a product folder against skin/manifest.txt.

    /usr/bin/python3 skin/test_skin.py --dist dist

At every display scale of the manifest, every listed file must exist at its listed size at that
scale (for most files the size of the control or window it is drawn on): at 100% as a 24-bit
uncompressed BMP, at the other scales as an 8-bit RGB PNG of the same name. Nothing unlisted may
sit under a scale's folder, and the images the program reads pixels or geometry from must hold what
it relies on."""
import argparse
import colorsys
import filecmp
import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from velmora_skin import manifest  # noqa: E402

DIST = None


def read_bmp_header(path):
    """(width, height, bits, compression) of a BMP file, or an AssertionError naming the fault."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:2] == b"BM", f"{path}: not a BMP file"
    file_size, pixel_offset = struct.unpack_from("<I4xI", data, 2)
    assert file_size == len(data), f"{path}: header says {file_size} bytes, file has {len(data)}"
    header_size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    assert header_size >= 40, f"{path}: info header of {header_size} bytes"
    assert planes == 1, f"{path}: {planes} planes"
    stride = (width * bits + 31) // 32 * 4
    assert pixel_offset + stride * abs(height) <= len(data), f"{path}: pixel rows run past the end"
    return width, height, bits, compression


def read_png_header(path):
    """(width, height, bit depth, colour type, interlace) of a PNG file, or an AssertionError."""
    with open(path, "rb") as f:
        data = f.read(33)
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG file"
    length, kind = struct.unpack_from(">I4s", data, 8)
    assert (length, kind) == (13, b"IHDR"), f"{path}: no header chunk first"
    width, height, depth, colour, _, _, interlace = struct.unpack_from(">IIBBBBB", data, 16)
    return width, height, depth, colour, interlace


def pixels(path):
    """A function giving the RGB colour at (x, y) from the top of a skin file: read from the rows of
    a bottom-up 24-bit BMP, or as Pillow decodes a PNG."""
    if path.endswith(".png"):
        from PIL import Image
        image = Image.open(path).convert("RGB")
        return lambda x, y: image.getpixel((x, y))
    with open(path, "rb") as f:
        data = f.read()
    pixel_offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) // 4 * 4

    def at(x, y):
        row = pixel_offset + (height - 1 - y) * stride + 3 * x
        b, g, r = data[row:row + 3]
        return r, g, b
    return at


def pixel(path, x, y):
    return pixels(path)(x, y)


class SkinFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entries = manifest.load()
        cls.by_path = {e.path: e for e in cls.entries}
        cls.scales = manifest.scales()

    def file(self, rel, percent=100):
        return self.by_path[rel].file_in(DIST, percent)

    def test_scales_are_the_ones_the_program_picks_from(self):
        self.assertEqual(self.scales, [100, 125, 150, 200])

    def test_every_listed_file_is_a_bmp_or_png_of_its_size_at_every_scale(self):
        for percent in self.scales:
            for e in self.entries:
                with self.subTest(path=e.path_at(percent)):
                    path = e.file_in(DIST, percent)
                    self.assertTrue(os.path.isfile(path), f"{path} is missing")
                    if percent == 100:
                        width, height, bits, compression = read_bmp_header(path)
                        self.assertEqual((bits, compression), (24, 0), "not 24-bit uncompressed")
                    else:
                        width, height, depth, colour, interlace = read_png_header(path)
                        self.assertEqual((depth, colour, interlace), (8, 2, 0), "not 8-bit RGB, not interlaced")
                    self.assertEqual((width, abs(height)), e.size_at(percent),
                                     f"drawn on {e.drawn_on}" if e.fixed else "size changed from the manifest's")

    def test_sizes_scale_half_up_as_the_program_scales_controls(self):
        e = self.by_path[r"UI1\index\backgroud.bmp"]
        self.assertEqual([e.size_at(p) for p in self.scales], [(1200, 728), (1500, 910), (1800, 1092), (2400, 1456)])
        self.assertEqual(self.by_path[r"UI1\index\profilebt.bmp"].size_at(125), (144, 33))  # 143.75, 32.5
        self.assertEqual(e.path_at(150), r"UI1_150\index\backgroud.png")
        self.assertEqual(e.path_at(150, as_bmp=True), r"UI1_150\index\backgroud.bmp")

    def test_nothing_unlisted_under_any_scale(self):
        for percent in self.scales:
            listed = {os.path.normpath(e.file_in(DIST, percent)) for e in self.entries}
            found = set()
            for root, _, files in os.walk(os.path.join(DIST, manifest.scale_root(percent))):
                found.update(os.path.normpath(os.path.join(root, f)) for f in files)
            self.assertEqual(sorted(found - listed), [], f"at {percent}%")

    def test_language_folders_hold_the_same_files(self):
        zh = sorted(e.path[7:] for e in self.entries if e.path.startswith("UI1\\zh\\"))
        en = sorted(e.path[7:] for e in self.entries if e.path.startswith("UI1\\en\\"))
        self.assertEqual(zh, en)

    def test_main_backgrounds_share_one_size(self):
        # The main window stretches every background from the size of backgroud.bmp.
        sizes = {read_bmp_header(self.file(p))[:2] for p in (
            r"UI1\index\backgroud.bmp", r"UI1\index\backgroud1.bmp", r"UI1\zh\backgroud2.bmp",
            r"UI1\en\backgroud2.bmp")}
        self.assertEqual(sizes, {(1200, 728)})

    def test_pointer_slider_stops_where_the_page_expects(self):
        # The pointer page ignores a move clamped to x 305 while the value is low: that x must be
        # the slider's right stop, W - T/2 - 1.
        track_w, track_h = read_bmp_header(self.file(r"UI1\point\SysMS_Thur00.bmp"))[:2]
        fill_w, fill_h = read_bmp_header(self.file(r"UI1\point\SysMS_Thur01.bmp"))[:2]
        thumb_w, thumb_h = read_bmp_header(self.file(r"UI1\point\sliderbt.bmp"))[:2]
        self.assertEqual((fill_w, fill_h), (track_w, track_h))
        self.assertEqual(track_w - thumb_w // 2 - 1, 305)
        self.assertLessEqual(thumb_h, 36)

    def test_light_page_row_360_holds_the_spectrum(self):
        # The colour pick reads page pixel (x + 10, 360) for slider x 0..428 (its x limit).
        at = pixels(self.file(r"UI1\color\colordlgbg.bmp"))
        row = [at(x, 360) for x in range(10, 439)]
        for x, colour in zip(range(10, 439), row):
            self.assertEqual(max(colour), 255, f"x {x}: {colour} is not a full-strength colour")
        hues = [colorsys.rgb_to_hsv(*(c / 255 for c in colour))[0] for colour in row[:200]]
        self.assertEqual(hues, sorted(hues), "hues do not run in order along the bar")
        self.assertGreater(hues[-1] - hues[0], 0.6, "the bar does not span the hues")
        # Dragged past the bar's end, the pointer keeps reading the bar's last colour.
        self.assertEqual(len(set(row[-150:])), 1)
        # At another scale the page reads design x at its device pixel: the same colour.
        for percent in self.scales[1:]:
            scaled = pixels(self.file(r"UI1\color\colordlgbg.bmp", percent))
            px = lambda v: manifest.scaled(v, percent)
            self.assertEqual([scaled(px(x), px(360)) for x in range(10, 439)], row, f"at {percent}%")

    def test_dpi_indicator_parts_fit_its_plate(self):
        # The program lays one line of glyphs (up to five digits, a gap of 6 and "DPI", or the level
        # word, the gap and one digit) 12 pixels
        # from the plate's top and the marks (five, 6 apart) 24 from its bottom, and takes the
        # plate's alpha from plate_alpha.bmp of the same size.
        size = lambda p: read_bmp_header(self.file("UI1\\" + p))[:2]
        plate_w, plate_h = size(r"osd\plate.bmp")
        self.assertEqual(size(r"osd\plate_alpha.bmp"), (plate_w, plate_h))
        digit_w, digit_h = size(r"osd\digit0.bmp")
        for d in range(10):
            self.assertEqual(size(rf"osd\digit{d}.bmp"), (digit_w, digit_h))
        words = [(5, size(r"osd\dpi.bmp")), (1, size(r"zh\osd_level.bmp")), (1, size(r"en\osd_level.bmp"))]
        for digits, (word_w, word_h) in words:
            self.assertEqual(word_h, digit_h)
            self.assertLessEqual(digits * digit_w + 6 + word_w, plate_w - 16)
        mark_w, mark_h = size(r"osd\mark1.bmp")
        self.assertEqual(size(r"osd\mark0.bmp"), (mark_w, mark_h))
        self.assertLessEqual(5 * mark_w + 4 * 6, plate_w - 16)
        self.assertLessEqual(12 + digit_h, plate_h - 24)
        self.assertLessEqual(plate_h - 24 + mark_h, plate_h - 8)
        # Its corners are see-through and its body is not.
        alpha = self.file(r"UI1\osd\plate_alpha.bmp")
        self.assertEqual(pixel(alpha, 0, 0), (0, 0, 0))
        self.assertEqual(pixel(alpha, plate_w - 1, plate_h - 1), (0, 0, 0))
        self.assertGreater(pixel(alpha, plate_w // 2, plate_h // 2)[0], 200)

    def test_two_runs_give_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            for only in (r"zh\keydlgbg", r"color\colordlgbg", r"index\power3"):
                subprocess.run([sys.executable, os.path.join(HERE, "generate_skin.py"), "--out", tmp, "--only", only,
                                "--scale", "100", "--scale", "150"], check=True, stdout=subprocess.DEVNULL)
            for percent in (100, 150):
                for rel in (r"UI1\zh\keydlgbg.bmp", r"UI1\color\colordlgbg.bmp", r"UI1\index\power3.bmp"):
                    ours = self.by_path[rel].file_in(tmp, percent)
                    self.assertTrue(filecmp.cmp(ours, self.file(rel, percent), shallow=False),
                                    f"{rel} at {percent}% differs between two runs")


def main():
    global DIST
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True, help="the product folder holding UI1")
    args, rest = parser.parse_known_args()
    DIST = os.path.abspath(args.dist)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
