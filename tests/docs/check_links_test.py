#!/usr/bin/python3
"""Tests of the link checker (check_links.py): the anchor rule on a table of headings, and a small
repository whose pages mark each link "ok" or "broken" in its text: the checker must report the
broken ones and nothing else.

    python3 tests/docs/check_links_test.py
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from check_links import broken_links, headings_of  # noqa: E402


class Anchors(unittest.TestCase):
    CASES = [
        # (why, heading line, its anchor)
        ("words are lowercased and joined by '-'", "## What Wine does differently", "what-wine-does-differently"),
        ("punctuation goes, its spaces stay", "## Profiles, export & import (by file)", "profiles-export--import-by-file"),
        ("a code span keeps its text, '-' and '_' stay", "### The `--tray` start of my_page", "the---tray-start-of-my_page"),
        ("a link keeps its text", "## See [the tray](tray.md) first", "see-the-tray-first"),
        ("letters of any script stay", "## 中文 and English", "中文-and-english"),
        ("a closing sequence of '#' is no part of it", "## Layout ##", "layout"),
        ("an underlined heading", "The skin\n--------", "the-skin"),
    ]

    def test_heading_anchors(self):
        for why, heading, anchor in self.CASES:
            with self.subTest(why):
                self.assertEqual(headings_of(heading + "\n"), [anchor])

    def test_repeated_headings_are_numbered_and_code_holds_none(self):
        page = "# Testing\n\n    # not a heading\n\n```\n# nor this\n```\n## Testing\n### Testing\n"
        self.assertEqual(headings_of(page), ["testing", "testing-1", "testing-2"])


GUIDE = """\
# Guide

## Profiles, export & import

## Notes
## Notes

Text with a link to [ok: the readme](../README.md#the-program) in it.
[ok: a repeated heading](#notes-1)
[broken: a third Notes](#notes-2)
[broken: no such page](missing.md)
"""

README = """\
# The program

![ok: an image](docs/shot.png)
[ok: a folder](src/)
[ok: a heading with punctuation](docs/guide.md#profiles-export--import)
[ok: a web page](https://example.com/nowhere.md#nothing)
Inline code holds no link: `[x](nowhere.md)`, and neither does a block:

    [x](nowhere.md)

```
[x](nowhere.md)
```

- a list item
    [ok: a continuation of the item](docs/guide.md)

[broken: a heading the page lacks](docs/guide.md#profiles)
[broken: a fragment into a file that is no page](src/main.cpp#L3)
[broken: outside the repository](../elsewhere.md)
[broken: a file that is missing](docs/user%20guide.md)
[broken]: docs/none.md
[ok]: <docs/guide.md#notes>
"""


class BrokenLinks(unittest.TestCase):
    def test_reports_exactly_the_broken_links(self):
        with tempfile.TemporaryDirectory() as root:
            pages = {"README.md": README, os.path.join("docs", "guide.md"): GUIDE}
            os.makedirs(os.path.join(root, "docs"))
            os.makedirs(os.path.join(root, "src"))
            for name in (os.path.join("docs", "shot.png"), os.path.join("src", "main.cpp")):
                open(os.path.join(root, name), "w").close()
            for name, text in pages.items():
                with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                    f.write(text)

            expected = {(name, number) for name, text in pages.items()
                        for number, line in enumerate(text.split("\n"), 1) if "[broken" in line}
            reported = {(os.path.relpath(page, os.path.realpath(root)), number)
                        for page, number, _, _ in broken_links(root)}
            self.assertEqual(reported, expected)

    def test_a_missing_readme_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual([why for _, _, _, why in broken_links(root)], ["the page is missing"])


if __name__ == "__main__":
    unittest.main()
