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

    def file_in(self, dist_dir):
        return os.path.join(dist_dir, *self.path.split("\\"))


def load(path=MANIFEST):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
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
