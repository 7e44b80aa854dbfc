"""Contact sheets of the drawn pictures: every picture with its name (docs/sprites.png), and
the fighters in their setup pose with their kind names (docs/characters.png)."""
import json
import math
import pathlib

from PIL import Image, ImageDraw, ImageFont

import sprite_layers

ROOT = pathlib.Path(__file__).resolve().parents[2]
CELL, LABEL, COLUMNS = 96, 26, 14
BACK, INK, HEAD = (46, 50, 60, 255), (230, 232, 238, 255), (255, 214, 102, 255)


def font(size):
    return ImageFont.truetype(sprite_layers.TEXT_FONT, size)


def checker(w, h, n=8):
    img = Image.new("RGBA", (w, h), (70, 74, 84, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, n):
        for x in range((y // n) % 2 * n, w, 2 * n):
            d.rectangle([x, y, x + n - 1, y + n - 1], fill=(84, 88, 98, 255))
    return img


def fit(img, w, h):
    s = min(w / img.width, h / img.height, 1.0 if img.width <= w and img.height <= h else 10)
    s = min(s, w / img.width, h / img.height)
    return img.resize((max(1, round(img.width * s)), max(1, round(img.height * s))), Image.LANCZOS)


def short(text, f, width):
    d = ImageDraw.Draw(Image.new("L", (1, 1)))
    while text and d.textlength(text, font=f) > width:
        text = text[:-2] + "…" if not text.endswith("…") else text[:-2] + "…"
    return text


def sheet(pictures):
    groups = {}
    for row, img in pictures:
        group = row.atlas.split("/")[0] if row.atlas.startswith(("Skeleton", "Background")) else row.atlas or "(none)"
        if row.atlas.startswith("Skeleton/"):
            group = "Skeleton/" + row.atlas.split("/")[1]
        groups.setdefault(group, []).append((row, img))
    rows_needed = sum(1 + math.ceil(len(v) / COLUMNS) for v in groups.values())
    head_h = 34
    out = Image.new("RGBA", (COLUMNS * CELL + 20, 20 + sum(head_h + math.ceil(len(v) / COLUMNS) * (CELL + LABEL)
                                                          for v in groups.values())), BACK)
    d = ImageDraw.Draw(out)
    small, big = font(11), font(20)
    y = 10
    for group, items in groups.items():
        d.text((12, y + 6), "%s (%d)" % (group, len(items)), font=big, fill=HEAD)
        y += head_h
        for i, (row, img) in enumerate(items):
            x0, y0 = 10 + (i % COLUMNS) * CELL, y + (i // COLUMNS) * (CELL + LABEL)
            out.alpha_composite(checker(CELL - 6, CELL - 6), (x0 + 3, y0 + 3))
            pic = fit(img, CELL - 10, CELL - 10)
            out.alpha_composite(pic, (x0 + (CELL - pic.width) // 2, y0 + (CELL - pic.height) // 2))
            name = row.name if not row.atlas.startswith("Skeleton/") else row.atlas.split("/")[-1] + "/" + row.name
            d.text((x0 + 4, y0 + CELL), short(name, small, CELL - 6), font=small, fill=INK)
        y += math.ceil(len(items) / COLUMNS) * (CELL + LABEL)
    del rows_needed
    return out.convert("RGB")


def pose(skeleton_file, pictures_by_key):
    """The skeleton's setup pose drawn from its region pictures, and its origin in the picture."""
    doc = json.loads(pathlib.Path(skeleton_file).read_text())
    atlas = doc["skeleton"]["atlas"]
    bones = {}
    for b in doc.get("bones", [{"name": "root"}]):
        parent = bones.get(b.get("parent"), (0.0, 0.0, 0.0))
        px, py, pr = parent
        x, y = b.get("x", 0), b.get("y", 0)
        c, s = math.cos(math.radians(pr)), math.sin(math.radians(pr))
        bones[b["name"]] = (px + x * c - y * s, py + x * s + y * c, pr + b.get("rotation", 0))
    skin = doc["skins"]["default"]
    size = 420
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ox, oy = size / 2, size * 0.85
    for slot in doc["slots"]:
        name = slot.get("attachment")
        a = skin.get(slot["name"], {}).get(name) if name else None
        if not a or a.get("type", "region") != "region":
            continue
        img = pictures_by_key.get((atlas, a.get("path", name)))
        if img is None:
            continue
        bx, by, br = bones.get(slot.get("bone", "root"), (0, 0, 0))
        c, s = math.cos(math.radians(br)), math.sin(math.radians(br))
        ax, ay = a.get("x", 0), a.get("y", 0)
        x, y = bx + ax * c - ay * s, by + ax * s + ay * c
        w, h = a.get("width", img.width) * a.get("scaleX", 1), a.get("height", img.height) * a.get("scaleY", 1)
        pic = img.resize((max(1, round(abs(w))), max(1, round(abs(h)))), Image.LANCZOS)
        if w < 0:
            pic = pic.transpose(Image.FLIP_LEFT_RIGHT)
        rot = br + a.get("rotation", 0)
        if rot:
            pic = pic.rotate(rot, resample=Image.BICUBIC, expand=True)
        canvas.alpha_composite(pic, (round(ox + x - pic.width / 2), round(oy - y - pic.height / 2)))
    bbox = canvas.getchannel("A").getbbox()
    return canvas.crop(bbox) if bbox else canvas


def characters(pictures, texts):
    by_key = {r.key(): img for r, img in pictures}
    skel = ROOT / "assets" / "Skeleton"
    entries = [("Hero", skel / "Hero01.json")]
    entries += [("%d %s" % (k, texts.get("MonsterName_%02d" % k, "")), skel / "Monster" / ("Monster%02d.json" % k))
                for k in range(24)]
    entries += [("Boss%02d" % b, skel / "Monster" / ("Boss%02d.json" % b)) for b in range(1, 11)]
    entries += [("Healer %d" % n, skel / "Fairy" / ("HealerPet%d.json" % n)) for n in range(1, 7)]
    entries += [("Attacker %d" % n, skel / "Fairy" / ("AttackerPet%d.json" % n)) for n in range(1, 7)]
    cols, cw, ch = 8, 170, 210
    rows = math.ceil(len(entries) / cols)
    out = Image.new("RGBA", (cols * cw + 20, rows * ch + 20), BACK)
    d = ImageDraw.Draw(out)
    f = font(15)
    for i, (label, path) in enumerate(entries):
        x0, y0 = 10 + (i % cols) * cw, 10 + (i // cols) * ch
        d.rounded_rectangle([x0 + 4, y0 + 4, x0 + cw - 4, y0 + ch - 4], radius=10, fill=(60, 66, 78, 255))
        if path.exists():
            pic = fit(pose(path, by_key), cw - 20, ch - 44)
            out.alpha_composite(pic, (x0 + (cw - pic.width) // 2, y0 + ch - 34 - pic.height))
        d.text((x0 + cw / 2, y0 + ch - 20), short(label, f, cw - 12), font=f, fill=INK, anchor="mm")
    return out.convert("RGB")
