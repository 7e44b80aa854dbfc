"""Balance model of the first tier: the reference player and the power of both sides.

The reference player plays waves 1 to 1000 once each, in order. Before every wave it spends
all its gold with the game's automatic stat upgrade (the cheapest of the six stats, again
and again; ties go to the earlier stat) and all its material with the automatic equipment
upgrade. After the wave it collects the expected gold and material of the wave's spawns,
the hurdle reward of wave 100 and the story bonus of each finished chapter. It uses no
skills, fairies, runes, sword energy, treasure chests, achievements or healing: those are
the player's margin.

Powers (one unit for both sides, so they share an axis):
  hero power    = maximum hit points x damage per second of the hero's own blows;
  monster power = sum over the wave's spawns of (hit points x the hero's attack / the damage
                  a hero blow does to it) x its damage per second against the hero.
Fighting the spawns one after another, the hero clears a wave without healing exactly when
hero power > monster power. Defence, critical hits, evasion and the strong-type factors
are the game's rules; a blow takes the cool-down plus SWING seconds of swing.

Used by tools/content/generate_tables.py (monster strength follows the reference hero) and
tools/content/plot_balance.py (the curves of docs/balance.png, from the committed tables).
"""
import csv
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TABLE_DIR = os.path.join(ROOT, "assets", "Tables")

SWING = 0.5            # seconds a swing takes at attack speed 1 (hero and monsters alike)
START_GOLD = 50000     # the first start's gift
BOSS_ATT = [3.0, 5.0, 7.0]   # strong-type factors of the game (Good, Better, Best)
BOSS_HP = [7.0, 11.0, 20.0]
BOSS_GOLD_BURSTS = 21  # a boss-flagged kill drops its gold 21 times
CRAZY_PERCENT = 10     # crazy monsters (never bosses) drop double gold
HURDLE_WAVE = 100
HURDLE_GOLD, HURDLE_MATERIAL = 2000000, 30
WAVES = 1000
STATS = ["Att", "SwordAtt", "Hp", "Def", "CtPower", "Heal"]  # the upgrade rule's visiting order
PRICE_STEP = {"Att": 26, "SwordAtt": 30, "Hp": 26, "Def": 34, "Heal": 30}
PRICE_BASE = {"Att": "nAttValue", "SwordAtt": "nSwordValue", "Hp": "nHpValue", "Def": "nDefValue",
              "CtPower": "nCtPowerValue", "Heal": "nHealValue"}


def numeric(rows):
    """Table rows with the number cells as int (or float where they hold a decimal point)."""
    out = []
    for r in rows:
        n = {}
        for k, v in r.items():
            if isinstance(v, str):
                try:
                    v = float(v) if "." in v else int(v)
                except ValueError:
                    pass
            n[k] = v
        out.append(n)
    return out


def read_table(name, table_dir=TABLE_DIR):
    with open(os.path.join(table_dir, name + ".csv"), newline="", encoding="utf-8") as f:
        return numeric(csv.DictReader(f))


def ct_power_price(level, base):
    c = level - 1
    if 676 <= level <= 1175:
        return 1105 * c - 524195
    if 176 <= level <= 675:
        return 405 * c - 51695
    if level >= 1176:
        return 2210 * c - 1822570
    if 4 <= level <= 175:
        return 110 * c - 70
    if level == 3:
        return 150
    return 25 * c + base


class Player:
    def __init__(self, hero, prices, equipment):
        self.hero, self.prices = hero, prices
        self.equip = {}
        for e in equipment:
            self.equip.setdefault(e["nType"], {})[e["nTypeIndex"]] = e
        self.levels = {s: 1 for s in STATS}
        self.gold = START_GOLD
        self.material = [0.0] * 4
        self.items = [0] * 4
        self.story_bonus = 0.0

    def price(self, stat):
        level = self.levels[stat]
        base = self.prices[PRICE_BASE[stat]]
        if stat == "CtPower":
            return ct_power_price(level, base)
        return base + PRICE_STEP[stat] * (level - 1)

    def spend(self):
        while True:
            best = min(STATS, key=lambda s: (self.price(s), STATS.index(s)))
            if self.price(best) > self.gold:
                break
            self.gold -= self.price(best)
            self.levels[best] += 1
        for slot in range(4):
            chain = self.equip[slot]
            while self.items[slot] + 1 in chain and self.material[slot] >= chain[self.items[slot]]["nMaterialNeedCount"]:
                self.material[slot] -= chain[self.items[slot]]["nMaterialNeedCount"]
                self.items[slot] += 1

    def ability(self, slot):
        v = self.equip[slot][self.items[slot]]["nAbilityValue"]
        return v * (0.001 if slot == 3 else 0.01)

    def stats(self):
        h, L = self.hero, self.levels
        att = h["nAtt"] + 12 * (L["Att"] - 1)
        att += int(self.ability(0) * att)
        hp = h["nHp"] + 450 * (L["Hp"] - 1)
        hp = int(self.ability(1) * hp + hp)
        defence = h["nDef"] + 10 * (L["Def"] - 1)
        defence += defence * self.ability(2)
        critical = (h["nCtPower"] + 0.3 * (L["CtPower"] - 1) + self.ability(3)) * 0.01
        crit_mult = 1 + h["nCtPercent"] / 100.0 * (critical - 1)
        return {"att": att, "hp": hp, "def": defence, "crit_mult": crit_mult, "dex": h["nDex"],
                "period": h["fCoolTime"] + SWING / h["fAttSpeed"], "att_level": L["Att"],
                "items": list(self.items)}

    def collect(self, spawns, monsters):
        gold = 0.0
        for w in spawns:
            row = monsters[w["nMonsterIndex"]]
            mean = (row["nGoldMin"] + row["nGoldMax"] - 1) / 2.0
            count, material = row["nDropItemCount"], row["nDropItemIndex"]
            if w["eStrongType"]:
                gold += mean * BOSS_GOLD_BURSTS
                if material < 4:
                    self.material[material] += 4 * count
            else:
                gold += mean * (1 + CRAZY_PERCENT / 100.0)
                if material < 4:
                    self.material[material] += row["nDropItemPercent"] / 100.0 * count
        self.gold += int(gold * (1 + self.story_bonus))


def by_wave(wave_rows):
    out = {}
    for w in wave_rows:
        out.setdefault(w["nWave"], []).append(w)
    return out


def reference_heroes(hero, prices, equipment, monsters, wave_rows, chapters):
    """The reference hero's stats on arrival at each wave 1-1000 (index wave - 1). Only the
    gold and drop columns of the monster rows are read."""
    player = Player(hero, prices, equipment)
    waves = by_wave(wave_rows)
    out = []
    for wave in range(1, WAVES + 1):
        player.spend()
        out.append(player.stats())
        player.collect(waves.get(wave, []), monsters)
        if wave == HURDLE_WAVE:
            player.gold += HURDLE_GOLD
            player.material = [m + HURDLE_MATERIAL for m in player.material]
        if wave % 10 == 0:
            player.story_bonus += chapters[(wave // 10 - 1) % 100]["nBonusGold"] * 0.01
    return out


def spawn_power(hero, row, strong):
    """Hit points (as the hero's blows see them) x damage per second of one spawn."""
    att, hp = row["nAtt"] * row["AttRevisionValue"], row["nHp"] * row["HpRevisionValue"]
    if strong:
        att *= BOSS_ATT[strong - 1]
        hp *= BOSS_HP[strong - 1]
    hit = max(hero["att"] - row["nDef"], 1) * (1 - row["nDex"] / 101.0)
    blow = att * (1 + row["nCt"] / 100.0 * (row["nCtp"] / 100.0 - 1))
    taken = blow - hero["def"] if hero["def"] < blow else 10.0
    dps = taken * (1 - hero["dex"] / 101.0) / (row["fCoolTime"] + SWING / row["fAttSpeed"])
    return hp * (hero["att"] / hit) * dps


def hero_power(hero):
    return hero["hp"] * hero["att"] * hero["crit_mult"] / hero["period"]


def wave_power(hero, spawns, monsters):
    return sum(spawn_power(hero, monsters[w["nMonsterIndex"]], w["eStrongType"]) for w in spawns)


def simulate(table_dir=TABLE_DIR):
    """Per wave: hero power, monster power and the reference hero's progress."""
    t = {n: read_table(n, table_dir) for n in
         ["Hero", "Hero_Upgrade", "Equipment", "Monster", "Wave", "Map_Change"]}
    heroes = reference_heroes(t["Hero"][0], t["Hero_Upgrade"][0], t["Equipment"], t["Monster"], t["Wave"],
                              t["Map_Change"])
    waves = by_wave(t["Wave"])
    out = []
    for wave, hero in enumerate(heroes, 1):
        out.append({"wave": wave, "hero": hero_power(hero),
                    "monster": wave_power(hero, waves.get(wave, []), t["Monster"]),
                    "att_level": hero["att_level"], "items": hero["items"]})
    return out


def kind_of_wave(wave):
    if wave % 100 == 0:
        return "world boss"
    if wave % 100 == 50:
        return "elite"
    if wave % 10 == 0:
        return "chapter boss"
    return "ordinary"


def summary(result):
    """One line per kind of wave: the ratio hero power / monster power."""
    lines = []
    for kind in ["ordinary", "chapter boss", "elite", "world boss"]:
        ratios = sorted(r["hero"] / r["monster"] for r in result if kind_of_wave(r["wave"]) == kind and r["monster"])
        below = sum(1 for x in ratios if x < 1)
        lines.append("%-12s %4d waves: hero/monster median %.2f, lowest %.2f, %d below 1" % (
            kind, len(ratios), ratios[len(ratios) // 2], ratios[0], below))
    last = result[-1]
    lines.append("at wave %d: attack level %d, equipment items %s" % (last["wave"], last["att_level"], last["items"]))
    return "\n".join(lines)


if __name__ == "__main__":
    print(summary(simulate()))
