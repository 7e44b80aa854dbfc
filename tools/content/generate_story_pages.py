"""Writes the story and ending page templates, assets/Prefab/Story/<page>.json.

A page spans two screens of the story popup's panel: the top screen (centre y 1280), where
the player sees it first, and the bottom screen (centre 0), to which the window scrolls.
Each screen is a world's scenery with two of the page's characters; the page's labels are
a narration box at the top of the first screen and speech bubbles by the characters, the
first half of them on the top screen. The page script (StoryPage) fills the labels; their
names are the page table's (src/scenes/story/story_page.cpp), listed here in the same order.

    python3 tools/content/generate_story_pages.py            # rewrite the templates
    python3 tools/content/generate_story_pages.py --check    # exit 1 when one differs
"""
import json
import sys

from generated_files import ROOT, write_or_check

OUT = ROOT / "assets" / "Prefab" / "Story"

# page: (world of its scenery, cast of its top and bottom screens, label names)
def numbered(n, skip=()):
    return ["Label%d" % i for i in range(1, n + 1 + len(skip)) if i not in skip]


PAGES = [
    ("Story1", 1, ("villager", "elder", "monster", "villager"), numbered(5)),
    ("Story2", 1, ("hero", "elder", "hero", "fairy"), numbered(6)),
    ("Story2_1", 2, ("hero", "fairy", "monster", "hero"), numbered(6)),
    ("Story2_2", 2, ("hero", "scorpion", "fairy", "hero"), numbered(8)),
    ("Story3", 3, ("hero", "fairy", "elder", "hero"), numbered(6)),
    ("Story3_1", 3, ("hero", "monster", "fairy", "villager"), numbered(6)),
    ("Story3_2", 3, ("hero", "fairy", "king", "hero"),
     ["Label1", "Label2", "Label2_1", "Label2_2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"]),
    ("Story4", 4, ("hero", "fairy", "monster", "hero"), numbered(6)),
    ("Story4_1", 4, ("hero", "elder", "fairy", "hero"), numbered(5)),
    ("Story4_2", 4, ("merchant", "scorpion", "hero", "merchant"), numbered(6)),
    ("Story5", 5, ("hero", "fairy", "tower", "hero"), numbered(6)),
    ("Story5_1", 5, ("knight", "tower", "hero", "knight"), numbered(7)),
    ("Story5_2", 5, ("hero", "knight", "fairy", "hero"), numbered(7)),
    ("Story6_1", 6, ("hero", "dragon", "fairy", "hero"), numbered(8)),
    ("Story6_2", 6, ("dragon", "hero", "fairy", "rift"), numbered(5)),
    ("Story7_1", 7, ("hero", "fairy", "monster", "hero"), ["Label1", "Label2", "Label3", "Label3_1", "Label4"]),
    ("Story7_2", 7, ("hero", "elder", "fairy", "hero"), numbered(9)),
    ("Story8_1", 8, ("hero", "king", "fairy", "hero"), numbered(9)),
    ("Story8_2", 8, ("king", "hero", "fairy", "knight"), numbered(9)),
    ("Story9_1", 9, ("hero", "fairy", "rift", "hero"), numbered(14)),
    ("Story9_2", 9, ("hero", "knight", "fairy", "hero"), numbered(10)),
    ("Story10_1", 10, ("hero", "rift", "fairy", "hero"), numbered(8)),
    ("Story10_2", 10, ("hero", "fairy", "rift", "hero"), numbered(3)),
    ("ending_1", 10, ("hero", "rift", "fairy", "hero"), numbered(7)),
    ("ending_2", 10, ("hero", "fairy", "king", "hero"), numbered(8, skip=(5,))),
    ("ending_3", 1, ("hero", "villager", "elder", "fairy"), numbered(8)),
    ("ending_4", 1, ("hero", "fairy", "rift", "hero"), numbered(7, skip=(4,))),
    ("ending_5", 10, ("hero", "monster", "fairy", "hero"), numbered(5)),
    ("ending_6", 10, ("hero", "fairy", "rift", "hero"), numbered(3)),
]

SCREEN_TOP, SCREEN_BOTTOM = 1280, 0


def sprite(name, atlas, picture, position, width, height, depth, colour=None):
    c = {"type": "Sprite", "atlas": atlas, "sprite": picture, "width": width, "height": height, "depth": depth}
    if colour:
        c["color"] = colour
    return {"name": name, "position": list(position), "components": [c]}


def label(name, position, width, height, depth, size, colour):
    return {"name": name, "position": list(position), "components": [
        {"type": "Label", "font": "Font/NanumGothic", "fontSize": size, "width": width, "height": height,
         "depth": depth, "color": colour, "overflow": "ShrinkContent", "alignment": "Center"}]}


def scenery(name, world, centre):
    atlas = "Background/world%d" % world
    return {"name": name, "position": [0, centre], "children": [
        sprite("Sky", atlas, "bg0_far", (0, 0), 720, 1280, 0),
        sprite("Hills", atlas, "bg1_middle", (0, -300), 720, 400, 1),
        sprite("Ground", atlas, "bg2_near", (0, -520), 720, 240, 2),
    ]}


def bubbles(names, centre, cast, first):
    """The screen's speech bubbles, alternating between its two characters, top to bottom."""
    nodes = []
    if not names:
        return nodes
    top, bottom = centre + 380, centre - 230
    step = (top - bottom) / max(len(names) - 1, 1)
    for i, n in enumerate(names):
        left = (i + first) % 2 == 0
        y = round(top - step * i) if len(names) > 1 else centre + 120
        x = -90 if left else 90
        node = sprite(n + "Bubble", "Story", "story_bubble_left" if left else "story_bubble_right", (x, y), 480, 120, 6)
        node["children"] = [label(n, (0, 6), 440, 92, 7, 28, "#2A1A10")]
        # The label is the page script's: it keeps its own name, the bubble is its frame.
        nodes.append(node)
    return nodes


def page(name, world, cast, labels):
    narration, rest = labels[0], labels[1:]
    half = (len(rest) + 1) // 2
    top_names, bottom_names = rest[:half], rest[half:]
    children = [scenery("TopScreen", world, SCREEN_TOP), scenery("BottomScreen", world, SCREEN_BOTTOM)]
    for i, who in enumerate(cast):
        centre = SCREEN_TOP if i < 2 else SCREEN_BOTTOM
        x = -230 if i % 2 == 0 else 230
        children.append(sprite("Cast%d" % (i + 1), "Story", "story_" + who, (x, centre - 430), 240, 240, 4))
    caption = sprite("Narration", "Story", "story_caption", (0, SCREEN_TOP + 560), 680, 120, 6)
    caption["children"] = [label(narration, (0, 0), 640, 100, 7, 30, "#FFF4DC")]
    children.append(caption)
    children += bubbles(top_names, SCREEN_TOP - 60, cast[:2], 0)
    children += bubbles(bottom_names, SCREEN_BOTTOM, cast[2:], 1)
    return {"name": name, "components": [{"type": "StoryPage", "Page": name}], "children": children}


def outputs():
    out = {}
    for name, world, cast, labels in PAGES:
        out[OUT / (name + ".json")] = json.dumps(page(name, world, cast, labels), ensure_ascii=False, indent=1) + "\n"
    return out


if __name__ == "__main__":
    sys.exit(write_or_check(outputs()))
