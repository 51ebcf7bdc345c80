"""Reading skin/manifest.txt, the one list of skin files."""
import os
from dataclasses import dataclass

MANIFEST = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "manifest.txt")


@dataclass(frozen=True)
class Entry:
    path: str          # as the program names it, e.g. UI1\index\backgroud.bmp
    width: int
    height: int
    fixed: bool        # the control's or window's rectangle fixes the size
    drawn_on: str

    def file_in(self, dist_dir, percent=100, as_bmp=False):
        return os.path.join(dist_dir, *self.path_at(percent, as_bmp).split("\\"))

    def path_at(self, percent, as_bmp=False):
        """Where the image drawn at `percent` lives: UI1 itself at 100%, as the BMP the program
        names; UI1_<percent> beside it, the same name as a PNG (`as_bmp`: as a BMP there too)."""
        if percent == 100:
            return self.path
        scaled_path = scale_root(percent) + self.path[len(ROOT):]
        return scaled_path if as_bmp else os.path.splitext(scaled_path)[0] + ".png"

    def size_at(self, percent):
        """Its size at `percent`: each side scaled as the program scales a control's size."""
        return tuple(scaled(v, percent) for v in (self.width, self.height))


ROOT = "UI1"


def scale_root(percent):
    return ROOT if percent == 100 else f"{ROOT}_{percent}"


def scaled(v, percent):
    """A design pixel count at `percent`, rounded half away from zero (as the program does)."""
    return (v * percent + 50) // 100 if v >= 0 else -((-v * percent + 50) // 100)


def scales(path=MANIFEST):
    """The display scales the skin is drawn at, in percent (the manifest's "scales" line)."""
    with open(path, encoding="utf-8") as f:
        for raw in f:
            fields = raw.split()
            if fields and fields[0] == "scales":
                found = [int(v) for v in fields[1:]]
                if not found or found[0] != 100 or sorted(set(found)) != found:
                    raise ValueError(f"{path}: the scales line must start at 100 and rise")
                return found
    raise ValueError(f"{path}: no scales line")


def load(path=MANIFEST):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#") or line.split()[0] == "scales":
                continue
            fields = line.split(None, 4)
            if len(fields) < 4 or fields[3] not in ("=", "~"):
                raise ValueError(f"{path}:{number}: expected 'path width height =|~ where'")
            entries.append(Entry(fields[0], int(fields[1]), int(fields[2]), fields[3] == "=",
                                 fields[4] if len(fields) > 4 else ""))
    paths = [e.path for e in entries]
    if len(set(paths)) != len(paths):
        raise ValueError(f"{path}: a path is listed twice")
    return entries
