#!/usr/bin/env python3
"""Generates the large balance tables of Quillbarrow as CSV sources under assets/Tables/.

    python3 tools/content/generate_tables.py          # rewrite the generated tables
    python3 tools/content/generate_tables.py --check  # exit 1 when a committed table differs
    python3 tools/content/plot_balance.py             # then redraw docs/balance.png

Python 3 standard library only. The output depends only on this file, balance_model.py and
the hand-written Hero.csv and Hero_Upgrade.csv: every random choice comes from one
random.Random(SEED) drawn in a fixed order, so a run writes the same bytes every time.
Generated: Monster, Wave, Map_Change, Equipment, Skill_Upgrade, Rune, Fairy_Upgrade,
Achievement, WorldBossMonster, and text_keys_from_tables.txt (the text keys that any table
names). The small tables (Hero, Hero_Upgrade, Tip, Story, Online_Achievement, Title,
Skill_Des, Item, Store_Buff, Fairy, PlayReward, Missions) are written by hand. Hand
edits of a generated CSV are fine but are lost at the next run unless carried in here.

Layout of the first tier (the tables hold one tier; the game builds tiers 2, 3, ... from it):
  * 10 worlds of 100 waves. World W (0-9) owns monster rows 17W .. 17W + 16: positions 0-14
    are its regular monsters, 15 its elite (the boss of the world's wave 50) and 16 its boss
    (the last spawn of the world's wave 100: the base monster of boss stage W + 1; for world 9
    the game takes row 168 in place of 169).
  * A world's waves form 10 chapters of 10 waves. Chapter c draws its regular monsters from
    positions c .. c + 5, its first waves from the weaker part of that window only. Wave k
    (0-8) has 4 + k // 3 + c // 3 spawns in rising create time; wave 9 is the boss wave:
    3 + c // 3 spawns, then the boss-class spawn (the window's first row as Good, the elite
    as Better in chapter 4, the world boss as Best in chapter 9). Each chapter spawns every
    monster of its hunt (the first five positions of its window).
  * The missile throwers (kinds 1, 2, 9, 15, 22) stand exactly on the rows that own a missile
    template in the game's fixed missile list; every other row is a melee kind. Each kind
    0-23 is on rows that the waves spawn. Kind -1 (SmallDevils) is no row: it is the copy a
    SmallDevil (20) splits off (a row of that kind would spawn off the lanes).

Economy per monster row i (position p): gold nGoldMin = GOLD_FACTOR * 10 * i + 10 and
nGoldMax = GOLD_FACTOR * 25 * i + 50 with GoldRevisionValue = GOLD_FACTOR on every row;
material p % 4, nDropItemCount = 1 + i // 4 at DROP_PERCENT %. These are the formulas the
game itself uses for the later tiers, so gold and drops run on without a jump at wave 1001.
Equipment: 270 items per slot (glow from item 170); item n needs 5 + n + n*n // 100 material
to move on; weapon and armor give 10n + n*n // 10 percent attack / hit points, the shield
2n percent defence, the helmet n critical-power points (1000n thousandths).

Monster strength follows the reference player of balance_model.py (each wave played once,
all gold on the automatic stat upgrade, all material on the automatic equipment upgrade, no
skills, fairies, runes, sword energy or healing). With A, D and H the reference hero's
attack, defence and hit points on arrival at the row's home wave (the mean wave of its
ordinary spawns; the elite's and boss's own boss wave):
    nHp  = share * kind * HP_BLOWS * A     (a regular monster takes about 2.8 hero blows)
    nAtt = share * (D + H / BLOWS_TO_FALL) / 1.025   (about 50 of its blows fell the hero)
    nDef = DEF_SHARE * A
share is 1, for the elite 0.62 and for the world boss 0.45 (they spawn only with the game's
x11 / x20 hit point and x5 / x7 attack factors); kind is 0.8 for throwers, 1.15 for the
Revival and invincible kinds.

Intended balance curve (docs/balance.png, drawn from the committed tables):
  * hero power = hit points x damage per second of the reference hero; monster power of a
    wave = the sum over its spawns of hit points x damage per second against that hero (as
    the hero's blows and defence see them). Fought one after another, the spawns of a wave
    fall without healing exactly when hero power > monster power.
  * Gold grows linearly with the row, so the reference player's gold grows with the square of
    the wave; prices grow linearly per level, so attack and hit points each grow with the
    square root of the gold; equipment multiplies both. The hero line therefore climbs about
    x1,400,000 over the tier (x5 at the hurdle reward of wave 100 alone), and the monsters
    climb with it: hero/monster stays about 4.5 on ordinary waves (1.3 at its lowest, where a
    chapter's last ordinary waves reach the top of its window; 4 to 18 on a chapter's
    first waves), about 1.1 on a chapter's boss wave, 0.9 on a world's wave 50 and 0.7 on its
    wave 100. The boss waves thus ask for skills, the heal button, a fairy or some farming;
    a lost wave sends the player one wave back, where the gold keeps coming.
  * Tier 2 and later: the game repeats the 1,000 waves with rows made from these: hit points
    x1.05 per row (about x4,000 per tier) and attack in its 17-row pattern, while gold and
    drops only grow linearly, so each tier is a wall that asks for the equipment chain past
    item 170. The boss table covers every tier whose generated hit points stay within 64
    bits (4 tiers: 40 stages and the locked 41st the stage list shows), and the store's gold
    treasure (row 0's GoldRevisionValue x a wave's nGoldMax x 200) stays within 32 bits in
    all of them.
"""
import argparse
import csv
import io
import os
import random
import sys

import balance_model

SEED = 20240611

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TABLE_DIR = os.path.join(ROOT, "assets", "Tables")

ROWS_PER_TIER = 170
WORLDS = 10
ROWS_PER_WORLD = 17
WAVES = 1000

# ---- monster curve ----
HP_BLOWS = 2.8        # a regular monster takes about this many blows of the reference hero
BLOWS_TO_FALL = 50.0  # ... and needs about this many blows (beyond defence) to fell it
DEF_SHARE = 0.05      # its defence takes this share off the hero's blows
GOLD_FACTOR = 6       # GoldRevisionValue of every row: gold = GOLD_FACTOR * 10 * row + 10 ...
DROP_PERCENT = 20     # chance of a material drop (bosses always drop four)

# Kinds per world and position (17 each). The missile rows follow the game's missile list.
KIND_NAMES = {
    0: "Normal", 1: "LongAttackArc", 2: "LongAttackStraight", 3: "GroundUp", 4: "SkyDown",
    5: "DieWithFriendHeal", 6: "Poison", 7: "Stun", 8: "SwordMissileAbsorb", 9: "LongAttackYRandom",
    10: "ShowNHide", 11: "Revival", 12: "Invinchible", 13: "Runner", 14: "SuperAttack", 15: "Escape",
    16: "AngryMonster", 17: "EarthQuake", 18: "SuicideBombing", 19: "Healer", 20: "SmallDevil",
    21: "EarthQuakeUpgrade", 22: "LongAttackSwordLock", 23: "SwordClear",
}
MISSILE_KINDS = {1, 2, 9, 15, 22}
WORLD_KINDS = [
    [0, 1, 0, 2, 0, 13, 1, 0, 13, 0, 0, 2, 0, 1, 13, 0, 16],
    [0, 1, 3, 2, 0, 13, 1, 3, 0, 6, 0, 2, 6, 1, 3, 14, 16],
    [0, 9, 4, 1, 3, 6, 2, 4, 7, 0, 13, 9, 7, 1, 4, 14, 17],
    [3, 2, 4, 9, 5, 7, 1, 19, 5, 0, 6, 15, 19, 2, 4, 16, 17],
    [0, 15, 10, 1, 8, 10, 9, 8, 5, 13, 19, 2, 10, 22, 7, 14, 21],
    [3, 1, 11, 22, 12, 11, 15, 4, 12, 6, 10, 9, 18, 2, 19, 17, 22],
    [4, 9, 20, 1, 18, 20, 22, 11, 12, 8, 5, 15, 20, 2, 7, 21, 1],
    [0, 2, 23, 15, 20, 23, 9, 12, 18, 10, 11, 22, 19, 14, 8, 1, 17],
    [3, 0, 4, 23, 6, 7, 21, 20, 12, 18, 10, 11, 8, 19, 23, 16, 21],
    [20, 22, 23, 1, 21, 12, 15, 11, 18, 19, 10, 9, 8, 2, 23, 17, 21],
]
# The game's missile templates by row (its fixed list); rows not listed throw nothing.
MISSILE_ROWS = {}
for _rows, _name in [
    ((1, 3, 6, 11, 13), "HornMissile"), ((18, 20, 23, 28, 30), "TreeMissile"),
    ((35, 37, 40, 45, 47), "CactusMissile"), ((52, 54, 57, 62, 64), "ArcherMissile"),
    ((69, 71, 74, 79, 81), "DarkKnightMissile"), ((86, 88, 91, 96, 98, 101), "LancerMissile"),
    ((103, 105, 108, 113, 115, 118), "MiniDragonMissile"), ((120, 122, 125, 130, 134), "DarkElfMissile"),
    ((154, 156, 159, 164, 166), "SuccubusMissile"),
]:
    for _r in _rows:
        MISSILE_ROWS[_r] = _name

# ---- equipment ----
EQUIP_ITEMS = 270
EQUIP_SLOTS = ["Weapon", "Armor", "Shield", "Helmet"]
EQUIP_PICTURE = ["weapon", "armor", "shield", "helmet"]

# ---- skills ----
SKILL_LEVELS = 20
RUNE_LEVELS = 25
FAIRY_LEVELS = 20

def templates_for_kind(kind):
    """Monster template of a kind: "Monster00" .. "Monster23" (the kind number)."""
    return "Monster%02d" % kind


def world_skin(world):
    return "World%02d" % (world + 1)


# The elite and the boss spawn only with the game's strong-type factors (x11 / x20 hit points,
# x5 / x7 attack), so their rows carry a share of the regular strength of their wave.
BOSS_SHARE = {15: 0.62, 16: 0.45}


def kind_hp(kind):
    # Throwers hit from afar and are a little frailer; the kinds that come back (Revival) or
    # turn invincible (Invinchible, EarthQuakeUpgrade) a little tougher.
    if kind in MISSILE_KINDS:
        return 0.8
    if kind in (11, 12, 21):
        return 1.15
    return 1.0


def fmt_frac(x):
    """A fraction with at most three decimals, the way the table sources write them."""
    v = int(round(x * 1000))
    s = "-" if v < 0 else ""
    v = abs(v)
    whole, frac = divmod(v, 1000)
    if frac == 0:
        return "%s%d" % (s, whole)
    return ("%s%d.%03d" % (s, whole, frac)).rstrip("0")


# ---------------------------------------------------------------------------------------
# Monster table


def monster_rows():
    """The monster rows without their strength (nHp, nAtt, nDef: see fit_strength)."""
    rows = []
    for i in range(ROWS_PER_TIER):
        world, pos = divmod(i, ROWS_PER_WORLD)
        kind = WORLD_KINDS[world][pos]
        missile = MISSILE_ROWS.get(i, "")
        if (kind in MISSILE_KINDS) != bool(missile):
            raise SystemExit("row %d: kind %d does not match the missile list" % (i, kind))
        boss = pos >= 15
        show = (360, 620) if kind in (3, 4) else (0, 0)
        move = {13: 4.5, 3: 3.0, 4: 3.0}.get(kind, 3.5)
        rows.append({
            "nIndex": i,
            "eType": kind,
            "nAtt": 0,
            "fAttSpeed": fmt_frac(1.0),
            "fCoolTime": fmt_frac(2.5 if missile else 1.5),
            "nHp": 0,
            "nDef": 0,
            "nCtp": 150,
            "nCt": 10 if boss else 5,
            "nDex": 2 + world // 2,
            "nMove": fmt_frac(move),
            "nMoveAniSpeed": fmt_frac(1.0),
            "nDropItemIndex": pos % 4,
            "nDropItemCount": 1 + i // 4,
            "nDropItemPercent": DROP_PERCENT,
            "nGoldMin": GOLD_FACTOR * 10 * i + 10,
            "nGoldMax": GOLD_FACTOR * 25 * i + 50,
            "nShowMin": show[0],
            "nShowMax": show[1],
            "fMonsterScale": fmt_frac({15: 1.15, 16: 1.3}.get(pos, 1.0)),
            "strMonsterName": "MonsterName_%02d" % kind,
            "strPrefabName": templates_for_kind(kind),
            "strPrefabSkinName": world_skin(world),
            "strMissilePrefabName": missile,
            "strComment": "world %d %s %s" % (world + 1, "boss" if pos == 16 else "elite" if pos == 15 else
                                              "row %d" % pos, KIND_NAMES[kind]),
            "strMonsterMent": "",
            "strHeroMent": "",
            "AttRevisionValue": fmt_frac(1.0),
            "HpRevisionValue": fmt_frac(1.0),
            "GoldRevisionValue": fmt_frac(GOLD_FACTOR),
        })
    return rows


def home_waves(waves):
    """The wave a row's strength is made for: the mean wave of its ordinary spawns, or for the
    elite and the boss the wave they are the boss of."""
    seen = {}
    for wave, spawns in waves.items():
        for monster, strong, _ in spawns:
            pos = monster % ROWS_PER_WORLD
            if pos in BOSS_SHARE:
                if strong:
                    seen.setdefault(monster, []).append(wave)
            elif not strong:
                seen.setdefault(monster, []).append(wave)
    return {m: sum(w) / len(w) for m, w in seen.items()}


def fit_strength(monsters, waves, heroes):
    """Fills nHp, nAtt and nDef from the reference hero on arrival at each row's home wave."""
    homes = home_waves(waves)
    for row in monsters:
        i = row["nIndex"]
        if i not in homes:
            raise SystemExit("monster row %d is never spawned" % i)
        home = homes[i]
        lo = heroes[int(home) - 1]
        hi = heroes[min(int(home), len(heroes) - 1)]
        f = home - int(home)
        hero = {k: lo[k] + (hi[k] - lo[k]) * f for k in ("att", "hp", "def")}
        share = BOSS_SHARE.get(i % ROWS_PER_WORLD, 1.0)
        row["nHp"] = int(round(share * kind_hp(row["eType"]) * HP_BLOWS * hero["att"]))
        row["nAtt"] = int(round(share * (hero["def"] + hero["hp"] / BLOWS_TO_FALL) / 1.025))
        row["nDef"] = int(DEF_SHARE * hero["att"])


# ---------------------------------------------------------------------------------------
# Waves and chapters


def chapter_window(chapter_in_world):
    """The regular positions a chapter draws from."""
    return list(range(chapter_in_world, chapter_in_world + 6))


def wave_spawns(rng):
    """Per wave (1-1000) the list of (monster row, strong type, create time)."""
    waves = {}
    for world in range(WORLDS):
        base = world * ROWS_PER_WORLD
        for chapter in range(10):
            window = chapter_window(chapter)
            # Each window position at least once per chapter so every hunt can be finished.
            must = list(window)
            for k in range(10):
                wave = world * 100 + chapter * 10 + k + 1
                # The chapter's last wave is its boss wave: a few regular spawns, then the boss.
                count = 3 + chapter // 3 if k == 9 else 4 + k // 3 + chapter // 3
                # The first waves of a chapter keep to its weaker positions.
                usable = window[:min(len(window), 2 + (k + 1) // 2)]
                picks = []
                for _ in range(count):
                    ready = [p for p in must if p in usable]
                    if ready and rng.random() < 0.5:
                        p = rng.choice(ready)
                        must.remove(p)
                        picks.append(p)
                    else:
                        weights = [1.0 + j for j in range(len(usable))]
                        picks.append(rng.choices(usable, weights)[0])
                if k == 9:
                    picks.extend(must)  # whatever the chapter has not shown yet
                    must = []
                # Weak ones first, so the wave builds up.
                picks.sort(key=lambda p: (p, rng.random()))
                spawns = []
                t = 0.5
                for p in picks:
                    spawns.append((base + p, 0, round(t, 1)))
                    t += rng.choice([1.2, 1.5, 1.8, 2.0, 2.4])
                if k == 9:
                    if chapter == 9:
                        boss = (base + 16, 3)
                    elif chapter == 4:
                        boss = (base + 15, 2)
                    else:
                        boss = (base + window[0], 1)
                    spawns.append((boss[0], boss[1], round(t + 1.5, 1)))
                waves[wave] = spawns
    return waves


def wave_rows(waves):
    rows = []
    for wave in range(1, WAVES + 1):
        for monster, strong, t in waves[wave]:
            rows.append({"nIndex": len(rows), "nWave": wave, "nMonsterIndex": monster, "eStrongType": strong,
                         "fCreateTime": fmt_frac(t)})
    return rows


# Story scenes are played when a chapter is entered: scenario number + 1 per chapter.
CHAPTER_SCENARIO = {0: 1, 99: 11}
for _w in range(1, WORLDS):
    CHAPTER_SCENARIO[_w * 10] = _w + 1


def map_change_rows(waves):
    rows = []
    for c in range(100):
        world, chapter = divmod(c, 10)
        base = world * ROWS_PER_WORLD
        wanted = [base + p for p in chapter_window(chapter)[:5]]
        seen = {m for w in range(c * 10 + 1, c * 10 + 11) for m, _, _ in waves[w]}
        if not set(wanted) <= seen:
            raise SystemExit("chapter %d hunts a monster its waves do not spawn" % c)
        rows.append({
            "nIndex": c,
            "nWantedIndex[0]": wanted[0], "nWantedIndex[1]": wanted[1], "nWantedIndex[2]": wanted[2],
            "nWantedIndex[3]": wanted[3], "nWantedIndex[4]": wanted[4],
            "nWantedMaxCount": 20 + 2 * chapter,
            "nBonusGold": 1 if world < 5 else 2,
            "nScenarioIndex": CHAPTER_SCENARIO.get(c, 0),
            "strTitleText": "StoryTitle_%02d" % c,
            "strText": "StoryText_%02d" % c,
            "strQuestText": "StoryQuest_%02d" % c,
            "strProgression": "%d-%d" % (world + 1, chapter + 1),
            "nPortrait": world + 1,
        })
    return rows


# ---------------------------------------------------------------------------------------
# Equipment


def equip_need(n):
    return 0 if n == EQUIP_ITEMS - 1 else 5 + n + n * n // 100


def equip_ability(slot, n):
    if slot in (0, 1):
        return 10 * n + n * n // 10
    if slot == 2:
        return 2 * n
    return 1000 * n


def equipment_rows():
    rows = []
    for slot in range(4):
        for n in range(EQUIP_ITEMS):
            group = (n + 10) // 10  # look group: ceil((n + 1) / 10)
            rows.append({
                "nIndex": len(rows),
                "nType": slot,
                "nTypeIndex": n,
                "nGrade": min(4, n // 54),
                "nAbilityValue": equip_ability(slot, n),
                "nImageIndex": "%s%d" % (EQUIP_PICTURE[slot], group),
                "nMaterialsIndex": slot,
                "nMaterialNeedCount": equip_need(n),
                "nStrengthStep": n % 10,
                "strName": "EquipName_%s_%02d" % (EQUIP_SLOTS[slot], group),
            })
    return rows


# ---------------------------------------------------------------------------------------
# Upgrade ladders: skills, runes, fairies

# (first price, price growth per level, ability at level L, cool time at level 1 and at the top)
SKILLS = [
    (2000, 1.45, lambda L: 40 * L * (10 + L) // 10, 120, 80),    # AttackUp: flat attack
    (3000, 1.45, lambda L: 200 + 40 * (L - 1), 90, 60),           # SuperAttack: percent
    (4000, 1.45, lambda L: 10 + (L - 1), 150, 100),               # AttackSpeedUp: seconds
    (3000, 1.45, lambda L: 10 + (L - 1), 150, 100),               # HeroDefUp: seconds
    (3000, 1.45, lambda L: 10 + (L - 1), 150, 100),               # CriticalUp: seconds
    (4000, 1.45, lambda L: 10 + (L - 1), 150, 100),               # CriticalPercentUp: seconds
    (8000, 1.45, lambda L: 300 + 50 * (L - 1), 60, 40),           # AreaOfEffectAttack: percent of attack
    (8000, 1.45, lambda L: 2 + 0.1 * (L - 1), 60, 40),            # AreaOfEffectFreeze: seconds
    (5000, 1.45, lambda L: 20 * L * (10 + L) // 10, 120, 80),    # SwordisAngry: flat sword damage
    (10000, 1.45, lambda L: 20 + 2 * (L - 1), 300, 200),          # GoldUp: percent of gold
]


def skill_upgrade_rows():
    rows = []
    for s, (price, growth, ability, cool_first, cool_last) in enumerate(SKILLS):
        for L in range(1, SKILL_LEVELS + 1):
            cool = cool_first + (cool_last - cool_first) * (L - 1) // (SKILL_LEVELS - 1)
            rows.append({
                "nIndex": len(rows), "nSkillIndex": s, "nSkillLevel": L,
                "nSkillUpCost": int(round(price * growth ** (L - 1), -1)),
                "nSkillAbility": fmt_frac(ability(L)), "nSkillCoolTime": cool,
            })
    return rows


# Per rune type: (first cost, cost step per level, ability step per level). Level 1 gives 0.
RUNES = [(2, 1, 0.02), (2, 1, 0.5), (2, 1, 0.3), (5, 2, 5.0), (5, 2, 5.0)]


def rune_rows():
    rows = []
    for t, (cost, step, gain) in enumerate(RUNES):
        for L in range(1, RUNE_LEVELS + 1):
            rows.append({"Unused": 0, "eRuneType": t, "nLevel": L,
                         "nCost": 0 if L == RUNE_LEVELS else cost + step * (L - 1),
                         "fAbillity": fmt_frac(gain * (L - 1))})
    return rows


# Levelled fairies 1-3 of each kind: (ability at level 1 in hundredths, gain per level).
FAIRY_LEVELLED = {1: (10, 3), 2: (15, 4), 3: (20, 5)}


def fairy_upgrade_rows():
    rows = []
    for ftype in (0, 1):
        for key, (first, gain) in sorted(FAIRY_LEVELLED.items()):
            for L in range(1, FAIRY_LEVELS + 1):
                rows.append({"nIndex": len(rows), "nFairyType": ftype, "nFairySkillType": key, "nFairyLevel": L,
                             "nFairyPrice": 0 if L == 1 else 10 * key + 5 * (L - 2),
                             "nFairyAbility": first + gain * (L - 1)})
    return rows


# ---------------------------------------------------------------------------------------
# Achievements: 16 chains of 10 steps, in condition order

ACHIEVEMENT_TARGETS = [
    [1, 3, 5, 10, 20, 35, 50, 75, 100, 150],                                   # AchievementClear
    [50, 200, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000],             # MonsterKill
    [10, 30, 60, 100, 200, 400, 700, 1000, 2000, 4000],                        # CharacterUpgrade
    [10, 30, 50, 100, 200, 300, 500, 700, 900, 1000],                          # WaveClear
    [5, 20, 50, 100, 200, 400, 700, 1000, 1500, 2000],                         # SkillUse
    [1, 5, 10, 20, 40, 60, 90, 120, 160, 200],                                 # SkillUpgrade
    [1, 3, 5, 10, 20, 30, 50, 75, 100, 150],                                   # GetTreasureBox
    [50, 200, 500, 1000, 3000, 6000, 10000, 20000, 40000, 80000],              # TouchHeal
    [1, 3, 5, 10, 20, 35, 50, 75, 100, 150],                                   # DeathAfterLive
    [1, 3, 5, 10, 20, 35, 50, 75, 100, 150],                                   # Death
    [600, 1800, 3600, 7200, 14400, 28800, 57600, 115200, 230400, 460800],      # TotalPlayTime (s)
    [1, 10, 50, 100, 500, 1000, 5000, 10000, 50000, 200000],                   # GetTotalGold (x 10,000)
    [10, 50, 100, 300, 600, 1000, 2000, 4000, 7000, 10000],                    # GetItem
    [1, 5, 10, 25, 50, 100, 170, 300, 500, 800],                               # BuyEquipment
    [10, 50, 100, 300, 500, 1000, 2000, 3000, 5000, 10000],                    # BuyMagicStone
    [1, 3, 5, 10, 20, 35, 50, 75, 100, 150],                                   # WatchAD
]


def achievement_rows():
    rows = []
    for chain, targets in enumerate(ACHIEVEMENT_TARGETS):
        for step, target in enumerate(targets):
            stones = step % 3 == 2  # every third step pays magic stones
            reward = 5 * (step + 1) if stones else int(round(5000 * 2.6 ** step, -2))
            rows.append({"Unused": 0, "nIndex": chain, "eRewardType": 1 if stones else 0, "eType": 0,
                         "nOrder": step + 1, "nRewardCount": reward,
                         "strName": "AchievementName_%02d" % chain, "strText": "AchievementText_%02d" % chain,
                         "nRewardConditionCountMax": target})
    return rows


# ---------------------------------------------------------------------------------------
# Boss stages


def tiers_in_range(monsters):
    """Tiers whose generated hit points stay in 64-bit range: the game's tier rule multiplies
    hit points by 1.05 per row, and the strongest spawn is a Best one (x20)."""
    last = max(m["nHp"] for m in monsters) * 20
    tiers = 1
    while last * 1.05 ** ROWS_PER_TIER < 2 ** 63:
        last *= 1.05 ** ROWS_PER_TIER
        tiers += 1
    return tiers


def check_store_gold(monsters, waves, tiers):
    """The store's gold treasure is 200 x row 0's GoldRevisionValue x the sum of the wave's
    nGoldMax (as the game builds them for each tier), formed in 32 bits."""
    for tier in range(tiers):
        for wave, spawns in waves.items():
            total = 0
            for monster, _, _ in spawns:
                n = monster + tier * ROWS_PER_TIER
                gold_max = monsters[monster]["nGoldMax"] if tier == 0 else int(GOLD_FACTOR * 25 * n + 50)
                total += int(GOLD_FACTOR * gold_max)
            if total * 200 >= 2 ** 31:
                raise SystemExit("wave %d of tier %d: the store's gold treasure leaves 32 bits" % (wave, tier + 1))


def boss_stage_count(monsters):
    """The stages of every tier in range, plus the locked next one the stage list shows."""
    return tiers_in_range(monsters) * 10 + 1


def boss_rows(monsters):
    rows = []
    for k in range(1, boss_stage_count(monsters) + 1):
        tier = (k - 1) // 10
        world = (k - 1) % 10
        row = {
            "nIndex": k - 1, "eType": 0,
            "nAtt": 50 + 10 * (k - 1),  # percent added to the base monster's attack
            "fAttSpeed": fmt_frac(1.0), "fCoolTime": fmt_frac(1.5), "nHp": 5000000, "nDef": 0,
            "nCtp": 150, "nCt": 10, "nDex": 0, "nMove": fmt_frac(3.0), "nMoveAniSpeed": fmt_frac(1.0),
            "nDropItemIndex": 0, "nDropItemCount": 0, "nDropItemPercent": 0, "nGoldMin": 0, "nGoldMax": 0,
            "nShowMin": 0, "nShowMax": 0, "fMonsterScale": fmt_frac(1.6),
            "strMonsterName": "",  # the boss takes its name from its base monster
            "strPrefabName": "Boss%02d" % (world + 1),
            "strPrefabSkinName": "Tier%02d" % (tier + 1),
            "strMissilePrefabName": "", "strComment": "boss stage %d" % k,
            "strMonsterMent": "", "strHeroMent": "",
            "AttRevisionValue": fmt_frac(1.0), "HpRevisionValue": fmt_frac(1.0), "GoldRevisionValue": fmt_frac(0),
            "nNeedTicketValue": 2 + (k - 1) // 5,
        }
        scale = 1 + (k - 1) // 2
        for name, lo, hi in [("WeaponMaterial", 10, 20), ("ArmorMaterial", 10, 20), ("ShieldMaterial", 10, 20),
                             ("HelmetMaterial", 10, 20)]:
            row[name + ".Min"] = lo * scale
            row[name + ".Max"] = hi * scale
        for name, lo, hi in [("SRune", 1, 3), ("CRune", 1, 3), ("ERune", 1, 3), ("ARune", 2, 5), ("HRune", 2, 5)]:
            row[name + ".Min"] = lo + (k - 1) // 3
            row[name + ".Max"] = hi + (k - 1) // 3
        gold = GOLD_FACTOR * 25 * (17 * k - 1)
        row["Gold.Min"] = gold * 20
        row["Gold.Max"] = gold * 40
        row["MagicStone.Min"] = 20  # chance in percent after the first result
        row["MagicStone.Max"] = 20 + 10 * (k - 1)
        for j, v in enumerate([2, 2, 3, 3, 4, 5]):
            row["CrayzyStep[%d]" % j] = v
        for j, v in enumerate([5, 5, 5, 10, 10, 10]):
            row["RewardStep[%d]" % j] = v
        for j, v in enumerate([30, 20, 20, 15, 15, 10]):
            row["TimeStep[%d]" % j] = v
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------
# Output

# Columns that hold text keys, per table (strProgression and strComment are not keys).
TEXT_KEY_COLUMNS = {
    "Monster": ["strMonsterName", "strMonsterMent", "strHeroMent"],
    "WorldBossMonster": ["strMonsterName", "strMonsterMent", "strHeroMent"],
    "Tip": ["strTextCode"],
    "Equipment": ["strName"],
    "Achievement": ["strName", "strText"],
    "Title": ["strText"],
    "Map_Change": ["strTitleText", "strText", "strQuestText"],
    "Skill_Des": ["strSkillName", "strSkillText", "strSkillNextText", "strSkillUnlockText"],
    "Item": ["strItemName", "strItemText"],
    "Store_Buff": ["strBuffName", "strBuffText"],
    "Fairy": ["strName", "strSkillComment"],
}

GENERATED = {
    "Monster": lambda ctx: ctx["monsters"],
    "Wave": lambda ctx: wave_rows(ctx["waves"]),
    "Map_Change": lambda ctx: map_change_rows(ctx["waves"]),
    "Equipment": lambda ctx: equipment_rows(),
    "Skill_Upgrade": lambda ctx: skill_upgrade_rows(),
    "Rune": lambda ctx: rune_rows(),
    "Fairy_Upgrade": lambda ctx: fairy_upgrade_rows(),
    "Achievement": lambda ctx: achievement_rows(),
    "WorldBossMonster": lambda ctx: boss_rows(ctx["monsters"]),
}


def to_csv(rows):
    """CSV of rows built as dicts in the table's column order (the build's table compiler
    checks that order against the game's schema)."""
    columns = list(rows[0])
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(columns)
    for r in rows:
        if list(r) != columns:
            raise SystemExit("row %r does not have the columns of the first row" % r.get("nIndex"))
        w.writerow([r[c] for c in columns])
    return out.getvalue()


def text_keys():
    keys = set()
    for table, cols in TEXT_KEY_COLUMNS.items():
        with open(os.path.join(TABLE_DIR, table + ".csv"), newline="", encoding="utf-8") as f:
            for r in csv.DictReader(f):
                keys.update(r[c] for c in cols if r[c])
    return "".join(k + "\n" for k in sorted(keys))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="compare with the committed tables, write nothing")
    args = ap.parse_args()

    rng = random.Random(SEED)
    ctx = {"monsters": monster_rows(), "waves": wave_spawns(rng)}
    heroes = balance_model.reference_heroes(
        balance_model.read_table("Hero")[0], balance_model.read_table("Hero_Upgrade")[0],
        balance_model.numeric(equipment_rows()), balance_model.numeric(ctx["monsters"]),
        balance_model.numeric(wave_rows(ctx["waves"])), balance_model.numeric(map_change_rows(ctx["waves"])))
    fit_strength(ctx["monsters"], ctx["waves"], heroes)
    check_store_gold(ctx["monsters"], ctx["waves"], tiers_in_range(ctx["monsters"]))
    outputs = {}
    for name, build in GENERATED.items():
        outputs[name + ".csv"] = to_csv(build(ctx))

    differ = []
    for fname, text in outputs.items():
        path = os.path.join(TABLE_DIR, fname)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            differ.append(fname)
            if not args.check:
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(text)
    keys_path = os.path.join(TABLE_DIR, "text_keys_from_tables.txt")
    keys = text_keys()
    old_keys = open(keys_path, encoding="utf-8").read() if os.path.exists(keys_path) else None
    if old_keys != keys:
        differ.append("text_keys_from_tables.txt")
        if not args.check:
            with open(keys_path, "w", encoding="utf-8", newline="") as f:
                f.write(keys)
    if args.check:
        for d in differ:
            print("differs: " + d)
        return 1 if differ else 0
    print("wrote %d tables; changed: %s" % (len(outputs), ", ".join(differ) or "none"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
