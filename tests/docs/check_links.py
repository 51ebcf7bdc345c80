#!/usr/bin/python3
"""Checks that every relative link in README.md and docs/*.md leads somewhere: to a file or folder
of the repository that exists and, with a #fragment, to a heading of that page that exists.

    python3 tests/docs/check_links.py [REPOSITORY]     (the repository holding this file by default)

Anchors follow the rule the repository's web view uses for headings: inline markup is dropped, the
text is lowercased, every character that is not a letter, a digit, a space, '-' or '_' goes, and
spaces become '-'; a heading that repeats an earlier anchor gets "-1", "-2" … Links inside code
(fenced or indented blocks, `spans`) are text, not links, and are not checked. Links with a scheme
(https:, mailto:) are left alone. Prints one line per broken link and ends with 1 when there is one.
"""
import os
import re
import sys
import urllib.parse

FENCE = re.compile(r"^ {0,3}(```+|~~~+)")
ATX_HEADING = re.compile(r"^ {0,3}(#{1,6})(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
SETEXT_UNDERLINE = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")
INLINE_LINK = re.compile(r"!?\[((?:[^\[\]]|\[[^\]]*\])*)\]\(\s*(<[^>]*>|[^)\s]*)(?:\s+(?:\"[^\"]*\"|'[^']*'))?\s*\)")
REFERENCE_DEFINITION = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
LIST_ITEM = re.compile(r"^ {0,3}(?:[-*+]|\d+[.)])[ \t]")


def prose_lines(text):
    """(line number, line) of the text outside code blocks. An indented block is code only where it
    cannot be the continuation of a paragraph or a list item: after a blank line that follows no
    list item."""
    lines = text.split("\n")
    fence = None
    previous_blank = True
    in_list = False
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if fence:
            if re.match(r"^ {0,3}" + re.escape(fence[0]) + "{%d,}[ \t]*$" % len(fence), line):
                fence = None
            previous_blank = False
            continue
        opening = FENCE.match(line)
        if opening:
            fence = opening.group(1)
            previous_blank = False
            continue
        if not stripped:
            previous_blank = True
            continue
        indented = line.startswith("    ") or line.startswith("\t")
        if indented and previous_blank and not in_list:
            continue  # an indented code block (it holds no headings and no links)
        if LIST_ITEM.match(line):
            in_list = True
        elif not indented and previous_blank:
            in_list = False
        previous_blank = False
        yield number, line


def without_code_spans(line):
    return CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def plain_heading_text(text):
    """The heading as it reads: links become their text, code spans their code, emphasis goes."""
    text = re.sub(r"!?\[((?:[^\[\]]|\[[^\]]*\])*)\]\([^)]*\)", r"\1", text)
    text = CODE_SPAN.sub(lambda m: m.group(2).strip(), text)
    return re.sub(r"<[^>]+>", "", text)


def anchor_of(heading):
    text = plain_heading_text(heading).strip().lower()
    kept = "".join(ch for ch in text if ch.isalnum() or ch in " -_")
    return kept.replace(" ", "-")


def headings_of(text):
    """The anchors of a page's headings, repeated ones numbered as the web view numbers them."""
    anchors = []
    seen = {}
    previous = None  # the prose line before, for a heading underlined with '=' or '-'
    for number, line in prose_lines(text):
        atx = ATX_HEADING.match(line)
        underline = SETEXT_UNDERLINE.match(line)
        heading = None
        if atx:
            heading = atx.group(2) or ""
        elif underline and previous and previous[0] == number - 1 and not LIST_ITEM.match(previous[1]) \
                and not ATX_HEADING.match(previous[1]):
            heading = previous[1]
        previous = (number, line)
        if heading is None:
            continue
        anchor = anchor_of(heading)
        if anchor in seen:
            seen[anchor] += 1
            anchor = "%s-%d" % (anchor, seen[anchor])
        seen.setdefault(anchor, 0)
        anchors.append(anchor)
    return anchors


def links_of(text):
    """(line number, target) of every link and image in the prose."""
    for number, line in prose_lines(text):
        prose = without_code_spans(line)
        definition = REFERENCE_DEFINITION.match(prose)
        if definition:
            yield number, definition.group(1)
            continue
        for match in INLINE_LINK.finditer(prose):
            yield number, match.group(2)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def problem_with(link, page, repository, anchors_cache):
    """Why a link of `page` leads nowhere, or None when it leads somewhere."""
    if link.startswith("<") and link.endswith(">"):
        link = link[1:-1]
    if not link or SCHEME.match(link) or link.startswith("//"):
        return None
    path_part, _, fragment = link.partition("#")
    path_part = urllib.parse.unquote(path_part)
    fragment = urllib.parse.unquote(fragment)
    if path_part.startswith("/"):
        target = os.path.join(repository, path_part.lstrip("/"))
    elif path_part:
        target = os.path.join(os.path.dirname(page), path_part)
    else:
        target = page
    target = os.path.normpath(target)
    if os.path.commonpath([repository, target]) != repository:
        return "leads out of the repository"
    if not os.path.exists(target):
        return "no such file or folder: %s" % os.path.relpath(target, repository)
    if not fragment:
        return None
    if not target.endswith(".md") or not os.path.isfile(target):
        return "a #fragment needs a Markdown page, not %s" % os.path.relpath(target, repository)
    if target not in anchors_cache:
        anchors_cache[target] = set(headings_of(read(target)))
    if fragment not in anchors_cache[target]:
        return "no heading with the anchor #%s in %s" % (fragment, os.path.relpath(target, repository))
    return None


def pages_of(repository):
    pages = [os.path.join(repository, "README.md")]
    docs = os.path.join(repository, "docs")
    if os.path.isdir(docs):
        pages += sorted(os.path.join(docs, name) for name in os.listdir(docs) if name.endswith(".md"))
    return pages


def broken_links(repository):
    """(page, line number, link, why) of every link that leads nowhere."""
    repository = os.path.realpath(repository)
    anchors_cache = {}
    broken = []
    for page in pages_of(repository):
        if not os.path.isfile(page):
            broken.append((page, 0, "", "the page is missing"))
            continue
        for number, link in links_of(read(page)):
            why = problem_with(link, page, repository, anchors_cache)
            if why:
                broken.append((page, number, link, why))
    return broken


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    repository = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..")
    broken = broken_links(repository)
    for page, number, link, why in broken:
        print("%s:%d: (%s) %s" % (os.path.relpath(page, os.path.realpath(repository)), number, link, why))
    if broken:
        print("check_links: %d broken link(s)" % len(broken))
        return 1
    print("check_links: every relative link of README.md and docs/*.md leads to its file and heading")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
