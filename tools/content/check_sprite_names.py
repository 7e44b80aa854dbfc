#!/usr/bin/python3
"""Fails naming every sprite or atlas the game uses that has no row in the sprite table.

    tools/content/check_sprite_names.py                  # check the tree; exit 1 on a name without a row
    tools/content/check_sprite_names.py --list           # print every use found, "atlas/name  where"
    tools/content/check_sprite_names.py --root DIR --expect-missing NAME...
                                                         # exit 0 only when exactly these names lack a row

Where names are found (docs/content.md says the same for authors):
  * templates, assets/Prefab/**/*.json: the value of "sprite" with the "atlas" beside it, and
    of the lower-case button and toggle keys ending in "Sprite" ("normalSprite", "activeSprite").
  * skeletons, assets/Skeleton/**/*.json (not the "_atlas" files): every region attachment
    (an attachment without "type", or "type": "region") of every skin: its "path", else its
    name, in the skeleton's atlas ("skeleton"."atlas", else the skeleton's own path).
  * code, src/**/*.cpp and .h, string literals:
      - arguments of a call to a function named Set...Sprite, Set...Sprites or Set...SpriteName
        (SetSpriteName, SetNormalSprite, SetNextButtonSprite, ...), and of SetAtlas (an atlas);
      - a literal "Sprite/<atlas>/<name>" (a picture's resource path);
      - the value given to a name containing "Sprite" (kHealthSprite = "ui_hpbar_3") or
        "Atlas" (kAtlas = "Battle", an atlas);
      - in calls to a helper of the same file, or of the subsystem's scene/ folder, that has
        a parameter named sprite or spriteName (const char* sprite), the argument in that place;
      - a literal right after the marker /*sprite*/;
      - a literal followed by '+' in any of these places is a prefix: the code completes it
        at run time, and PATTERNS below lists the completions (a prefix not listed fails).
    A name from code is looked up in the atlas the file names (SetAtlas or an ...Atlas
    constant) when it names exactly one, else in any atlas.
"""
import argparse
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sprite_table  # noqa: E402

# Names the code builds from a prefix: prefix -> the completions it can take.
PATTERNS = {
    # A skill button's unlocked look: "skill" + skill index + 1.
    "skill": ["%d" % n for n in range(1, 11)],
    # The buff buttons' looks: "ui_buff" + store buff type (0 to 4).
    "ui_buff": ["%d" % n for n in range(5)],
    # The menu tabs' looks: "ui_tab" + tab index (0 to 5).
    "ui_tab": ["%d" % n for n in range(6)],
    # The fairy in use on a companion row: "fairyattack" / "fairyheal" + list index + 1.
    "fairyattack": ["%d" % n for n in range(1, 7)],
    "fairyheal": ["%d" % n for n in range(1, 7)],
    # A story row's portrait: "ui_npc_" + the chapter's portrait number (its world, 1 to 10).
    "ui_npc_": ["%d" % n for n in range(1, 11)],
}

# Uses that are meant to have no picture: the engine's own demo shows its fallback drawing.
WITHOUT_PICTURE = {("Demo", "Placeholder")}

SETTER = re.compile(r"^Set\w*Sprite(s|Name)?$")
TEMPLATE_KEY = re.compile(r"^(sprite|[a-z]\w*Sprite)$")
TOKEN = re.compile(r"""
    (?P<marker>/\*\s*sprite\s*\*/)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])*')
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<newline>\n)
  | (?P<space>[ \t\r\f\v]+)
  | (?P<punct>.)
""", re.VERBOSE | re.DOTALL)


class Use:
    def __init__(self, atlas, name, where, prefix=False, any_atlas=False, is_atlas=False):
        self.atlas, self.name, self.where = atlas, name, where
        self.prefix, self.any_atlas, self.is_atlas = prefix, any_atlas, is_atlas

    def label(self):
        if self.is_atlas:
            return "atlas " + self.name
        shown = self.name + ("..." if self.prefix else "")
        return shown if self.any_atlas else "%s/%s" % (self.atlas, shown)


def tokens(text):
    line = 1
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("space",):
            continue
        if kind == "newline":
            line += 1
            continue
        value = m.group()
        if kind == "comment":
            line += value.count("\n")
            continue
        out.append((kind, value, line))
    return out


def literal(tok):
    return tok[1][1:-1]


def call_args(toks, open_index):
    """The top-level arguments (token lists) of the call whose '(' is at open_index."""
    depth, args, current = 0, [], []
    for i in range(open_index, len(toks)):
        kind, value, _ = toks[i]
        if kind == "punct" and value in "([{":
            depth += 1
            if depth == 1:
                continue
        elif kind == "punct" and value in ")]}":
            depth -= 1
            if depth == 0:
                args.append(current)
                return args
        elif kind == "punct" and value == "," and depth == 1:
            args.append(current)
            current = []
            continue
        current.append(toks[i])
    return args


def names_in_argument(arg):
    """(literal, is_prefix) for the literals of one argument."""
    found = []
    for i, tok in enumerate(arg):
        if tok[0] != "string":
            continue
        nxt = arg[i + 1] if i + 1 < len(arg) else None
        found.append((literal(tok), tok[2], bool(nxt and nxt[0] == "punct" and nxt[1] == "+")))
    return found


def helper_sprite_parameters(toks):
    """Helpers of a file with a parameter named sprite: function name -> parameter position."""
    helpers = {}
    for i in range(len(toks) - 1):
        if toks[i][0] != "ident" or toks[i + 1][1] != "(" or i == 0 or toks[i - 1][0] not in ("ident", "punct"):
            continue
        # A definition: a type (identifier, '*' or '&') right before the name, '{' after the ')'.
        if toks[i - 1][0] == "punct" and toks[i - 1][1] not in "*&":
            continue
        args = call_args(toks, i + 1)
        end = i + 1 + sum(len(a) for a in args) + len(args) + 1
        if end >= len(toks) or toks[end][1] != "{":
            continue
        for pos, arg in enumerate(args):
            cut = next((k for k, t in enumerate(arg) if t[1] == "="), len(arg))
            names = [t[1] for t in arg[:cut] if t[0] == "ident"]
            if len(names) >= 2 and names[-1] in ("sprite", "spriteName"):
                helpers[toks[i][1]] = pos
    return helpers


def scan_code(text, where_file, shared_helpers=None):
    toks = tokens(text)
    uses, fixed, atlases = [], [], set()
    helpers = dict(shared_helpers or {})
    helpers.update(helper_sprite_parameters(toks))

    def add(name, line, prefix):
        if not name.startswith("Sprite/"):  # resource paths are read below, wherever they stand
            uses.append(Use(None, name, "%s:%d" % (where_file, line), prefix=prefix))

    # A picture's resource path, "Sprite/<atlas>/<name>", names its atlas itself.
    for i, (kind, value, line) in enumerate(toks):
        if kind == "string" and literal(toks[i]).startswith("Sprite/"):
            atlas, _, name = literal(toks[i])[len("Sprite/"):].rpartition("/")
            nxt = toks[i + 1] if i + 1 < len(toks) else None
            if name:
                fixed.append(Use(atlas, name, "%s:%d" % (where_file, line), prefix=bool(nxt and nxt[1] == "+")))

    for i, tok in enumerate(toks):
        kind, value, line = tok
        if kind == "marker" and i + 1 < len(toks) and toks[i + 1][0] == "string":
            nxt = toks[i + 2] if i + 2 < len(toks) else None
            add(literal(toks[i + 1]), toks[i + 1][2], bool(nxt and nxt[1] == "+"))
            continue
        if kind != "ident":
            continue
        after = toks[i + 1] if i + 1 < len(toks) else None
        if after and after[1] == "(":
            if value == "SetAtlas":
                for arg in call_args(toks, i + 1):
                    for name, _, _ in names_in_argument(arg):
                        atlases.add(name)
            elif SETTER.match(value):
                for arg in call_args(toks, i + 1):
                    for name, l, prefix in names_in_argument(arg):
                        add(name, l, prefix)
            elif value in helpers and not (i > 0 and toks[i - 1][0] == "ident"):
                args = call_args(toks, i + 1)
                if helpers[value] < len(args):
                    for name, l, prefix in names_in_argument(args[helpers[value]]):
                        add(name, l, prefix)
        elif ("Sprite" in value or "Atlas" in value) and after and after[1] == "=" and i + 2 < len(toks) \
                and toks[i + 2][0] == "string":
            nxt = toks[i + 3] if i + 3 < len(toks) else None
            if nxt and nxt[1] in ("=",):
                continue
            if "Atlas" in value:
                atlases.add(literal(toks[i + 2]))
            else:
                add(literal(toks[i + 2]), toks[i + 2][2], bool(nxt and nxt[1] == "+"))
    only = next(iter(atlases)) if len(atlases) == 1 else None
    for u in uses:
        u.atlas, u.any_atlas = only, only is None
    uses += fixed + [Use(None, a, where_file, is_atlas=True) for a in sorted(atlases)]
    return uses


def scan_template(doc, where):
    uses = []

    def walk(node):
        if isinstance(node, dict):
            atlas = node.get("atlas") if isinstance(node.get("atlas"), str) else ""
            for key, value in node.items():
                if isinstance(value, str) and TEMPLATE_KEY.match(key) and value:
                    uses.append(Use(atlas, value, where, any_atlas=key != "sprite"))
                else:
                    walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)
    walk(doc)
    return uses


def scan_skeleton(doc, resource, where):
    if not isinstance(doc, dict):
        return []
    atlas = (doc.get("skeleton") or {}).get("atlas") or resource
    uses = []
    for skin in (doc.get("skins") or {}).values():
        for slot in (skin or {}).values():
            for name, a in (slot or {}).items():
                if isinstance(a, dict) and a.get("type", "region") == "region":
                    uses.append(Use(atlas, a.get("path") or name, where))
    return uses


def collect(root):
    root = pathlib.Path(root)
    uses = []
    for path in sorted((root / "assets" / "Prefab").rglob("*.json")):
        uses += scan_template(json.loads(path.read_text(encoding="utf-8")), str(path.relative_to(root)))
    skeletons = root / "assets" / "Skeleton"
    for path in sorted(skeletons.rglob("*.json")):
        if path.stem.endswith("_atlas"):
            continue
        resource = "Skeleton/" + str(path.relative_to(skeletons).with_suffix("").as_posix())
        uses += scan_skeleton(json.loads(path.read_text(encoding="utf-8")), resource, str(path.relative_to(root)))
    code = [p for p in sorted((root / "src").rglob("*")) if p.suffix in (".cpp", ".h")]
    # The helpers of a subsystem's scene/ folder serve every file of that subsystem.
    shared = {}
    for path in code:
        if path.parent.name == "scene":
            helpers = helper_sprite_parameters(tokens(path.read_text(encoding="utf-8")))
            shared.setdefault(path.parent.parent, {}).update(helpers)
    for path in code:
        here = {}
        for folder, helpers in shared.items():
            if folder in path.parents:
                here.update(helpers)
        uses += scan_code(path.read_text(encoding="utf-8"), str(path.relative_to(root)), here)
    return uses


def missing(uses, rows):
    keys = {r.key() for r in rows}
    names = {r.name for r in rows}
    atlases = {r.atlas for r in rows}
    out = []
    for u in uses:
        if (u.atlas, u.name) in WITHOUT_PICTURE:
            continue
        if u.is_atlas:
            ok = u.name in atlases
        elif u.prefix:
            if u.name not in PATTERNS:
                out.append((u, "built from this prefix: list its completions in PATTERNS"))
                continue
            full = [u.name + c for c in PATTERNS[u.name]]
            lacking = [n for n in full if not (n in names if u.any_atlas else (u.atlas, n) in keys)]
            for n in lacking:
                out.append((Use(u.atlas, n, u.where, any_atlas=u.any_atlas), "built from " + u.name + "..."))
            continue
        else:
            ok = u.name in names if u.any_atlas else (u.atlas, u.name) in keys
        if not ok:
            out.append((u, ""))
    return out


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--root", default=str(sprite_table.ROOT))
    p.add_argument("--list", action="store_true")
    p.add_argument("--expect-missing", nargs="*")
    a = p.parse_args(argv)
    root = pathlib.Path(a.root)
    try:
        rows = sprite_table.read(root / "assets" / "Sprite" / "sprites.csv")
    except (OSError, sprite_table.TableError) as e:
        print("error: " + str(e))
        return 1
    uses = collect(root)
    if a.list:
        for u in uses:
            print("%-40s %s" % (u.label(), u.where))
        return 0
    lacking = missing(uses, rows)
    for u, why in lacking:
        print("no row in assets/Sprite/sprites.csv: %s (%s)%s" % (u.label(), u.where, "; " + why if why else ""))
    if a.expect_missing is not None:
        got = sorted({u.name for u, _ in lacking})
        want = sorted(set(a.expect_missing))
        if got != want:
            print("expected exactly these names without a row: %s; found: %s" % (want, got))
            return 1
        return 0
    if not lacking:
        print("%d uses, every one has a row" % len(uses))
    return 1 if lacking else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
