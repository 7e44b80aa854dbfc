#!/usr/bin/env python3
"""Writes the fighters' placeholder skeletons and templates under assets/.

    python3 tools/content/generate_fighters.py          # rewrite them
    python3 tools/content/generate_fighters.py --check  # exit 1 when a committed file differs

Python 3 standard library only; the output depends only on this file.

Written:
  * assets/Skeleton/Hero01.json: the hero. Slots "body", "head1", "eye", "shield", "weapon"
    (the equipment pictures replace their attachments at run time). Animations "run" (looped;
    footstep events 0 and 1), "attack1" (hit event 2), "attack2" (hit event 3), "dead" (fades
    out) and "stun" (looped; the eye blinks).
  * assets/Skeleton/Monster/<name>.json for the monster templates "Monster00" .. "Monster23"
    (the number is the kind) with the skins "World01" .. "World10", and "Boss01" .. "Boss10"
    with the skins "Tier01" .. "Tier05". Animations "walking" (looped), "attack" (the weapon
    swings down at 0.6 s of 1.0 s) and "dead" (fades out over 1.5 s).
  * assets/Skeleton/Fairy/AttackerPet1 .. 6 and HealerPet1 .. 6: the fairies, winged, one
    colour per pet. Animations "waiting" and "running" (wings flapping), "attack" (the spark
    or cross flares), the attacker's "attack2" (a quicker flare) and "dead" (fades out).
  * assets/Prefab/Effect/BossEffect.json and BossEffect2.json (the two marks over a boss, on
    the skeleton "Skeleton/Effect/BossMark") and the nine missile templates under
    assets/Prefab/Object/MonsterMissile/ (bare objects until the missiles have their parts).
  * assets/Prefab/Object/Hero01.json and assets/Prefab/Object/Monster/<name>.json: the
    templates, with their skeleton, a kinematic body and a trigger box tagged "Hero" or
    "Monster". The hero carries its five equipment glows (hidden until an item of 170 or
    more is worn), the monster its row-number label.

The shapes are placeholders drawn as coloured rectangles and ellipses until art exists.
"""
import json
import pathlib
import sys

from generated_files import write_or_check

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
SCALE = 0.0015625  # one skeleton unit is one design pixel at object scale 1

WORLD_COLOURS = ["6fae4a", "c9a15a", "7fb0c8", "a36a3f", "8a7fc2", "b84a4a", "5a8f7b", "d08a3a", "4a5aa8", "2f2f3f"]
TIER_COLOURS = ["d0d0d0", "e0c040", "e07030", "c03060", "7030c0"]


def rect(w, h, x=0, y=0, colour="ffffffff", rotation=0):
    a = {"type": "shape", "shape": "rect", "x": x, "y": y, "width": w, "height": h, "color": colour}
    if rotation:
        a["rotation"] = rotation
    return a


def ellipse(w, h, x=0, y=0, colour="ffffffff"):
    return {"type": "shape", "shape": "ellipse", "x": x, "y": y, "width": w, "height": h, "color": colour}


def fade(slots, duration):
    return {s: {"color": [{"time": 0, "color": "ffffffff"}, {"time": duration, "color": "ffffff00"}]} for s in slots}


def monster_skeleton(name, kind, boss):
    # Kinds differ in build so that the field reads at a glance: width and height by kind.
    w = 60 + (kind * 7) % 30
    h = 70 + (kind * 11) % 40
    if boss:
        w, h = w + 20, h + 30
    body = {"body": rect(w, h, y=h / 2), "body_step": rect(w, h - 6, y=h / 2 - 3)}
    head = {"head": ellipse(w * 0.7, w * 0.6, y=h + w * 0.25)}
    weapon = {"weapon_up": rect(10, 50, x=-w / 2 - 4, y=h * 0.7, colour="8a8a8aff"),
              "weapon_down": rect(10, 50, x=-w / 2 - 22, y=h * 0.4, colour="8a8a8aff", rotation=70)}
    skins = {"default": {"body": body, "head": head, "weapon": weapon}}
    names, colours = (["Tier%02d" % (i + 1) for i in range(5)], TIER_COLOURS) if boss else \
        (["World%02d" % (i + 1) for i in range(10)], WORLD_COLOURS)
    for skin, colour in zip(names, colours):
        skins[skin] = {"body": {"body": rect(w, h, y=h / 2, colour=colour + "ff"),
                                "body_step": rect(w, h - 6, y=h / 2 - 3, colour=colour + "ff")}}
    return {
        "skeleton": {"width": w, "height": h + w * 0.6, "scale": SCALE, "atlas": "Skeleton/Monster/" + name},
        "bones": [{"name": "root"}],
        "slots": [{"name": "weapon", "bone": "root", "attachment": "weapon_up"},
                  {"name": "body", "bone": "root", "attachment": "body"},
                  {"name": "head", "bone": "root", "attachment": "head"}],
        "skins": skins,
        "animations": {
            "walking": {"duration": 0.8, "slots": {"body": {"attachment": [
                {"time": 0, "name": "body"}, {"time": 0.4, "name": "body_step"}]}}},
            "attack": {"duration": 1.0, "slots": {"weapon": {"attachment": [
                {"time": 0, "name": "weapon_up"}, {"time": 0.6, "name": "weapon_down"},
                {"time": 0.9, "name": "weapon_up"}]}}},
            "dead": {"duration": 1.5, "slots": fade(["weapon", "body", "head"], 1.5)},
        },
    }


def hero_skeleton():
    skins = {"default": {
        "body": {"body": rect(70, 90, y=45, colour="3a6fd0ff"), "body_step": rect(70, 84, y=42, colour="3a6fd0ff")},
        "head1": {"head1": ellipse(56, 50, y=112, colour="f0c8a0ff")},
        "eye": {"eye": ellipse(8, 8, x=12, y=116, colour="202020ff")},
        "shield": {"shield": rect(24, 50, x=30, y=50, colour="a0a0b0ff")},
        "weapon": {"weapon": rect(12, 70, x=42, y=80, colour="d0d0e0ff"),
                   "weapon_swing": rect(12, 70, x=70, y=50, colour="d0d0e0ff", rotation=-80)},
    }}
    swing = {"weapon": {"attachment": [{"time": 0, "name": "weapon"}, {"time": 0.2, "name": "weapon_swing"},
                                       {"time": 0.45, "name": "weapon"}]}}
    return {
        "skeleton": {"width": 120, "height": 150, "scale": SCALE, "atlas": "Skeleton/Hero01"},
        "bones": [{"name": "root"}],
        "slots": [{"name": "shield", "bone": "root", "attachment": "shield"},
                  {"name": "body", "bone": "root", "attachment": "body"},
                  {"name": "head1", "bone": "root", "attachment": "head1"},
                  {"name": "eye", "bone": "root", "attachment": "eye"},
                  {"name": "weapon", "bone": "root", "attachment": "weapon"}],
        "skins": skins,
        "animations": {
            "run": {"duration": 0.6,
                    "events": [{"time": 0.15, "name": "step", "int": 0}, {"time": 0.45, "name": "step", "int": 1}],
                    "slots": {"body": {"attachment": [{"time": 0, "name": "body"}, {"time": 0.3, "name": "body_step"}]}}},
            "attack1": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit", "int": 2}], "slots": swing},
            "attack2": {"duration": 0.5, "events": [{"time": 0.2, "name": "hit", "int": 3}], "slots": swing},
            "dead": {"duration": 0.4, "slots": fade(["shield", "body", "head1", "eye", "weapon"], 0.4)},
            "stun": {"duration": 0.6, "slots": {"eye": {"color": [
                {"time": 0, "color": "ffffffff"}, {"time": 0.3, "color": "ffffff00"}, {"time": 0.6, "color": "ffffffff"}]}}},
        },
    }


FAIRY_COLOURS = ["f06a9a", "6ac0f0", "f0c040", "9a6af0", "60d080", "f08a40"]


def fairy_skeleton(kind, number):
    """A winged fairy: the attacker holds a spark that flares on "attack", the healer a green
    cross. Wings flap by attachment; "dead" fades it out."""
    colour = FAIRY_COLOURS[(number - 1) % len(FAIRY_COLOURS)]
    hand = {"spark": ellipse(12, 12, x=16, y=22, colour="ffe060ff"),
            "spark_big": ellipse(24, 24, x=22, y=24, colour="fff0a0ff")} if kind == "Attacker" else \
        {"spark": rect(12, 4, x=16, y=22, colour="40d060ff"), "spark_big": rect(22, 7, x=18, y=22, colour="60f080ff")}
    cross = {"cross": rect(4, 12, x=16, y=22, colour="40d060ff"), "cross_big": rect(7, 22, x=18, y=22, colour="60f080ff")}
    skins = {"default": {
        "wing_back": {"wing_up": ellipse(22, 12, x=-10, y=30, colour="ffffffb0"),
                      "wing_down": ellipse(22, 10, x=-10, y=20, colour="ffffffb0")},
        "body": {"body": ellipse(18, 26, y=14, colour=colour + "ff")},
        "head": {"head": ellipse(16, 16, y=32, colour="f0c8a0ff")},
        "eye": {"eye": ellipse(4, 4, x=4, y=33, colour="202020ff")},
        "wing_front": {"wing_up": ellipse(20, 11, x=-6, y=32, colour="ffffffd0"),
                       "wing_down": ellipse(20, 9, x=-6, y=18, colour="ffffffd0")},
        "hand": hand,
    }}
    slots = [{"name": "wing_back", "bone": "root", "attachment": "wing_up"},
             {"name": "body", "bone": "root", "attachment": "body"},
             {"name": "head", "bone": "root", "attachment": "head"},
             {"name": "eye", "bone": "root", "attachment": "eye"},
             {"name": "wing_front", "bone": "root", "attachment": "wing_up"},
             {"name": "hand", "bone": "root", "attachment": "spark"}]
    if kind == "Healer":
        skins["default"]["cross"] = cross
        slots.append({"name": "cross", "bone": "root", "attachment": "cross"})

    def flap(period):
        half = round(period / 2, 3)
        return {w: {"attachment": [{"time": 0, "name": "wing_up"}, {"time": half, "name": "wing_down"}]}
                for w in ["wing_back", "wing_front"]}

    def flare(duration):
        names = ["hand"] + (["cross"] if kind == "Healer" else [])
        timelines = flap(duration / 2)
        for n in names:
            small, big = ("spark", "spark_big") if n == "hand" else ("cross", "cross_big")
            timelines[n] = {"attachment": [{"time": 0, "name": small}, {"time": round(duration * 0.3, 3), "name": big},
                                           {"time": round(duration * 0.8, 3), "name": small}]}
        return timelines

    animations = {
        "waiting": {"duration": 1.0, "slots": flap(1.0)},
        "running": {"duration": 0.4, "slots": flap(0.4)},
        "attack": {"duration": 0.5, "slots": flare(0.5)},
        "dead": {"duration": 1.0, "slots": fade([sl["name"] for sl in slots], 1.0)},
    }
    if kind == "Attacker":
        animations["attack2"] = {"duration": 0.4, "slots": flare(0.4)}
    return {
        "skeleton": {"width": 50, "height": 44, "scale": SCALE, "atlas": "Skeleton/Fairy/%sPet%d" % (kind, number)},
        "bones": [{"name": "root"}],
        "slots": slots,
        "skins": skins,
        "animations": animations,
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


MISSILES = ["HornMissile", "TreeMissile", "CactusMissile", "ArcherMissile", "DarkKnightMissile", "LancerMissile",
            "MiniDragonMissile", "DarkElfMissile", "SuccubusMissile"]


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
        files[ASSETS / "Prefab" / "Object" / "MonsterMissile" / (missile + ".json")] = {"name": missile}
    for kind in ["Attacker", "Healer"]:
        for number in range(1, 7):
            files[ASSETS / "Skeleton" / "Fairy" / ("%sPet%d.json" % (kind, number))] = fairy_skeleton(kind, number)
    for name, kind, boss in names:
        files[ASSETS / "Skeleton" / "Monster" / (name + ".json")] = monster_skeleton(name, kind, boss)
        files[ASSETS / "Prefab" / "Object" / "Monster" / (name + ".json")] = monster_template(name)
    return {path: json.dumps(doc, indent=2) + "\n" for path, doc in files.items()}


def main():
    return write_or_check(outputs())


if __name__ == "__main__":
    sys.exit(main())
