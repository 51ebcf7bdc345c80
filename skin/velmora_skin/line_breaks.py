"""Where a painted text may break into lines.

English breaks at spaces. Chinese breaks between characters, by the rules readers expect:
- never inside a number with its unit, nor inside a Latin word or between it and the Chinese
  word it belongs to (a space in Chinese text binds: "400–1600 DPI", "USB 接口");
- never before closing punctuation or after opening punctuation;
- never inside a short quoted term ("“按键设置”");
- no single character alone on the last line ("平稳。" moves down together).
"""
import re

CLOSING = set("，。、；：？！）」』”’》〉】…%·,.;:!?)")
OPENING = set("（「『“‘《〈【(")
QUOTE_PAIRS = {"“": "”", "「": "」", "『": "』", "《": "》"}
SHORT_QUOTE = 8  # characters inside a quote that stay on one line


def is_cjk(ch):
    return "\u3400" <= ch <= "\u9fff" or "\uf900" <= ch <= "\ufaff"


def has_cjk(s):
    return any(is_cjk(ch) for ch in s)


def atoms(s):
    """Chinese text cut into the pieces no line break may enter, in order; joined they give `s`."""
    pieces = []
    i = 0
    while i < len(s):
        ch = s[i]
        close = QUOTE_PAIRS.get(ch)
        end = s.find(close, i + 1) if close else -1
        if close and 0 < end - i - 1 <= SHORT_QUOTE:
            pieces.append(s[i:end + 1])
            i = end + 1
        elif is_cjk(ch) or ch in CLOSING or ch in OPENING:
            pieces.append(ch)
            i += 1
        else:  # a Latin word or number, with the spaces around it
            m = re.compile(r"[^\u3400-\u9fff\uf900-\ufaff，。、；：？！）」』”’》〉】…（「『“‘《〈【]+").match(s, i)
            pieces.append(m.group(0))
            i = m.end()
    glued = []
    for piece in pieces:
        # Closing punctuation, and whatever a space or an opening mark binds, joins the piece before.
        if glued and (piece[0] in CLOSING or piece[0] == " " or glued[-1][-1] in OPENING or glued[-1][-1] == " "):
            glued[-1] += piece
        else:
            glued.append(piece)
    return glued


def break_lines(s, fits):
    """Lines of `s`, each as long as `fits(line)` allows (a piece too long for any line stands alone)."""
    if not has_cjk(s):
        return _fill(s.split(" "), " ", fits)
    lines = _fill(atoms(s), "", fits)
    if len(lines) > 1 and sum(1 for ch in lines[-1] if is_cjk(ch)) <= 1:
        # A lone character on the last line takes its neighbour down with it.
        head = atoms(lines[-2])
        if len(head) > 1:
            lines[-2] = "".join(head[:-1])
            lines[-1] = head[-1] + lines[-1]
    return lines


def _fill(pieces, joiner, fits):
    lines, line = [], ""
    for piece in pieces:
        trial = (line + joiner + piece) if line else piece
        if fits(trial) or not line:
            line = trial
        else:
            lines.append(line)
            line = piece
    if line:
        lines.append(line)
    return lines
