#!/usr/bin/env python3
"""Writes the effect templates under assets/Prefab/.

    python3 tools/content/generate_effects.py          # rewrite them
    python3 tools/content/generate_effects.py --check  # exit 1 when a committed file differs

Python 3 standard library only; the output depends only on this file.

Written:
  * the floating texts under assets/Prefab/Effect/ (HudEffect, BonusMissileHudEffect,
    HeroHudEffect, HeroCriticalEffect, HeroDashEffect, HeroCrashEffect, HeroMissEffect,
    MonsterMissEffect, MonsterCriticalEffect, FairyCriticalHudEffect, SkillUseStartEffect,
    HeroLevelUp, ItemGetEffect): a root that the effect manager places in interface units,
    with a child "Text" whose label shows the number or word over a dark shadow, and whose
    alpha and position tweens (off until the manager plays them) fade it and lift it;
  * the particle effects (hits, skills, heals, marks, the wave clear, the widget flashes,
    RunDust): one or two particle systems each, shaped as bright ellipses and squares, so
    that every effect reads without pictures. Effects that the manager shrinks by a fixed
    scale are drawn that much larger here, so that they show at their intended size;
  * assets/Prefab/Object/ParticleEffectObject.json: the empty carrier of a pooled particle
    effect.
"""
import json
import pathlib
import sys

from generated_files import write_or_check

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
EFFECT = ASSETS / "Prefab" / "Effect"
FONT = "Font/NanumGothicBold"
SHADOW = "#101010E0"

# Render queues: over the characters (2000) for battle effects; over the interface (3000)
# for the effects that sit on widgets or the text panel.
BATTLE_QUEUE = 2500
UI_QUEUE = 3400


# ---- Floating texts (interface units) ----

def label(text, size, colour, width=260):
    return {"type": "Label", "text": text, "font": FONT, "fontSize": size, "width": width, "height": size + 10,
            "depth": 10, "color": colour, "shadow": SHADOW, "overflow": "ResizeFreely", "alignment": "Center"}


def fade_and_lift(rise=60, alpha_time=0.4, alpha_delay=0.2, move_time=0.4):
    # Off at creation: the effect manager plays them.
    return [
        {"type": "TweenAlpha", "enabled": False, "from": 1, "to": 0, "duration": alpha_time, "delay": alpha_delay},
        {"type": "TweenPosition", "enabled": False, "from": [0, 0, 0], "to": [0, rise, 0], "duration": move_time,
         "method": "EaseOut"},
    ]


def pop(start=1.6, time=0.15):
    # Plays by itself when the text appears: a short punch from large to its size.
    return {"type": "TweenScale", "from": [start, start, 1], "to": [1, 1, 1], "duration": time, "method": "EaseOut"}


def text_effect(name, text, size, colour, root_parts=(), text_parts=None, extra_children=()):
    parts = list(text_parts) if text_parts is not None else fade_and_lift()
    return {
        "name": name,
        "components": list(root_parts),
        "children": [{"name": "Text", "components": [label(text, size, colour)] + parts}] + list(extra_children),
    }


def hud_script():
    return {"type": "HudEffectScript", "TA": "Text", "TP": "Text"}


def hero_script():
    # The root drifts and bobs: the manager places the root at each showing.
    return {"type": "HeroHudEffectScript", "DamageLabel": "Text", "mTrans": ""}


def item_get_effect():
    body_parts = [{"type": "Panel", "depth": 4}] + fade_and_lift(rise=50)
    return {
        "name": "ItemGetEffect",
        "children": [{"name": "Body", "components": body_parts, "children": [
            {"name": "Icon", "components": [{"type": "Sprite", "atlas": "Battle", "sprite": "equipment_ui_11",
                                             "width": 72, "height": 72, "depth": 1}]},
            {"name": "Count", "position": [62, -14, 0],
             "components": [label("x1", 34, "#FFFFFF", width=120)]},
        ]}],
    }


# ---- Particles ----

def particles(k=1.0, queue=BATTLE_QUEUE, **f):
    """A particle system. Lengths are the sizes seen on the field; k is the scale the effect
    manager gives the effect, so the template's own lengths are divided by it."""
    lengths = {"speed", "startSize", "endSize"}
    vectors = {"gravity", "emitBox"}
    out = {"type": "ParticleSystem", "playOnAwake": True, "renderQueue": queue}
    for key, value in f.items():
        if key in lengths:
            value = round(value / k, 6)
        elif key in vectors:
            value = [round(v / k, 6) for v in value]
        out[key] = value
    return out


def particle_effect(name, *systems):
    first, rest = systems[0], systems[1:]
    return {"name": name, "components": [first],
            "children": [{"name": "Layer%d" % (i + 1), "components": [s]} for i, s in enumerate(rest)]}


def burst(colour, k=1.0, size=0.05, speed=0.35, count=14, life=0.5, queue=BATTLE_QUEUE, shape="Ellipse", seed=1,
          end="00"):
    return particles(k, queue, maxParticles=count, burst=count, rate=0, emitTime=0.01, lifetime=life, speed=speed,
                     speedSpread=0.4, spread=360, startSize=size, endSize=size * 0.3, startColor=colour + "FF",
                     endColor=colour + end, shape=shape, seed=seed)


def rising(colour, k=1.0, size=0.04, speed=0.18, width=0.16, rate=24, time=1.0, life=0.6, loop=False,
           queue=BATTLE_QUEUE, shape="Ellipse", seed=2):
    return particles(k, queue, maxParticles=int(rate * life) + 4, burst=0, rate=rate, emitTime=time, loop=loop,
                     lifetime=life, speed=speed, speedSpread=0.3, direction=[0, 1, 0], spread=20, startSize=size,
                     endSize=size * 0.4, emitBox=[width, 0.02, 0], startColor=colour + "FF", endColor=colour + "00",
                     shape=shape, seed=seed)


def ring(colour, k=1.0, size=0.05, radius=0.12, count=12, life=0.4, loop=True, queue=BATTLE_QUEUE, seed=3):
    # A steady halo round the target: slow particles from a box the size of the target.
    return particles(k, queue, maxParticles=count + 4, burst=count, rate=count / life, emitTime=life, loop=loop,
                     lifetime=life, speed=0.02, speedSpread=0.5, spread=360, startSize=size, endSize=size,
                     emitBox=[radius * 2, radius * 2, 0], startColor=colour + "C0", endColor=colour + "00", seed=seed)


# Colours ("#RRGGBB"; the particles add their alpha).
RED, ORANGE, YELLOW, GOLD = "#FF4030", "#FF9020", "#FFE040", "#FFC830"
GREEN, LEAF, CYAN, BLUE, ICE = "#40FF60", "#60C040", "#40E0FF", "#4080FF", "#B0F0FF"
PURPLE, PINK, WHITE, DUST = "#C060FF", "#FF70C0", "#FFFFFF", "#B09070"


def particle_templates():
    t = {}
    # Monster missiles reaching the hero, at the manager's scales.
    t["MissileEffect/TreeMissileEffect"] = particle_effect("TreeMissileEffect", burst(LEAF, k=0.11, shape="Rect"))
    t["MissileEffect/CactusMissileEffect"] = particle_effect("CactusMissileEffect", burst(GREEN, k=0.3, size=0.03))
    t["MissileEffect/SuccubusMissileEffect"] = particle_effect("SuccubusMissileEffect", burst(PINK, k=0.1))
    # The hero's skills, over the hero for their time (attack-up is shrunk ten times more).
    t["SkillEffect/AttackUp"] = particle_effect("AttackUp", rising(RED, k=0.01, time=1.6, shape="Rect"))
    t["SkillEffect/SuperAttack"] = particle_effect(
        "SuperAttack", burst(ORANGE, k=0.1, size=0.07, speed=0.5, count=20), rising(YELLOW, k=0.1, time=2.5))
    t["SkillEffect/AttackSpeed"] = particle_effect("AttackSpeed", rising(YELLOW, k=0.1, time=1.6, speed=0.3))
    t["SkillEffect/DefenceUp"] = particle_effect("DefenceUp", rising(BLUE, k=0.1, time=1.6, shape="Rect"))
    t["SkillEffect/CriticalUp"] = particle_effect("CriticalUp", rising(ORANGE, k=0.1, time=1.6))
    t["SkillEffect/CriticalPercentUp"] = particle_effect("CriticalPercentUp", rising(GOLD, k=0.1, time=1.6))
    t["SkillEffect/AreaOfEffectAttack"] = particle_effect(
        "AreaOfEffectAttack", burst(ORANGE, k=0.1, size=0.12, speed=0.8, count=40, life=0.9),
        burst(RED, k=0.1, size=0.08, speed=0.4, count=24, life=1.2, seed=5))
    t["SkillEffect/AngryFairy"] = particle_effect(
        "AngryFairy", burst(PURPLE, k=0.1, size=0.08, speed=0.6, count=30, life=1.0))
    t["SkillEffect/GoldGetUp"] = particle_effect(
        "GoldGetUp", rising(GOLD, k=0.1, size=0.05, time=1.0, width=0.3, rate=30))
    # Placed at the hero or a monster, at the template's own scale.
    t["HeroRevival"] = particle_effect("HeroRevival", rising(WHITE, size=0.05, time=1.0, rate=40),
                                       burst(GOLD, size=0.04, count=16, life=0.8, seed=4))
    t["HealEffect"] = particle_effect("HealEffect", rising(GREEN, time=1.0, shape="Rect"))
    t["MonsterHealEffect"] = particle_effect("MonsterHealEffect", rising(GREEN, time=1.0, width=0.12))
    t["PoisonEffect"] = particle_effect("PoisonEffect", rising(PURPLE, time=1.0, speed=0.08, size=0.05))
    t["MonsterRevival"] = particle_effect("MonsterRevival", rising(WHITE, time=1.0, width=0.12, rate=30))
    t["MonsterSuperAttack"] = particle_effect("MonsterSuperAttack", burst(RED, size=0.07, speed=0.5, count=20))
    t["MonstesrSuicideBombing"] = particle_effect(
        "MonstesrSuicideBombing", burst(ORANGE, size=0.1, speed=0.6, count=30, life=0.7),
        burst(YELLOW, size=0.06, speed=0.3, count=16, life=0.5, seed=6))
    t["PotionHeroEffect"] = particle_effect("PotionHeroEffect", rising(PINK, time=1.0, rate=30))
    t["CriticalParticle"] = particle_effect("CriticalParticle", burst(YELLOW, size=0.035, speed=0.5, count=16,
                                                                      life=0.35, shape="Rect"))
    t["CriticalEffectParticle"] = particle_effect("CriticalEffectParticle", burst(YELLOW, k=0.15, size=0.04))
    t["LevelUpEffect"] = particle_effect("LevelUpEffect", rising(GOLD, time=1.0, rate=36, speed=0.25))
    # Marks that follow a monster: a halo for their time.
    t["MonsterShield"] = particle_effect("MonsterShield", ring(BLUE))
    t["MonsterInvinchibleEffect"] = particle_effect("MonsterInvinchibleEffect", ring(GOLD))
    # The freeze mark is scaled by the monster's size (0.3 for a normal monster).
    t["FreezeEffect"] = particle_effect("FreezeEffect", ring(ICE, k=0.3, size=0.04, radius=0.1),
                                        rising(WHITE, k=0.3, size=0.02, speed=0.05, loop=True, width=0.14, seed=7))
    t["BonusMissileEffect"] = particle_effect("BonusMissileEffect", burst(CYAN, size=0.04, count=12, life=0.4))
    # On the text panel, in interface units.
    t["KeyPress"] = particle_effect("KeyPress", ring(WHITE, size=28, radius=30, count=10, life=0.5, queue=UI_QUEUE))
    t["WaveClearEffect"] = particle_effect(
        "WaveClearEffect", burst(GOLD, size=26, speed=420, count=40, life=1.4, queue=UI_QUEUE, shape="Rect"),
        burst(WHITE, size=18, speed=260, count=24, life=1.0, queue=UI_QUEUE, seed=8))
    # Flashes on widgets, in the widget's units.
    t["CharacterUpgradeEffect"] = particle_effect("CharacterUpgradeEffect",
                                                  burst(GOLD, size=18, speed=160, count=16, queue=UI_QUEUE))
    t["SkillUseButtonEffect"] = particle_effect("SkillUseButtonEffect",
                                                ring(YELLOW, size=20, radius=46, count=14, life=0.6, loop=False,
                                                     queue=UI_QUEUE))
    t["EquipmentUpgrade"] = particle_effect("EquipmentUpgrade",
                                            rising(GOLD, size=16, speed=80, width=90, rate=20, time=4.0, life=0.8,
                                                   queue=UI_QUEUE))
    t["PotionButtonEffect"] = particle_effect("PotionButtonEffect",
                                              burst(PINK, size=18, speed=140, count=16, queue=UI_QUEUE))
    # The hero's run: played by a pooled particle object, not on its own.
    dust = particles(maxParticles=8, burst=4, rate=8, emitTime=0.3, lifetime=0.45, speed=0.12, speedSpread=0.5,
                     direction=[0, -0.5, 1], spread=70, startSize=0.12, endSize=0.3, startColor=DUST + "D0",
                     endColor=DUST + "00", seed=9)
    dust["playOnAwake"] = False
    t["RunDust"] = particle_effect("RunDust", dust)
    return t


def text_templates():
    t = {}
    t["HudEffect"] = text_effect("HudEffect", "0", 40, "#FFFFFF", [hud_script()])
    t["BonusMissileHudEffect"] = text_effect("BonusMissileHudEffect", "0", 36, "#60F0FF", [hud_script()])
    t["HeroHudEffect"] = text_effect("HeroHudEffect", "0", 44, "#FF3B30", [hero_script()], text_parts=[])
    t["HeroMissEffect"] = text_effect("HeroMissEffect", "MISS", 40, "#E0E0E0", [hero_script()], text_parts=[])
    t["HeroCriticalEffect"] = text_effect("HeroCriticalEffect", "0", 60, "#FFB020", [pop()], text_parts=[])
    t["HeroDashEffect"] = text_effect("HeroDashEffect", "0", 54, "#FFE040", [pop(1.3)])
    t["HeroCrashEffect"] = text_effect("HeroCrashEffect", "0", 56, "#FF7030", [pop(1.4)])
    t["MonsterMissEffect"] = text_effect("MonsterMissEffect", "MISS", 40, "#D0D0D0", [hud_script()])
    # The hero's critical wound: the number with the mark over it.
    t["MonsterCriticalEffect"] = text_effect(
        "MonsterCriticalEffect", "0", 52, "#FF2020", [pop()], text_parts=[],
        extra_children=[{"name": "Mark", "position": [0, 46, 0],
                         "components": [label("CRITICAL", 28, "#FFD040")]}])
    t["FairyCriticalHudEffect"] = text_effect("FairyCriticalHudEffect", "0", 50, "#40E0FF", [hud_script(), pop()])
    t["SkillUseStartEffect"] = text_effect("SkillUseStartEffect", "", 40, "#FFF060", [pop(1.4, 0.2)], text_parts=[])
    t["HeroLevelUp"] = text_effect("HeroLevelUp", "LEVEL UP", 44, "#FFD040", [pop(1.3)])
    t["ItemGetEffect"] = item_get_effect()
    return t


def outputs():
    files = {}
    for rel, doc in list(text_templates().items()) + list(particle_templates().items()):
        files[EFFECT / (rel + ".json")] = doc
    files[ASSETS / "Prefab" / "Object" / "ParticleEffectObject.json"] = {
        "name": "ParticleEffectObject", "components": [{"type": "ParticleEffectObject"}]}
    return {path: json.dumps(doc, indent=2) + "\n" for path, doc in files.items()}


def main():
    return write_or_check(outputs())


if __name__ == "__main__":
    sys.exit(main())
