#!/usr/bin/python3
"""The sprite table's reader, the layer painter and the sprite name check."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

import check_sprite_names  # noqa: E402
import sprite_layers  # noqa: E402
import sprite_scenery  # noqa: E402
import sprite_table  # noqa: E402

HEADER = "atlas,name,width,height,layers\n"


def read_table(text):
    with tempfile.TemporaryDirectory() as d:
        path = pathlib.Path(d) / "sprites.csv"
        path.write_text(text, encoding="utf-8")
        return sprite_table.read(path)


def row(layers, w=40, h=30, atlas="Battle", name="probe"):
    return sprite_table.Row(atlas, name, w, h, layers, 1)


class TableTest(unittest.TestCase):
    def test_reads_rows_with_commas_in_the_layers_cell(self):
        rows = read_table(HEADER + "# a comment\n\nBattle,coin,48,32,box fill=ff0000,00ff00 at=0,0,1,1\n"
                          "Background/world3,bg0_far,720,640,scene far world=3\n")
        self.assertEqual([(r.atlas, r.name, r.width, r.height) for r in rows],
                         [("Battle", "coin", 48, 32), ("Background/world3", "bg0_far", 720, 640)])
        self.assertEqual(rows[0].layers, "box fill=ff0000,00ff00 at=0,0,1,1")
        self.assertEqual(str(rows[0].output()), "Sprite/Battle/coin.png")
        self.assertEqual(str(rows[1].output()), "Sprite/Background/world3/bg0_far.png")

    def test_rejects_bad_rows_naming_the_line(self):
        cases = {
            "atlas,name,size,layers\n": "header",
            HEADER + "Battle,coin,48\n": "cells",
            HEADER + "Battle,coin,4x,8,box\n": "whole numbers",
            HEADER + "Battle,coin,0,8,box\n": "out of",
            HEADER + "Battle,coin,8,4096,box\n": "out of",
            HEADER + "Battle,a/b,8,8,box\n": "bad atlas or name",
            HEADER + "../up,coin,8,8,box\n": "bad atlas or name",
            HEADER + "/abs,coin,8,8,box\n": "bad atlas or name",
            HEADER + "Battle,coin,8,8,box\nBattle,coin,8,8,box\n": "already has a row (line 2)",
        }
        for text, message in cases.items():
            with self.subTest(text=text):
                with self.assertRaises(sprite_table.TableError) as e:
                    read_table(text)
                self.assertIn(message, str(e.exception))

    def test_the_game_table_reads(self):
        rows = sprite_table.read()
        self.assertGreater(len(rows), 0)
        for world in range(1, 11):
            names = sorted(r.name for r in rows if r.atlas == "Background/world%d" % world)
            self.assertGreaterEqual(len(names), 6, "world %d needs six background pictures" % world)


class LayerTest(unittest.TestCase):
    TEXTS = {"Common_Okay": "OK"}

    def draw(self, layers, **kw):
        return sprite_layers.draw(row(layers, **kw), self.TEXTS, sprite_scenery.Scenery())

    def test_every_layer_draws_into_the_row_size(self):
        for layers in ["box fill=ff0000 edge=000000 line=2", "panel theme=gold", "ellipse fill=00ff00,0000ff",
                       "poly pts=0,0;1,0;0.5,1 fill=ffffff edge=000000 line=2", "line pts=0,0;1,1 colour=ff0000",
                       "emoji 🪙 rot=30 flip tint=ff8080 alpha=0.5", "emoji 🧑‍🚀", "text Common_Okay outline=000000",
                       "text 'two words'", "glow colour=ffff00", "box fill=ff0000 | gray", "emoji ⭐ | outline",
                       "emoji ⭐ | shadow", "scene near world=4 variant=2", "scene far world=9"]:
            with self.subTest(layers=layers):
                img = self.draw(layers)
                self.assertEqual(img.size, (40, 30))
                self.assertIsNotNone(img.getchannel("A").getbbox(), "nothing drawn")

    def test_a_clear_fill_leaves_a_ring(self):
        img = self.draw("ellipse fill=00000000 edge=ffffff line=3", w=40, h=40)
        self.assertEqual(img.getpixel((20, 20))[3], 0)
        self.assertGreater(img.getpixel((20, 1))[3], 200)

    def test_locked_look_is_grey(self):
        r, g, b, a = self.draw("box fill=ff0000 | gray").getpixel((20, 15))
        self.assertEqual((r, a), (g, 255))
        self.assertEqual(g, b)

    def test_same_row_same_pixels(self):
        layers = "scene middle world=5 | emoji 💎 at=0.2,0.2,0.6,0.6"
        self.assertEqual(sprite_layers.digest_of(self.draw(layers)), sprite_layers.digest_of(self.draw(layers)))
        other = sprite_layers.draw(row(layers, name="other"), self.TEXTS, sprite_scenery.Scenery())
        self.assertNotEqual(sprite_layers.digest_of(self.draw(layers)), sprite_layers.digest_of(other),
                            "the scenery's random source is seeded by the picture's name")

    def test_rejects_bad_layers(self):
        cases = {"blob": "unknown layer", "box fill=12345": "bad colour", "text Missing_Key": "text needs",
                 "text WaveClear": "text needs", "emoji": "emoji needs", "poly pts=0,0": "two points",
                 "panel theme=pink": "theme", "scene sky world=1": "far, middle or near",
                 "scene far world=11": "no palette", "box fill=ff0000 |  | gray": "empty layer"}
        for layers, message in cases.items():
            with self.subTest(layers=layers):
                with self.assertRaises(sprite_layers.LayerError) as e:
                    self.draw(layers)
                self.assertIn(message, str(e.exception))


class NameCheckTest(unittest.TestCase):
    PLANTED = HERE / "planted"

    def run_check(self, *args):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_sprite_names.main(list(args))
        return status, out.getvalue()

    def test_finds_exactly_the_planted_names(self):
        lacking = check_sprite_names.missing(check_sprite_names.collect(self.PLANTED),
                                             sprite_table.read(self.PLANTED / "assets/Sprite/sprites.csv"))
        found = sorted("%s %s" % (u.label(), u.where.split(":")[0].split("/")[-1]) for u, _ in lacking)
        self.assertEqual(found, sorted([
            "Field/planted_template Coin.json",         # a template's "sprite"
            "planted_button Coin.json",                 # a button key of a template, any atlas
            "Skeleton/Beast/Wolf/planted_region Wolf.json",  # a region attachment of a skin
            "Field/planted_constant field.cpp",         # a ...Sprite constant
            "Field/planted_setter field.cpp",           # a Set...SpriteName call
            "Field/planted_helper field.cpp",           # a helper's sprite parameter
            "Field/planted_marker field.cpp",           # after /*sprite*/
            "Field/ui_tab2 field.cpp", "Field/ui_tab3 field.cpp",  # completions of a known prefix
            "Field/ui_tab4 field.cpp", "Field/ui_tab5 field.cpp",
            "Field/planted_prefix... field.cpp",        # a prefix with no completions listed
            "Field/planted_path field.cpp",             # a "Sprite/<atlas>/<name>" path
        ]))

    def test_exit_status(self):
        self.assertEqual(self.run_check("--root", str(self.PLANTED))[0], 1)
        status, out = self.run_check("--root", str(self.PLANTED), "--expect-missing", "planted_setter")
        self.assertEqual(status, 1)
        self.assertIn("expected exactly these names", out)

    def test_the_game_tree_has_a_row_for_every_name(self):
        status, out = self.run_check()
        self.assertEqual(status, 0, out)


if __name__ == "__main__":
    unittest.main()
