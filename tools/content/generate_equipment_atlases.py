#!/usr/bin/env python3
"""Writes the atlases of the hero's worn-item pictures under assets/Skeleton/weapon/.

    python3 tools/content/generate_equipment_atlases.py          # rewrite them
    python3 tools/content/generate_equipment_atlases.py --check  # exit 1 when a committed file differs

Every row of the sprite table (assets/Sprite/sprites.csv) whose atlas is
"Skeleton/weapon/<picture>_atlas" gets that atlas: one region named after the row, as large as
its picture, which draw_sprites.py draws. The game loads an item's atlas by its picture name
and cuts the region of the same name from it. Python 3 standard library only.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sprite_table  # noqa: E402
from generated_files import ROOT, write_or_check  # noqa: E402

PREFIX = "Skeleton/weapon/"
SUFFIX = "_atlas"


def outputs(rows=None):
    files = {}
    for row in rows if rows is not None else sprite_table.read():
        if not (row.atlas.startswith(PREFIX) and row.atlas.endswith(SUFFIX)):
            continue
        if row.atlas != PREFIX + row.name + SUFFIX:
            raise SystemExit("%s line %d: the atlas of %s must be %s" %
                             (sprite_table.TABLE, row.line, row.name, PREFIX + row.name + SUFFIX))
        doc = {"regions": [{"name": row.name, "width": row.width, "height": row.height}]}
        files[ROOT / "assets" / (row.atlas + ".json")] = json.dumps(doc, indent=2) + "\n"
    return files


def main():
    return write_or_check(outputs())


if __name__ == "__main__":
    sys.exit(main())
