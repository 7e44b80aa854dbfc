"""Reads the sprite table, assets/Sprite/sprites.csv: one row per picture the game draws.

Columns: atlas, name, width, height, layers.
  * atlas: the picture's folder: "Battle" writes Sprite/Battle/<name>.png under the asset
    folder, which the game draws as the sprite <name> of the atlas "Battle". The world
    backgrounds are the atlases "Background/world1" .. "Background/world10" (their pictures in
    name order: far, middle, then the near ones). A skeleton's atlas
    ("Skeleton/Monster/Monster05") holds the pictures of its region attachments.
  * name: the sprite (or region) name, as the game asks for it.
  * width, height: the size in design units; the picture has as many pixels.
  * layers: how it is drawn, layers separated by " | ", bottom first (see sprite_layers.py).
Cells are separated by commas; the layers cell is the rest of the line, so its own commas
need no quoting. Blank lines and lines starting with '#' are skipped; the first other line
is the header row, naming the columns.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = ROOT / "assets" / "Sprite" / "sprites.csv"
COLUMNS = ["atlas", "name", "width", "height", "layers"]


class Row:
    __slots__ = ("atlas", "name", "width", "height", "layers", "line")

    def __init__(self, atlas, name, width, height, layers, line):
        self.atlas, self.name, self.width, self.height, self.layers, self.line = atlas, name, width, height, layers, line

    def key(self):
        return (self.atlas, self.name)

    def output(self):
        """The picture's path under the asset folder."""
        return pathlib.PurePosixPath("Sprite") / self.atlas / (self.name + ".png") if self.atlas else \
            pathlib.PurePosixPath("Sprite") / (self.name + ".png")


class TableError(Exception):
    pass


def read(path=TABLE):
    rows, seen = [], {}
    with open(path, newline="", encoding="utf-8") as f:
        lines = [(n, l) for n, l in enumerate(f, 1) if l.strip() and not l.lstrip().startswith("#")]
    # The layers cell is the rest of the line: it holds commas of its own and needs no quotes.
    header = [c.strip() for c in lines[0][1].split(",")] if lines else None
    if header != COLUMNS:
        raise TableError("%s: the header must be %s" % (path, ",".join(COLUMNS)))
    for number, text in lines[1:]:
        cells = text.rstrip("\r\n").split(",", len(COLUMNS) - 1)
        where = "%s:%d" % (path, number)
        if len(cells) != len(COLUMNS):
            raise TableError("%s: %d cells, %d expected" % (where, len(cells), len(COLUMNS)))
        atlas, name, w, h, layers = (c.strip() for c in cells)
        if not name or "/" in name or ".." in atlas.split("/") or atlas.startswith("/"):
            raise TableError("%s: bad atlas or name %r / %r" % (where, atlas, name))
        try:
            width, height = int(w), int(h)
        except ValueError:
            raise TableError("%s: width and height must be whole numbers" % where)
        if not (1 <= width <= 2048 and 1 <= height <= 2048):
            raise TableError("%s: size %dx%d out of 1..2048" % (where, width, height))
        if (atlas, name) in seen:
            raise TableError("%s: %s/%s already has a row (line %d)" % (where, atlas, name, seen[(atlas, name)]))
        seen[(atlas, name)] = number
        rows.append(Row(atlas, name, width, height, layers, number))
    return rows
