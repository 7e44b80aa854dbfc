#!/usr/bin/python3
"""Draws every picture of the sprite table (assets/Sprite/sprites.csv) into an asset folder.

    draw_sprites.py --out build/assets [--stamp FILE]   # what the build runs
    draw_sprites.py --check            # redraw in memory; exit 1 when a picture's digest differs
                                       # from assets/Sprite/sprite_digests.txt (or rows differ)
    draw_sprites.py --write-digests    # rewrite that list after changing the table or a painter
    draw_sprites.py --sheet docs/sprites.png --characters docs/characters.png

Needs Debian's /usr/bin/python3 with python3-pil (and its RAQM layout, libraqm0, for joined
emoji), fonts-noto-color-emoji and fonts-nanum. The output depends only on the table, the
text table's English texts, this folder's painters and the fonts: the same inputs give the
same pixels, which the digests (of pixels, not of PNG bytes) pin.
"""
import argparse
import csv
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import sprite_table  # noqa: E402

try:
    from PIL import features  # noqa: E402
except ImportError:
    sys.exit("draw_sprites.py needs python3-pil: run scripts/install-deps.sh (or apt-get install python3-pil)")

import sprite_layers  # noqa: E402
import sprite_scenery  # noqa: E402

ROOT = sprite_table.ROOT
DIGESTS = ROOT / "assets" / "Sprite" / "sprite_digests.txt"
TEXTS = ROOT / "assets" / "Tables" / "Text.csv"


def english_texts(path=TEXTS):
    with open(path, newline="", encoding="utf-8") as f:
        return {r["Key"]: r["English"] for r in csv.DictReader(f)}


def draw_all(rows, texts):
    if not features.check("raqm"):
        print("warning: Pillow without RAQM layout (libraqm0): joined emoji draw as their parts", file=sys.stderr)
    painter = sprite_scenery.Scenery()
    out = []
    for row in rows:
        try:
            out.append((row, sprite_layers.draw(row, texts, painter)))
        except (sprite_layers.LayerError, ValueError) as e:
            raise SystemExit("assets/Sprite/sprites.csv:%d (%s/%s): %s" % (row.line, row.atlas, row.name, e))
    return out


def read_digests(path=DIGESTS):
    found = {}
    if path.exists():
        for line in path.read_text().splitlines():
            if line.strip() and not line.startswith("#"):
                digest, name = line.split(None, 1)
                found[name] = digest
    return found


def write_pictures(pictures, out_dir):
    for row, img in pictures:
        target = out_dir / row.output()
        target.parent.mkdir(parents=True, exist_ok=True)
        img.save(target, optimize=False, compress_level=6)


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--table", default=str(sprite_table.TABLE))
    p.add_argument("--out", help="asset folder to write the pictures into")
    p.add_argument("--stamp", help="file to touch once every picture is written")
    p.add_argument("--check", action="store_true")
    p.add_argument("--write-digests", action="store_true")
    p.add_argument("--sheet", help="write a contact sheet of every picture with its name")
    p.add_argument("--characters", help="write the fighters side by side with their kind names")
    a = p.parse_args(argv)
    table = pathlib.Path(a.table)
    try:
        rows = sprite_table.read(table)
    except (OSError, sprite_table.TableError) as e:
        print("error: %s" % e, file=sys.stderr)
        return 1
    texts = english_texts()

    if a.out and not (a.check or a.write_digests or a.sheet or a.characters):
        write_pictures(draw_all(rows, texts), pathlib.Path(a.out))
        if a.stamp:
            pathlib.Path(a.stamp).write_text("%d pictures\n" % len(rows))
        return 0

    pictures = draw_all(rows, texts)
    status = 0
    if a.check:
        want = read_digests()
        got = {str(r.output()): sprite_layers.digest_of(img) for r, img in pictures}
        for name in sorted(set(want) | set(got)):
            if want.get(name) != got.get(name):
                what = "new" if name not in want else "gone" if name not in got else "differs"
                print("%s: %s" % (what, name))
                status = 1
        if status:
            print("the pictures differ from %s: run draw_sprites.py --write-digests if that is meant"
                  % DIGESTS.relative_to(ROOT))
        else:
            print("%d pictures match their digests" % len(got))
    if a.write_digests:
        lines = ["# Digests of the pixels of every picture draw_sprites.py draws (draw_sprites.py --check)."]
        lines += ["%s %s" % (sprite_layers.digest_of(img), r.output()) for r, img in pictures]
        DIGESTS.write_text("\n".join(lines) + "\n")
    if a.out:
        write_pictures(pictures, pathlib.Path(a.out))
    if a.sheet or a.characters:
        import contact_sheet
        # Sheets are for reading, committed under docs/: 256 colours keep them small.
        if a.sheet:
            contact_sheet.sheet(pictures).quantize(256).save(a.sheet, optimize=True)
        if a.characters:
            contact_sheet.characters(pictures, texts).quantize(256).save(a.characters, optimize=True)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
