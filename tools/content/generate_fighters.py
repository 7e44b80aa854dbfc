#!/usr/bin/env python3
"""Writes the fighters' skeletons and templates under assets/.

    python3 tools/content/generate_fighters.py          # rewrite them
    python3 tools/content/generate_fighters.py --check  # exit 1 when a committed file differs

Python 3 standard library only; the output depends on this file and on the sizes of the
fighters' pictures in the sprite table (assets/Sprite/sprites.csv, atlases "Skeleton/..."),
which draw_sprites.py draws. One skeleton unit is one design unit, so a region attachment is
as large as its picture.

Written:
  * assets/Skeleton/Hero01.json: the hero. Bones root > body > head, weapon, shield; slots
    "shield", "body", "head1", "eye", "weapon" (the equipment pictures replace their
    attachments at run time). Animations "run" (looped; footstep events 0 and 1; a bob and
    a stride), "attack1" (hit event 2; an overhead swing), "attack2" (hit event 3; a thrust),
    "dead" (falls back and fades out) and "stun" (looped; the head sways, the eye blinks).
  * assets/Skeleton/Monster/<name>.json for the monster templates "Monster00" .. "Monster23"
    (the number is the kind) with the skins "World01" .. "World10" (a tint per world), and
    "Boss01" .. "Boss10" (larger, in a frame) with the skins "Tier01" .. "Tier05" (the
    frame's colour). Animations "walking" (looped waddle), "attack" (the weapon winds up and
    strikes at 0.6 s of 1.0 s, the body lunges) and "dead" (falls and fades out over 1.5 s).
  * assets/Skeleton/Fairy/HealerPet1..6.json and AttackerPet1..6.json: the fairies, with
    "running", "waiting", "attack", "attack2" and "dead".
  * assets/Prefab/Effect/BossEffect.json and BossEffect2.json (the two marks over a boss, on
    the skeleton "Skeleton/Effect/BossMark") and the nine missile templates under
    assets/Prefab/Object/MonsterMissile/: a picture of the sprite table, a kinematic body, a
    circle or box trigger and the MonsterMissile component.
  * assets/Prefab/Object/Hero01.json and assets/Prefab/Object/Monster/<name>.json: the
    templates, with their skeleton, a kinematic body and a trigger box tagged "Hero" or
    "Monster". The hero carries its five equipment glows (hidden until an item of 170 or
    more is worn), the monster its row-number label.
"""
import json
import pathlib
import sys

from generated_files import write_or_check

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
sys.path.insert(0, str(ROOT / "tools" / "content"))
import sprite_table  # noqa: E402

SCALE = 0.0015625  # one skeleton unit is one design pixel at object scale 1

# Tints per world and per boss tier, mixed with white so the creatures keep their colours.
WORLD_COLOURS = ["6fae4a", "c9a15a", "7fb0c8", "a36a3f", "8a7fc2", "b84a4a", "5a8f7b", "d08a3a", "4a5aa8", "2f2f3f"]
TIER_COLOURS = ["d0d0d0", "ffd040", "ff8030", "ff3070", "a040ff"]

_sizes = None


def picture(atlas, name):
    """The (width, height) of a picture of the sprite table."""
    global _sizes
    if _sizes is None:
        _sizes = {r.key(): (r.width, r.height) for r in sprite_table.read()}
    if (atlas, name) not in _sizes:
        raise SystemExit("assets/Sprite/sprites.csv has no row %s,%s" % (atlas, name))
    return _sizes[(atlas, name)]


def soft(colour, keep=0.45):
    """A tint: the colour mixed with white."""
    c = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
    return "".join("%02x" % round(255 - (255 - v) * keep) for v in c) + "ff"


def ellipse(w, h, x=0, y=0, colour="ffffffff"):
    return {"type": "shape", "shape": "ellipse", "x": x, "y": y, "width": w, "height": h, "color": colour}


def region(atlas, path, x=0, y=0, rotation=0, colour=None, size=None):
    w, h = size or picture(atlas, path)
    a = {"path": path, "x": x, "y": y, "width": w, "height": h}
    if rotation:
        a["rotation"] = rotation
    if colour:
        a["color"] = colour
    return a


def keys(kind, *points):
    """Bone keys: ("rotate", (t, angle), ...) or ("translate"/"scale", (t, x, y), ...)."""
    if kind == "rotate":
        return [{"time": t, "angle": v} for t, v in points]
    return [{"time": t, "x": x, "y": y} for t, x, y in points]


def fade(slots, duration, start=0):
    return {s: {"color": [{"time": start, "color": "ffffffff"}, {"time": duration, "color": "ffffff00"}]} for s in slots}


def monster_skeleton(name, kind, boss):
    atlas = "Skeleton/Monster/" + name
    s, _ = picture(atlas, "body")
    ww, wh = picture(atlas, "weapon")
    body = {"body": region(atlas, "body", y=s / 2)}
    skins = {"default": {"body": body, "weapon": {"weapon": region(atlas, "weapon", y=wh * 0.3)}}}
    slots = [{"name": "weapon", "bone": "weapon", "attachment": "weapon"},
             {"name": "body", "bone": "body", "attachment": "body"}]
    if boss:
        f, _ = picture(atlas, "frame")
        skins["default"]["frame"] = {"frame": region(atlas, "frame", y=s / 2)}
        slots.insert(0, {"name": "frame", "bone": "root", "attachment": "frame"})
        for i, colour in enumerate(TIER_COLOURS):
            skins["Tier%02d" % (i + 1)] = {"frame": {"frame": region(atlas, "frame", y=s / 2, colour=colour + "ff")}}
    else:
        for i, colour in enumerate(WORLD_COLOURS):
            skins["World%02d" % (i + 1)] = {"body": {"body": region(atlas, "body", y=s / 2, colour=soft(colour))}}
    lunge = -s * 0.15
    return {
        "skeleton": {"width": s, "height": s, "scale": SCALE, "atlas": atlas},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "weapon", "parent": "body", "x": -s * 0.55, "y": s * 0.3}],
        "slots": slots,
        "skins": skins,
        "animations": {
            "walking": {"duration": 0.8, "bones": {"body": {
                "translate": keys("translate", (0, 0, 0), (0.2, 0, s * 0.06), (0.4, 0, 0), (0.6, 0, s * 0.06), (0.8, 0, 0)),
                "rotate": keys("rotate", (0, 0), (0.2, 4), (0.4, 0), (0.6, -4), (0.8, 0))}}},
            "attack": {"duration": 1.0, "bones": {
                "weapon": {"rotate": keys("rotate", (0, 0), (0.45, -45), (0.6, 80), (0.9, 0), (1.0, 0))},
                "body": {"translate": keys("translate", (0, 0, 0), (0.45, s * 0.05, 0), (0.6, lunge, 0), (1.0, 0, 0))}}},
            "dead": {"duration": 1.5,
                     "bones": {"body": {"rotate": keys("rotate", (0, 0), (0.5, -85)),
                                        "translate": keys("translate", (0, 0, 0), (0.5, s * 0.35, 0))}},
                     "slots": fade([sl["name"] for sl in slots], 1.5, 0.3)},
        },
    }


def hero_skeleton():
    atlas = "Skeleton/Hero01"
    bw, bh = picture(atlas, "body")
    hw, hh = picture(atlas, "head1")
    sw, sh = picture(atlas, "shield")
    ww, wh = picture(atlas, "weapon")
    skins = {"default": {
        "body": {"body": region(atlas, "body", y=bh / 2)},
        "head1": {"head1": region(atlas, "head1", y=hh * 0.4)},
        "eye": {"eye": region(atlas, "eye", x=hw * 0.18, y=hh * 0.38)},
        "shield": {"shield": region(atlas, "shield")},
        "weapon": {"weapon": region(atlas, "weapon", y=wh * 0.38)},
    }}
    return {
        "skeleton": {"width": 120, "height": 150, "scale": SCALE, "atlas": atlas},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "head", "parent": "body", "y": bh * 0.92},
                  {"name": "shield", "parent": "body", "x": -bw * 0.36, "y": bh * 0.7},
                  {"name": "weapon", "parent": "body", "x": bw * 0.42, "y": bh * 0.72}],
        "slots": [{"name": "shield", "bone": "shield", "attachment": "shield"},
                  {"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "head1", "bone": "head", "attachment": "head1"},
                  {"name": "eye", "bone": "head", "attachment": "eye"},
                  {"name": "weapon", "bone": "weapon", "attachment": "weapon"}],
        "skins": skins,
        "animations": {
            "run": {"duration": 0.6,
                    "events": [{"time": 0.15, "name": "step", "int": 0}, {"time": 0.45, "name": "step", "int": 1}],
                    # No attachment keys: "body" is the armour's slot, and a key would take the
                    # worn armour off the hero at every stride.
                    "bones": {"body": {"translate": keys("translate", (0, 0, 0), (0.15, 0, 5), (0.3, 0, 0), (0.45, 0, 5),
                                                         (0.6, 0, 0))},
                              "weapon": {"rotate": keys("rotate", (0, -10), (0.3, -20), (0.6, -10))}}},
            "attack1": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit", "int": 2}],
                        "bones": {"weapon": {"rotate": keys("rotate", (0, 0), (0.12, 45), (0.25, -110), (0.45, 0),
                                                            (0.5, 0))},
                                  "body": {"translate": keys("translate", (0, 0, 0), (0.25, 10, 0), (0.5, 0, 0))}}},
            "attack2": {"duration": 0.5, "events": [{"time": 0.2, "name": "hit", "int": 3}],
                        "bones": {"weapon": {"rotate": keys("rotate", (0, 0), (0.1, -60), (0.2, -90), (0.4, 0)),
                                             "translate": keys("translate", (0, 0, 0), (0.2, 22, -10), (0.4, 0, 0))},
                                  "body": {"translate": keys("translate", (0, 0, 0), (0.2, 8, 0), (0.5, 0, 0))}}},
            "dead": {"duration": 0.4,
                     "bones": {"body": {"rotate": keys("rotate", (0, 0), (0.3, 80)),
                                        "translate": keys("translate", (0, 0, 0), (0.3, -20, 0))}},
                     "slots": fade(["shield", "body", "head1", "eye", "weapon"], 0.4, 0.1)},
            "stun": {"duration": 0.6,
                     "slots": {"eye": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.3, "color": "ffffff00"},
                                                 {"time": 0.6, "color": "ffffffff"}]}},
                     "bones": {"head": {"rotate": keys("rotate", (0, 0), (0.15, 10), (0.45, -10), (0.6, 0))}}},
        },
    }


def fairy_skeleton(name):
    atlas = "Skeleton/Fairy/" + name
    w, h = picture(atlas, "body")
    fly = keys("translate", (0, 0, 0), (0.3, 0, 6), (0.6, 0, 0))
    return {
        "skeleton": {"width": w, "height": h, "scale": SCALE, "atlas": atlas},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": {"default": {"body": {"body": region(atlas, "body")}}},
        "animations": {
            "running": {"duration": 0.6, "bones": {"body": {"translate": fly,
                                                            "rotate": keys("rotate", (0, -8), (0.3, -4), (0.6, -8))}}},
            "waiting": {"duration": 1.2, "bones": {"body": {"translate": keys("translate", (0, 0, 0), (0.6, 0, 4),
                                                                              (1.2, 0, 0))}}},
            "attack": {"duration": 0.5, "bones": {"body": {
                "translate": keys("translate", (0, 0, 0), (0.2, 14, 0), (0.5, 0, 0)),
                "scale": keys("scale", (0, 1, 1), (0.2, 1.25, 1.25), (0.5, 1, 1))}}},
            "attack2": {"duration": 0.6, "bones": {"body": {"rotate": keys("rotate", (0, 0), (0.3, -180), (0.6, -360))}}},
            "dead": {"duration": 0.8, "bones": {"body": {"translate": keys("translate", (0, 0, 0), (0.8, 0, -30))}},
                     "slots": fade(["body"], 0.8)},
        },
    }


def body_parts(tag, box, skeleton, component):
    return [
        {"type": "SkeletonAnimation", "skeletonData": skeleton},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
        {"type": "BoxCollider2D", "isTrigger": True, "size": box, "offset": [0, box[1] / 2]},
        component,
    ]


def glow(name, x, y):
    return {"name": name, "active": False, "position": [x, y, -0.01],
            "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeleton/Hero01_glow"}]}


def hero_glow_skeleton():
    return {"skeleton": {"width": 40, "height": 40, "scale": SCALE},
            "slots": [{"name": "glow", "attachment": "glow"}],
            "skins": {"default": {"glow": {"glow": ellipse(40, 40, colour="fff08080")}}}}


def hero_template():
    return {
        "name": "Hero01",
        "tag": "Hero",
        "components": body_parts("Hero", [0.4, 0.36], "Skeleton/Hero01", {
            "type": "HeroObject", "AnimationObject": "",
            "SwordEffect1": "SwordEffect1", "SwordEffect2": "SwordEffect2", "HeadEffect": "HeadEffect",
            "BodyEffect": "BodyEffect", "ShieldEffect": "ShieldEffect"}),
        "children": [glow("SwordEffect1", 0.065, 0.15), glow("SwordEffect2", 0.065, 0.09),
                     glow("HeadEffect", 0, 0.175), glow("BodyEffect", 0, 0.07), glow("ShieldEffect", 0.047, 0.08)],
    }


def monster_template(name):
    return {
        "name": name,
        "tag": "Monster",
        "components": body_parts("Monster", [0.12, 0.16], "Skeleton/Monster/" + name, {
            "type": "MonsterObject", "AnimationObject": "", "MonsterIndexLabel": "IndexLabel"}),
        "children": [{"name": "IndexLabel", "active": False, "position": [0, 0.2, 0],
                      "components": [{"type": "Label", "text": "", "fontSize": 18, "width": 80, "height": 24}]}],
    }


def boss_mark_skeleton():
    return {"skeleton": {"width": 60, "height": 20, "scale": SCALE},
            "slots": [{"name": "mark", "attachment": "mark"}],
            "skins": {"default": {"mark": {"mark": ellipse(60, 20, y=230, colour="ffd040c0")}}},
            "animations": {"idle": {"duration": 1.0, "slots": {"mark": {"color": [
                {"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "ffffff60"}, {"time": 1.0, "color": "ffffffff"}]}}}}}


# The monsters' projectiles: template, picture, the family's scale (which the throw sets on
# the object) and the trigger's shape. The picture and the body are sized against that scale,
# so that on screen a picture pixel is a design pixel and the body covers the picture.
MISSILES = [
    ("HornMissile", "missile_horn", 0.15, "circle"),
    ("TreeMissile", "missile_tree", 0.1, "circle"),
    ("CactusMissile", "missile_cactus", 0.15, "circle"),
    ("ArcherMissile", "missile_arrow", 0.2, "box"),
    ("DarkKnightMissile", "missile_darkknight", 0.15, "circle"),
    ("LancerMissile", "missile_lance", 0.15, "box"),
    ("MiniDragonMissile", "missile_fireball", 0.15, "circle"),
    ("DarkElfMissile", "missile_darkorb", 0.15, "circle"),
    ("SuccubusMissile", "missile_heart", 0.1, "circle"),
]


def missile_template(name, sprite, scale, shape):
    w, h = picture("Battle", sprite)
    unit = SCALE / scale
    if shape == "box":
        body = {"type": "BoxCollider2D", "isTrigger": True, "size": [round(w * unit, 4), round(h * unit, 4)]}
    else:
        body = {"type": "CircleCollider2D", "isTrigger": True, "radius": round(max(w, h) * 0.5 * unit, 4)}
    return {
        "name": name,
        "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0}, body,
                       {"type": "MonsterMissile"}],
        "children": [{"name": "Picture", "scale": [round(unit, 6), round(unit, 6), 1],
                      "components": [{"type": "Sprite", "atlas": "Battle", "sprite": sprite, "width": w,
                                      "height": h, "depth": 6}]}],
    }


def outputs():
    files = {
        ASSETS / "Skeleton" / "Effect" / "BossMark.json": boss_mark_skeleton(),
        ASSETS / "Skeleton" / "Hero01.json": hero_skeleton(),
        ASSETS / "Skeleton" / "Hero01_glow.json": hero_glow_skeleton(),
        ASSETS / "Prefab" / "Object" / "Hero01.json": hero_template(),
    }
    names = [("Monster%02d" % k, k, False) for k in range(24)] + [("Boss%02d" % b, b * 3, True) for b in range(1, 11)]
    for mark in ["BossEffect", "BossEffect2"]:
        files[ASSETS / "Prefab" / "Effect" / (mark + ".json")] = {
            "name": mark, "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeleton/Effect/BossMark",
                                          "loop": True}]}
    for missile in MISSILES:
        files[ASSETS / "Prefab" / "Object" / "MonsterMissile" / (missile[0] + ".json")] = missile_template(*missile)
    for kind in ("HealerPet", "AttackerPet"):
        for n in range(1, 7):
            files[ASSETS / "Skeleton" / "Fairy" / ("%s%d.json" % (kind, n))] = fairy_skeleton("%s%d" % (kind, n))
    for name, kind, boss in names:
        files[ASSETS / "Skeleton" / "Monster" / (name + ".json")] = monster_skeleton(name, kind, boss)
        files[ASSETS / "Prefab" / "Object" / "Monster" / (name + ".json")] = monster_template(name)
    return {path: json.dumps(doc, indent=2) + "\n" for path, doc in files.items()}


def main():
    return write_or_check(outputs())


if __name__ == "__main__":
    sys.exit(main())
