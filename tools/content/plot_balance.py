#!/usr/bin/env python3
"""Draws docs/balance.png: hero power and monster power over waves 1-1000, read from the
committed tables in assets/Tables through the model of balance_model.py.

    python3 tools/content/plot_balance.py [--out docs/balance.png]

Python 3 standard library only: a small rasterizer, a 5x7 bitmap font and a PNG writer.
It also prints the model's summary (ratios per kind of wave), which docs/content.md quotes.
"""
import argparse
import math
import os
import struct
import zlib

import balance_model

W, H = 1000, 600
LEFT, RIGHT, TOP, BOTTOM = 80, 34, 50, 60
BG, GRID, AXIS, TEXT = (255, 255, 255), (225, 225, 225), (60, 60, 60), (30, 30, 30)
HERO, MONSTER, BOSS = (30, 90, 200), (215, 60, 40), (150, 20, 20)

FONT = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ",": ["00000", "00000", "00000", "00000", "01100", "00100", "01000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h, color):
        self.w, self.h = w, h
        self.px = [bytearray(bytes(color) * w) for _ in range(h)]

    def dot(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][3 * x:3 * x + 3] = bytes(color)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(y0, 0), min(y1, self.h)):
            for x in range(max(x0, 0), min(x1, self.w)):
                self.dot(x, y, color)

    def line(self, x0, y0, x1, y1, color, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            t = s / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dx in range(width):
                for dy in range(width):
                    self.dot(int(round(x)) + dx - width // 2, int(round(y)) + dy - width // 2, color)

    def text(self, x, y, s, color, scale=2):
        for ch in s.upper():
            glyph = FONT.get(ch, FONT[" "])
            for gy, bits in enumerate(glyph):
                for gx, b in enumerate(bits):
                    if b == "1":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, color)
            x += 6 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def text_width(s, scale=2):
    return 6 * scale * len(s)


def draw(result):
    c = Canvas(W, H, BG)
    values = [r[k] for r in result for k in ("hero", "monster") if r[k] > 0]
    lo, hi = math.floor(math.log10(min(values))), math.ceil(math.log10(max(values)))
    x_of = lambda wave: LEFT + (wave - 1) * (W - LEFT - RIGHT) / (len(result) - 1)
    y_of = lambda v: TOP + (hi - math.log10(v)) * (H - TOP - BOTTOM) / (hi - lo)

    for d in range(lo, hi + 1):
        y = int(round(y_of(10 ** d)))
        c.line(LEFT, y, W - RIGHT, y, GRID)
        label = "1E%d" % d
        c.text(LEFT - 8 - text_width(label), y - 7, label, TEXT)
    for wave in range(0, len(result) + 1, 100):
        x = int(round(x_of(max(wave, 1))))
        c.line(x, TOP, x, H - BOTTOM, GRID)
        label = str(wave if wave else 1)
        c.text(x - text_width(label) // 2, H - BOTTOM + 8, label, TEXT)
    c.line(LEFT, TOP, LEFT, H - BOTTOM, AXIS)
    c.line(LEFT, H - BOTTOM, W - RIGHT, H - BOTTOM, AXIS)

    prev = None
    for r in result:
        p = (x_of(r["wave"]), y_of(r["monster"]))
        if prev:
            c.line(prev[0], prev[1], p[0], p[1], MONSTER)
        prev = p
    for r in result:
        if r["wave"] % 50 == 0:  # the elites and the world bosses
            x, y = int(round(x_of(r["wave"]))), int(round(y_of(r["monster"])))
            c.rect(x - 3, y - 3, x + 4, y + 4, BOSS)
    prev = None
    for r in result:
        p = (x_of(r["wave"]), y_of(r["hero"]))
        if prev:
            c.line(prev[0], prev[1], p[0], p[1], HERO, width=3)
        prev = p

    c.text(LEFT, 14, "HERO POWER AND MONSTER POWER, WAVES 1-1000 (FIRST TIER)", TEXT)
    c.text((W - text_width("WAVE")) // 2, H - 26, "WAVE", TEXT)
    lx, ly = LEFT + 20, TOP + 14
    c.rect(lx, ly + 5, lx + 30, ly + 9, HERO)
    c.text(lx + 40, ly, "HERO: HIT POINTS X DAMAGE PER SECOND", TEXT)
    c.rect(lx, ly + 31, lx + 30, ly + 33, MONSTER)
    c.text(lx + 40, ly + 26, "MONSTERS OF THE WAVE, SAME UNIT", TEXT)
    c.rect(lx + 12, ly + 50, lx + 19, ly + 57, BOSS)
    c.text(lx + 40, ly + 48, "WAVES 50 AND 100 OF EACH WORLD", TEXT)
    return c.png()


def main():
    ap = argparse.ArgumentParser(description="Draws the balance plot from the committed tables.")
    ap.add_argument("--out", default=os.path.join(balance_model.ROOT, "docs", "balance.png"))
    args = ap.parse_args()
    result = balance_model.simulate()
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "wb") as f:
        f.write(draw(result))
    print(balance_model.summary(result))
    print("wrote " + args.out)


if __name__ == "__main__":
    main()
