#!/usr/bin/env python3
"""The layer check passes on a clean tree and fails, naming file and line, on a planted include."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers.py")
FIXTURE = os.path.join(HERE, "fixture")


def run(table, root):
    return subprocess.run([sys.executable, CHECK, table, root], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        shutil.copytree(FIXTURE, self.work, dirs_exist_ok=True)
        self.table = os.path.join(self.work, "layers.txt")
        self.src = os.path.join(self.work, "src")

    def tearDown(self):
        shutil.rmtree(self.work)

    def plant(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def test_the_clean_tree_passes(self):
        result = run(self.table, self.src)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_a_forbidden_include_fails_naming_its_file_and_line(self):
        cases = [
            # (planted file, its text, the words the report must hold)
            ("data/upward.h", '#pragma once\n\n#include "battle/fight.h"\n', ":3: data may not include battle"),
            ("data/relative.cpp", '#include "../battle/fight.h"\n', ":1: data may not include battle"),
            ("engine/game.h", '#pragma once\n  #  include "data/record.h"\n', ":2: engine may not include data"),
            ("battle/deep/wiring.cpp", '#include "app/main.h"\n', ":1: battle may not include app"),
        ]
        for rel, text, words in cases:
            with self.subTest(rel):
                path = self.plant(rel, text)
                result = run(self.table, self.src)
                os.remove(path)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)
                self.assertIn(path + words, result.stdout)

    def test_a_folder_without_a_line_in_the_table_fails(self):
        self.plant("menus/tab.h", "#pragma once\n")
        result = run(self.table, self.src)
        self.assertEqual(result.returncode, 1)
        self.assertIn("folder 'menus' has no line", result.stdout)

    def test_a_table_allowing_an_unknown_layer_is_refused(self):
        with open(self.table, "a", encoding="utf-8") as f:
            f.write("scenes: engine popups\n")
        result = run(self.table, self.src)
        self.assertEqual(result.returncode, 2)
        self.assertIn("unknown layers: popups", result.stderr)


if __name__ == "__main__":
    unittest.main()
