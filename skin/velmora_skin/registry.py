"""Which function draws which file. Each page module registers its files by their manifest path;
the generator refuses to run when a manifest entry has no painter or a painter has no entry."""
from functools import lru_cache

from . import look

PAINTERS = {}


def paints(*paths):
    def register(fn):
        for p in paths:
            if p in PAINTERS:
                raise ValueError(f"two painters for {p}")
            PAINTERS[p] = fn
        return fn
    return register


def lang_of(path):
    parts = path.split("\\")
    return parts[1] if parts[1] in ("zh", "en") else None


def render(path):
    """The image of a manifest path at the scale being drawn, drawn once and shared (buttons crop
    their backgrounds)."""
    return _render(path, look.PERCENT)


@lru_cache(maxsize=None)
def _render(path, percent):
    return PAINTERS[path](path)


def crop(path, rect):
    """The part of an already drawn image under a control at the design rect (x, y, w, h): the
    device pixels the program gives that control."""
    x, y, w, h = (look.px(v) for v in rect)
    return render(path).crop((x, y, x + w, y + h))
