#!/usr/bin/env python3
"""Fails on any #include under a source tree that the layer table forbids.

Usage: check_layers.py TABLE SOURCE_ROOT

TABLE has one line per layer, "name: allowed ...", naming the layers (folders directly under
SOURCE_ROOT) whose headers the layer's code may include besides its own; "*" allows every
layer. Lines starting with "#" are comments. A quoted include is resolved against the
including file's folder first, then against SOURCE_ROOT; an include that reaches no layer
(a system or generated header) is not the table's business. Every source folder must have
a line, so that a new subsystem cannot slip past the check.

Prints file:line for each forbidden include and exits 1; exits 0 when there is none.
"""
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, sep, rest = line.partition(":")
            name = name.strip()
            if not sep or not re.fullmatch(r"[a-z_]+", name):
                raise ValueError(f"{path}:{number}: expected 'layer: allowed ...'")
            if name in table:
                raise ValueError(f"{path}:{number}: layer '{name}' named twice")
            table[name] = set(rest.split())
    for name, allowed in table.items():
        unknown = allowed - set(table) - {"*"}
        if unknown:
            raise ValueError(f"{path}: layer '{name}' allows unknown layers: {', '.join(sorted(unknown))}")
    return table


def layer_of(root, path):
    rel = os.path.relpath(path, root)
    if rel.startswith(".."):
        return None
    parts = rel.split(os.sep)
    return parts[0] if len(parts) > 1 else None


def target_layer(root, table, including_dir, include):
    local = os.path.normpath(os.path.join(including_dir, include))
    if os.path.isfile(local):
        return layer_of(root, local)
    first = include.split("/")[0]
    return first if first in table else None


def check(table, root):
    faults = []
    for folder in sorted(os.listdir(root)):
        if os.path.isdir(os.path.join(root, folder)) and folder not in table:
            faults.append(f"{os.path.join(root, folder)}: folder '{folder}' has no line in the layer table")
    for directory, subdirs, files in os.walk(root):
        subdirs.sort()
        layer = layer_of(root, os.path.join(directory, "x"))
        if layer is None or layer not in table:
            continue
        allowed = table[layer]
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = target_layer(root, table, directory, m.group(1))
                    if target is None or target == layer or "*" in allowed or target in allowed:
                        continue
                    faults.append(f"{path}:{number}: {layer} may not include {target} (\"{m.group(1)}\")")
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        table = read_table(argv[1])
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 2
    faults = check(table, argv[2])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) the layer table {argv[1]} forbids", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
