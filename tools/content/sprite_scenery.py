"""The world backgrounds: "scene far|middle|near world=N [variant=K]" layers.

Each world has its own palette, so a world change is plain to see: far is the sky with
the distant range, middle the hills with their trees, near the ground the fighters walk on
(four variants per world, which the scrolling background takes in turn). Drawn with
polygons and ellipses from a random source seeded by the picture's name (deterministic).
"""
import math

from PIL import Image, ImageDraw, ImageFilter

from sprite_layers import LayerError, colour, gradient

# sky top, sky bottom, far range, hills, tree, ground top, ground, detail, light (sun or moon)
PALETTES = {
    1: ("5aa8e8", "cdeafc", "8fb4d0", "6fae4a", "2f6b2a", "7cc653", "5b8f3a", "f4e04d", "fff6c0"),   # meadow
    2: ("e8a25a", "fbe3b0", "d49a6a", "c9a15a", "6b8f3a", "e6c27a", "b98b4c", "8a5a2a", "fff0b0"),   # desert
    3: ("7fb0d8", "eef6fc", "c0d4e4", "e8f0f6", "3f6a5a", "ffffff", "c9dbe8", "7fa6c0", "ffffff"),   # snow
    4: ("3a4a6a", "c88a5a", "5a5a6a", "4a6a3a", "22381f", "6a8a3a", "4a5a2a", "c06030", "ffc080"),   # dusk forest
    5: ("2a1a4a", "7a5aa8", "4a3a7a", "6a4a9a", "c0a0ff", "8a7fc2", "5a4a8a", "e0c0ff", "f0e0ff"),   # crystal caves
    6: ("3a1010", "d05a2a", "4a2020", "6a2a1a", "2a0a0a", "8a3a2a", "4a1a10", "ffa030", "ffd080"),   # volcano
    7: ("4a6a5a", "a8c0a0", "5a7a6a", "4a6a4a", "2a4a3a", "6a8a4a", "3f5a3a", "c0d070", "e0f0c0"),   # swamp
    8: ("d07a3a", "f8d0a0", "b06a4a", "c07040", "8a3a20", "d89a5a", "a86a3a", "f0c060", "fff0c0"),   # canyon
    9: ("0a1a3a", "2a4a8a", "1a2a5a", "2a3a6a", "10203a", "3a5a8a", "1a2a4a", "a0c0ff", "f0f0ff"),   # night sea
    10: ("101018", "3a2a4a", "2a2030", "302838", "0a080c", "403848", "282030", "c040ff", "e0a0ff"),  # shadow realm
}


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def ridge(rng, w, base, amp, steps, rough=0.5):
    """Points of a mountain line from left to right (y down), ending where it began."""
    pts, y = [], base
    for i in range(steps + 1):
        x = w * i / steps
        y = base - amp * (0.5 + 0.5 * math.sin(i * 1.7 + rng.random() * 3)) * (1 - rough + rough * rng.random())
        pts.append((x, y))
    pts[-1] = (w, pts[0][1])  # tiles repeat side by side: the line meets itself
    return pts


class Scenery:
    def paint(self, canvas, args, opts, rng):
        if not args or args[0] not in ("far", "middle", "near"):
            raise LayerError("scene needs far, middle or near")
        world = int(opts.get("world", "1"))
        if world not in PALETTES:
            raise LayerError("no palette for world %d" % world)
        pal = [colour(c) for c in PALETTES[world]]
        getattr(self, args[0])(canvas, pal, rng, world, int(opts.get("variant", "0")))

    def far(self, canvas, pal, rng, world, variant):
        w, h = canvas.size
        canvas.alpha_composite(gradient((w, h), pal[0], pal[1]))
        d = ImageDraw.Draw(canvas)
        # The light: a sun by day, a moon in the dark worlds, with a soft halo.
        lx, ly, r = w * (0.2 + 0.6 * rng.random()), h * 0.22, h * 0.07
        halo = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(halo).ellipse([lx - r * 2.2, ly - r * 2.2, lx + r * 2.2, ly + r * 2.2], fill=pal[8][:3] + (90,))
        canvas.alpha_composite(halo.filter(ImageFilter.GaussianBlur(r * 0.8)))
        d.ellipse([lx - r, ly - r, lx + r, ly + r], fill=pal[8])
        if world in (9, 10, 5):  # stars
            for _ in range(60):
                sx, sy = rng.random() * w, rng.random() * h * 0.6
                d.ellipse([sx, sy, sx + 2, sy + 2], fill=(255, 255, 255, 200))
        else:  # clouds
            for _ in range(4):
                cx, cy = rng.random() * w, h * (0.1 + 0.3 * rng.random())
                for k in range(4):
                    rr = h * (0.03 + 0.03 * rng.random())
                    d.ellipse([cx + k * rr - rr, cy - rr, cx + k * rr + rr, cy + rr * 0.8], fill=(255, 255, 255, 170))
        # Two ranges, the nearer one darker.
        for k, (base, amp) in enumerate(((0.78, 0.3), (0.92, 0.22))):
            tone = mix(pal[2], pal[1], 0.35) if k == 0 else pal[2]
            pts = ridge(rng, w, h * base, h * amp, 9 + 3 * k)
            d.polygon([(0, h)] + pts + [(w, h)], fill=tone)
            if world == 3 or (world == 8 and k == 0):  # snow caps
                for x, y in pts[1:-1]:
                    d.polygon([(x - 14, y + 16), (x, y), (x + 14, y + 16)], fill=(255, 255, 255, 230))

    def middle(self, canvas, pal, rng, world, variant):
        w, h = canvas.size
        d = ImageDraw.Draw(canvas)
        pts = ridge(rng, w, h * 0.45, h * 0.3, 6, rough=0.3)
        d.polygon([(0, h)] + pts + [(w, h)], fill=pal[3])
        d.polygon([(0, h)] + ridge(rng, w, h * 0.7, h * 0.2, 5, rough=0.4) + [(w, h)], fill=mix(pal[3], pal[4], 0.3))
        # Trees (or crystals, rocks, cacti: the world's own plant).
        for _ in range(9):
            x = rng.random() * w
            y = h * (0.48 + 0.12 * rng.random())  # at the foot of the hills, above the ground's edge
            s = h * (0.12 + 0.1 * rng.random())
            if world == 5:
                d.polygon([(x - s * 0.2, y), (x, y - s * 1.4), (x + s * 0.2, y)], fill=pal[4])
            elif world == 2:
                d.rounded_rectangle([x - s * 0.1, y - s, x + s * 0.1, y], radius=s * 0.1, fill=pal[4])
                d.rounded_rectangle([x - s * 0.35, y - s * 0.7, x - s * 0.2, y - s * 0.35], radius=s * 0.07, fill=pal[4])
            elif world in (6, 10):
                d.polygon([(x - s * 0.3, y), (x - s * 0.1, y - s * 0.8), (x + s * 0.2, y - s * 0.5), (x + s * 0.35, y)],
                          fill=pal[4])
            else:
                d.rectangle([x - s * 0.05, y - s * 0.4, x + s * 0.05, y], fill=mix(pal[4], (60, 40, 20, 255), 0.5))
                d.polygon([(x - s * 0.35, y - s * 0.3), (x, y - s * 1.2), (x + s * 0.35, y - s * 0.3)], fill=pal[4])

    def near(self, canvas, pal, rng, world, variant):
        w, h = canvas.size
        d = ImageDraw.Draw(canvas)
        # The ground starts near the top, above the highest lane, so every fighter stands on it.
        top = h * 0.1
        canvas.alpha_composite(gradient((w, h - round(top)), pal[5], pal[6]), (0, round(top)))
        # A wavy edge of grass (or sand, snow) along the top of the ground.
        edge = [(0, top)]
        for i in range(1, 37):
            edge.append((w * i / 36, top - (4 + 6 * rng.random()) * (i % 2)))
        d.polygon(edge + [(w, top + 12), (0, top + 12)], fill=pal[5])
        # Stones, tufts and flowers; each variant has its own mix.
        for _ in range(14 + 4 * variant):
            x, y = rng.random() * w, top + (h - top) * (0.15 + 0.8 * rng.random())
            pick = rng.random()
            if pick < 0.4:
                r = 4 + 8 * rng.random()
                d.ellipse([x - r * 1.4, y - r, x + r * 1.4, y + r * 0.6], fill=mix(pal[6], (40, 40, 40, 255), 0.35))
            elif pick < 0.75:
                for k in range(3):
                    d.line([(x + k * 4, y), (x + k * 4 - 3 + 3 * k, y - 10 - 6 * rng.random())], fill=pal[3], width=2)
            else:
                r = 3 + 2 * rng.random()
                d.ellipse([x - r, y - r, x + r, y + r], fill=pal[7])
        # Variants 1-3 carry one larger feature: a bush, a rock, a stump.
        if variant:
            x = w * (0.2 + 0.6 * rng.random())
            if variant == 1:
                d.ellipse([x - 40, top - 30, x + 40, top + 20], fill=pal[4])
            elif variant == 2:
                d.polygon([(x - 36, top + 18), (x - 20, top - 22), (x + 14, top - 30), (x + 38, top + 18)],
                          fill=mix(pal[6], (90, 90, 90, 255), 0.5))
            else:
                d.rectangle([x - 16, top - 24, x + 16, top + 14], fill=mix(pal[4], (90, 60, 30, 255), 0.6))
                d.ellipse([x - 16, top - 30, x + 16, top - 18], fill=mix(pal[5], (200, 170, 120, 255), 0.5))
