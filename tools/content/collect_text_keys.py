#!/usr/bin/env python3
"""Lists the text keys that the game's screens use, one a line, sorted.

Reads the Markdown screen descriptions given on the command line and picks out the
double-quoted names that stand where a text is looked up by key: after "text of",
"key", "toast", "caption", "the words" and the like, in table columns headed by a key
or text, and in lists that continue such a name. It expands ranges ("X_1" to text of
"X_9") and the key families that the code builds from a prefix and a name:
"MonsterSkillText_" + every monster kind of src/data/define_enum.cpp, and
"MissionRewardText_" + every kind word of the "MissionToastText_" keys.

  tools/content/collect_text_keys.py DESCRIPTION.md... > tools/content/known_text_keys.txt
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

NAME = re.compile(r'"([A-Za-z][A-Za-z0-9_]*)"')
# A cue right before the name: the name is looked up in the text table.
STRONG = re.compile(r'(?i)(\btexts? (of|key)|\btext\b|\bkeys?\b|GetText|toast|\bwords\b|caption|titles?\b)\W*$')
# A cue somewhat before the name, for names that start with a capital.
LOOSE = re.compile(r'(?i)(\btexts?\b|\bkeys?\b|GetText|toast|\bwords\b|caption|titles?\b)')
# "`SomeLabel` = " or "shows" right before the name.
LABEL = re.compile(r'(Label\w*`?\s*(=|←|:)?|\bshows?\b)\s*(the\s+)?$')
HEADER = re.compile(r'(?i)key|text|caption|title')
RANGE = re.compile(r'"([A-Za-z][A-Za-z0-9_]*?)(\d+)" to (?:text of )?"\1(\d+)"')

# Quoted names that sit next to such cues but are no text keys: scenes, objects, colours,
# settings, reply members and literal labels.
NOT_KEYS = {
    "English", "FFFFFF", "IndicatorObject", "Logo", "Main", "OFF", "PopupParent",
    "TextManager", "UUID", "purchased", "result", "rewards", "x2",
}


def keys_in_line(line, table_header):
    found = []
    is_row = line.lstrip().startswith("|")
    cells = line.strip().strip("|").split("|") if is_row else []
    prev_end, prev_key, prev_upper = None, False, False
    for m in NAME.finditer(line):
        name = m.group(1)
        upper = name[0].isupper()
        near = line[max(0, m.start() - 40):m.start()]
        wide = line[max(0, m.start() - 60):m.start()]
        gap = line[prev_end:m.start()] if prev_end is not None else None
        key = False
        if STRONG.search(near):
            key = True
        elif upper and (LABEL.search(near) or LOOSE.search(wide)):
            key = True
        elif (prev_key and upper == prev_upper and gap is not None and len(gap) <= 60
              and "|" not in gap and not re.search(r"\.\s+[A-Z]", gap)):
            key = True  # the next name of a list that began with a key
        elif is_row and table_header and upper:
            col = line[:m.start()].count("|") - 1
            in_key_column = 0 <= col < len(table_header) and HEADER.search(table_header[col])
            if in_key_column or HEADER.search(cells[0]):
                key = True
        if key:
            found.append(name)
        if key or upper:  # a picture name between two keys does not end their list
            prev_end, prev_key, prev_upper = m.end(), key, upper
    return found


def collect(paths):
    keys = set()
    for path in paths:
        header, in_table = None, False
        for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
            is_row = line.lstrip().startswith("|")
            if is_row and not in_table:
                header = line.strip().strip("|").split("|")
            in_table = is_row
            keys.update(keys_in_line(line, header if is_row else None))
            for m in RANGE.finditer(line):
                stem, first, last = m.group(1), int(m.group(2)), int(m.group(3))
                keys.update(f"{stem}{n}" for n in range(first, last + 1))
    keys -= NOT_KEYS
    keys = {k for k in keys if not k.endswith("_")}  # prefixes of built keys
    keys |= {"MonsterSkillText_" + n for n in monster_kind_names()}
    keys |= {"MissionRewardText_" + k[len("MissionToastText_"):] for k in keys
             if k.startswith("MissionToastText_")}
    return sorted(keys)


def monster_kind_names():
    source = (ROOT / "src/data/define_enum.cpp").read_text(encoding="utf-8")
    block = re.search(r"kMonsterTypeNames\s*=\s*\{(.*?)\};", source, re.S)
    return re.findall(r'"([^"]+)"', block.group(1))


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    print("# Text keys the game's screens use, made by tools/content/collect_text_keys.py.")
    for key in collect(argv[1:]):
        print(key)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
