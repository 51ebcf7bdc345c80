#!/usr/bin/python3
"""Table test of where painted text breaks into lines (velmora_skin/line_breaks.py).

    /usr/bin/python3 skin/test_line_breaks.py

Widths are counted in cells (a Chinese character two, anything else one) so each case can say
exactly where a line ends."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from velmora_skin.line_breaks import break_lines, is_cjk  # noqa: E402


def cells(s):
    return sum(2 if is_cjk(ch) or ch in "，。、；：？！（）“”「」《》…" else 1 for ch in s)


def lines(s, width):
    return break_lines(s, lambda line: cells(line) <= width)


class ChineseLineBreaks(unittest.TestCase):
    CASES = [
        # (why, text, width in cells, the lines expected)
        ("a number stays with its unit",
         "射击游戏常用 400–1600 DPI，办公", 24,
         ["射击游戏常", "用 400–1600 DPI，办公"]),
        ("closing punctuation never starts a line",
         "移动更加平稳。然后", 12,
         ["移动更加平", "稳。然后"]),
        ("opening punctuation never ends a line",
         "即可在（设置）中", 8,
         ["即可在", "（设", "置）中"]),
        ("a short quoted term stays whole",
         "保存后即可在“按键设置”中分配", 16,
         ["保存后即可在", "“按键设置”中", "分配"]),
        ("a Latin word stays with the Chinese after its space",
         "插入电脑的 USB 接口并打开", 14,
         ["插入电脑", "的 USB 接口并", "打开"]),
        ("the last line never holds one character alone",
         "使移动更加平稳。", 12,
         ["使移动更加", "平稳。"]),
    ]

    def test_cases(self):
        for why, text, width, expected in self.CASES:
            with self.subTest(why):
                got = lines(text, width)
                self.assertEqual("".join(got), text, "a break loses or adds characters")
                self.assertEqual(got, expected)

    def test_english_breaks_at_spaces_only(self):
        self.assertEqual(lines("Plug in the cable, then switch on", 12),
                         ["Plug in the", "cable, then", "switch on"])

    def test_a_piece_longer_than_a_line_stands_alone(self):
        self.assertEqual(lines("用 400–1600 DPI", 6), ["用 400–1600 DPI"])


if __name__ == "__main__":
    unittest.main()
