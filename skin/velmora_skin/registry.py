"""Which function draws which file. Each page module registers its files by their manifest path;
the generator refuses to run when a manifest entry has no painter or a painter has no entry."""
from functools import lru_cache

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


@lru_cache(maxsize=None)
def render(path):
    """The image of a manifest path, drawn once and shared (buttons crop their backgrounds)."""
    return PAINTERS[path](path)


def crop(path, rect):
    """The part of an already drawn image under a control at rect (x, y, w, h)."""
    x, y, w, h = rect
    return render(path).crop((x, y, x + w, y + h))
