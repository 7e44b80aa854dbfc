"""Draws one row of the sprite table: its layers, bottom first, into an RGBA picture.

A layer is a word and its settings, separated by spaces; layers are separated by " | ":

    box fill=3a6fd0,24489a edge=10243f line=3 radius=0.25
    emoji 🪙 at=0.1,0.1,0.8,0.8
    text WaveClear colour=ffe070 outline=402000

Places are fractions of the picture, x to the right and y down: at=x,y,w,h is the box a
layer fills (default the whole picture, 0,0,1,1). Colours are RRGGBB or RRGGBBAA.

  box       a rounded panel. fill=C or fill=TOP,BOTTOM (a vertical gradient), edge=C, line=N
            (edge width in pixels), radius=R (corner radius as a fraction of the shorter side)
  panel     a raised button panel in a theme: theme=green|blue|red|gold|grey|purple|dark|wood|
            orange|teal (gradient, darker rim, a gloss on the upper half), radius=R
  ellipse   an ellipse, same settings as box (no radius)
  poly      a polygon: pts=x,y;x,y;... in the layer's box, fill=, edge=, line=
  line      a thick line: pts=x,y;x,y;..., colour=, line=
  emoji     a glyph of Noto Color Emoji (joined emoji too), fitted into its box keeping its
            shape: rot=degrees (counter-clockwise), flip (mirrored), tint=C (multiplied),
            alpha=A (0..1)
  text      a caption: the English text of a text-table key, or 'literal words' in single
            quotes; colour=, outline=, size= (fraction of the box height, default 0.7),
            font=jp|sc|tc (Noto Sans CJK Bold for Japanese, Simplified or Traditional
            Chinese words; default Nanum Gothic Bold, which has Latin and Hangul)
  glow      a soft round light: colour=C
  gray      turns everything drawn so far grey and darker (locked looks)
  outline   a border of colour=C, line=N pixels around everything drawn so far
  shadow    a soft dark shadow under everything drawn so far
  scene     a procedural picture (backgrounds): scene far|middle|near world=N [variant=K]
"""
import random
import shlex
import zlib

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the only size the colour font's bitmaps load at
TEXT_FONT = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"
CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"  # fonts-noto-cjk
CJK_FACES = {"jp": 0, "sc": 2, "tc": 3}  # faces of the collection by language
SUPER = 4  # shapes are drawn this many times larger and scaled down, for smooth edges

_emoji_font = None
_glyphs = {}


class LayerError(Exception):
    pass


def colour(text):
    t = text.strip().lstrip("#")
    if len(t) not in (6, 8) or any(c not in "0123456789abcdefABCDEF" for c in t):
        raise LayerError("bad colour %r" % text)
    v = [int(t[i:i + 2], 16) for i in range(0, len(t), 2)]
    return tuple(v + [255] * (4 - len(v)))


def parse(layers):
    """[(word, [arguments], {settings})] of one cell."""
    out = []
    for part in layers.split(" | "):
        # Quotes stay on the words, so that a caption tells a literal from a text key.
        words = shlex.split(part.strip(), posix=False) if "'" in part else part.split()
        if not words:
            raise LayerError("empty layer")
        args, opts = [], {}
        for w in words[1:]:
            if "=" in w and not w.startswith("="):
                k, v = w.split("=", 1)
                opts[k] = v
            elif w in ("flip",):
                opts[w] = "1"
            else:
                args.append(w)
        out.append((words[0], args, opts))
    return out


def box_of(opts, w, h):
    x, y, bw, bh = (float(v) for v in opts.get("at", "0,0,1,1").split(","))
    return x * w, y * h, bw * w, bh * h


def points(opts, box):
    x0, y0, bw, bh = box
    pts = []
    for p in opts.get("pts", "").split(";"):
        if p.strip():
            px, py = (float(v) for v in p.split(","))
            pts.append((x0 + px * bw, y0 + py * bh))
    if len(pts) < 2:
        raise LayerError("pts needs two points or more")
    return pts


def gradient(size, top, bottom):
    w, h = size
    column = Image.new("RGBA", (1, max(h, 1)))
    for y in range(h):
        t = y / max(h - 1, 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize((w, h))


def fill_shape(canvas, opts, draw_mask):
    """Fills a shape drawn into a mask by draw_mask(draw, scale), with fill and edge."""
    w, h = canvas.size
    big = (w * SUPER, h * SUPER)
    fills = [colour(c) for c in opts.get("fill", "ffffff").split(",")]
    line = float(opts.get("line", "0")) * SUPER
    mask = Image.new("L", big, 0)
    draw_mask(ImageDraw.Draw(mask), 0, 255)
    layer = Image.new("RGBA", big, (0, 0, 0, 0))
    if "edge" in opts and line > 0:
        layer.paste(Image.new("RGBA", big, colour(opts["edge"])), (0, 0), mask)
        inner = Image.new("L", big, 0)
        draw_mask(ImageDraw.Draw(inner), line, 255)
        mask = inner
    paint = gradient(big, fills[0], fills[1]) if len(fills) > 1 else Image.new("RGBA", big, fills[0])
    # Pasted, not blended: inside the edge the fill replaces it, a clear fill leaves a ring.
    layer.paste(paint, (0, 0), mask)
    canvas.alpha_composite(layer.resize((w, h), Image.LANCZOS))


def draw_box(canvas, args, opts):
    x, y, bw, bh = box_of(opts, *canvas.size)
    r = float(opts.get("radius", "0.2")) * min(bw, bh) * SUPER

    def mask(d, inset, v):
        rect = [x * SUPER + inset, y * SUPER + inset, (x + bw) * SUPER - 1 - inset, (y + bh) * SUPER - 1 - inset]
        if rect[2] > rect[0] and rect[3] > rect[1]:
            d.rounded_rectangle(rect, radius=max(r - inset, 0), fill=v)
    fill_shape(canvas, opts, mask)


# Panel themes: gradient top, gradient bottom, rim.
THEMES = {
    "green": ("6fd86a", "2f8f3a", "17431c"),
    "blue": ("69aef5", "2a5cc0", "142d60"),
    "red": ("f47a66", "bd3227", "571410"),
    "gold": ("ffe27a", "dc9a1c", "6a4306"),
    "grey": ("c3c7cf", "767b85", "33363d"),
    "purple": ("bb8af5", "6b36c0", "2f1560"),
    "dark": ("474d5c", "23262f", "0b0c10"),
    "wood": ("cf9a5c", "8d5a2b", "3b230c"),
    "orange": ("ffb25a", "e06a14", "6a2c06"),
    "teal": ("5fd6c8", "1f8f86", "0c403c"),
}


def draw_panel(canvas, args, opts):
    theme = opts.get("theme", "blue")
    if theme not in THEMES:
        raise LayerError("unknown panel theme %r" % theme)
    top, bottom, rim = THEMES[theme]
    x, y, bw, bh = (float(v) for v in opts.get("at", "0,0,1,1").split(","))
    radius = opts.get("radius", "0.28")
    line = str(max(2.0, min(canvas.size[0] * bw, canvas.size[1] * bh) * 0.06))
    # The rim, a little deeper at the bottom, so the panel stands off the screen.
    draw_box(canvas, [], {"at": "%g,%g,%g,%g" % (x, y, bw, bh), "fill": rim, "radius": radius})
    inner = "%g,%g,%g,%g" % (x + bw * 0.02, y + bh * 0.03, bw * 0.96, bh * 0.88)
    draw_box(canvas, [], {"at": inner, "fill": top + "," + bottom, "radius": radius,
                          "edge": mix_hex(top, "ffffff", 0.4), "line": str(float(line) * 0.35)})
    gloss = "%g,%g,%g,%g" % (x + bw * 0.07, y + bh * 0.08, bw * 0.86, bh * 0.36)
    draw_box(canvas, [], {"at": gloss, "fill": "ffffff70,ffffff10", "radius": radius})


def mix_hex(a, b, t):
    ca, cb = colour(a), colour(b)
    return "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca[:3], cb[:3]))


def draw_ellipse(canvas, args, opts):
    x, y, bw, bh = box_of(opts, *canvas.size)

    def mask(d, inset, v):
        rect = [x * SUPER + inset, y * SUPER + inset, (x + bw) * SUPER - 1 - inset, (y + bh) * SUPER - 1 - inset]
        if rect[2] > rect[0] and rect[3] > rect[1]:
            d.ellipse(rect, fill=v)
    fill_shape(canvas, opts, mask)


def draw_poly(canvas, args, opts):
    pts = [(px * SUPER, py * SUPER) for px, py in points(opts, box_of(opts, *canvas.size))]

    def mask(d, inset, v):
        if inset == 0:
            d.polygon(pts, fill=v)
        else:  # the edge: the polygon less a band along its outline
            d.polygon(pts, fill=v)
            d.line(pts + [pts[0]], fill=0, width=int(inset * 2), joint="curve")
    fill_shape(canvas, opts, mask)


def draw_line(canvas, args, opts):
    w, h = canvas.size
    pts = [(px * SUPER, py * SUPER) for px, py in points(opts, box_of(opts, w, h))]
    big = Image.new("RGBA", (w * SUPER, h * SUPER), (0, 0, 0, 0))
    width = int(float(opts.get("line", "3")) * SUPER)
    ImageDraw.Draw(big).line(pts, fill=colour(opts.get("colour", "000000")), width=width, joint="curve")
    canvas.alpha_composite(big.resize((w, h), Image.LANCZOS))


def glyph(text):
    """The glyph drawn at the font's own size, cut to what it covers."""
    global _emoji_font
    if text not in _glyphs:
        if _emoji_font is None:
            try:
                _emoji_font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE, layout_engine=ImageFont.Layout.RAQM)
            except OSError as e:
                raise LayerError("cannot load %s (Debian's fonts-noto-color-emoji): %s" % (EMOJI_FONT, e))
        img = Image.new("RGBA", (EMOJI_SIZE * 3, EMOJI_SIZE * 2), (0, 0, 0, 0))
        ImageDraw.Draw(img).text((EMOJI_SIZE // 2, EMOJI_SIZE // 4), text, font=_emoji_font, embedded_color=True)
        bbox = img.getchannel("A").getbbox()
        if not bbox:
            raise LayerError("the emoji font has no picture for %r" % text)
        _glyphs[text] = img.crop(bbox)
    return _glyphs[text]


def fit(img, bw, bh):
    s = min(bw / img.width, bh / img.height)
    return img.resize((max(1, round(img.width * s)), max(1, round(img.height * s))), Image.LANCZOS)


def paste_centred(canvas, img, box):
    x, y, bw, bh = box
    canvas.alpha_composite(img, (round(x + (bw - img.width) / 2), round(y + (bh - img.height) / 2)))


def draw_emoji(canvas, args, opts):
    if not args:
        raise LayerError("emoji needs a glyph")
    img = glyph(args[0])
    if "flip" in opts:
        img = img.transpose(Image.FLIP_LEFT_RIGHT)
    if "rot" in opts:
        img = img.rotate(float(opts["rot"]), resample=Image.BICUBIC, expand=True)
    if "tint" in opts:
        img = ImageChops.multiply(img, Image.new("RGBA", img.size, colour(opts["tint"])))
    box = box_of(opts, *canvas.size)
    img = fit(img, box[2], box[3])
    if "alpha" in opts:
        img.putalpha(img.getchannel("A").point(lambda a: round(a * float(opts["alpha"]))))
    paste_centred(canvas, img, box)


def text_of(args, texts):
    """A text key's English text, or the words of a 'quoted literal'."""
    word = " ".join(args)
    if len(word) >= 2 and word[0] == word[-1] == "'":
        return word[1:-1]
    if word in texts:
        return texts[word]
    raise LayerError("text needs a key of the text table or 'quoted words', not %r" % word)


def draw_text(canvas, args, opts, texts):
    words = text_of(args, texts)
    x, y, bw, bh = box_of(opts, *canvas.size)
    size = max(6, round(bh * float(opts.get("size", "0.7"))))
    stroke = max(0, round(float(opts.get("line", str(size / 12)))))

    def font_of(size):
        if "font" not in opts:
            return ImageFont.truetype(TEXT_FONT, size)
        if opts["font"] not in CJK_FACES:
            raise LayerError("text font must be one of %s, not %r" % (", ".join(CJK_FACES), opts["font"]))
        return ImageFont.truetype(CJK_FONT, size, index=CJK_FACES[opts["font"]])

    while size > 6:
        font = font_of(size)
        l, t, r, b = ImageDraw.Draw(canvas).textbbox((0, 0), words, font=font, stroke_width=stroke)
        if r - l <= bw * 0.94:
            break
        size -= 1
    font = font_of(size)
    l, t, r, b = ImageDraw.Draw(canvas).textbbox((0, 0), words, font=font, stroke_width=stroke)
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    ImageDraw.Draw(layer).text((x + (bw - (r - l)) / 2 - l, y + (bh - (b - t)) / 2 - t), words, font=font,
                               fill=colour(opts.get("colour", "ffffff")), stroke_width=stroke if "outline" in opts else 0,
                               stroke_fill=colour(opts.get("outline", "000000")))
    canvas.alpha_composite(layer)


def draw_glow(canvas, args, opts):
    w, h = canvas.size
    x, y, bw, bh = box_of(opts, w, h)
    c = colour(opts.get("colour", "fff0a0"))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).ellipse([x + bw * 0.2, y + bh * 0.2, x + bw * 0.8, y + bh * 0.8], fill=c[3])
    mask = mask.filter(ImageFilter.GaussianBlur(min(bw, bh) * 0.12))
    layer = Image.new("RGBA", (w, h), c[:3] + (0,))
    layer.putalpha(mask)
    canvas.alpha_composite(layer)


def gray(canvas):
    alpha = canvas.getchannel("A")
    g = canvas.convert("L").point(lambda v: round(60 + v * 0.45))
    out = Image.merge("RGBA", (g, g, g, alpha))
    canvas.paste(out)


def outline(canvas, opts):
    n = max(1, round(float(opts.get("line", "2"))))
    alpha = canvas.getchannel("A")
    grown = alpha.filter(ImageFilter.MaxFilter(2 * n + 1))
    border = Image.new("RGBA", canvas.size, colour(opts.get("colour", "000000")))
    border.putalpha(ImageChops.multiply(grown, Image.new("L", canvas.size, colour(opts.get("colour", "000000"))[3])))
    border.alpha_composite(canvas)
    canvas.paste(border)


def shadow(canvas, opts):
    w, h = canvas.size
    alpha = canvas.getchannel("A").point(lambda a: a * 0.45)
    off = max(1, round(min(w, h) * 0.04))
    blurred = Image.new("L", (w, h), 0)
    blurred.paste(alpha, (off, off))
    blurred = blurred.filter(ImageFilter.GaussianBlur(off))
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    layer.putalpha(blurred)
    layer.alpha_composite(canvas)
    canvas.paste(layer)


# Each layer word and its painter: (canvas, args, opts, texts).
PAINTERS = {
    "box": lambda c, a, o, t: draw_box(c, a, o),
    "panel": lambda c, a, o, t: draw_panel(c, a, o),
    "ellipse": lambda c, a, o, t: draw_ellipse(c, a, o),
    "poly": lambda c, a, o, t: draw_poly(c, a, o),
    "line": lambda c, a, o, t: draw_line(c, a, o),
    "emoji": lambda c, a, o, t: draw_emoji(c, a, o),
    "text": draw_text,
    "glow": lambda c, a, o, t: draw_glow(c, a, o),
    "gray": lambda c, a, o, t: gray(c),
    "outline": lambda c, a, o, t: outline(c, o),
    "shadow": lambda c, a, o, t: shadow(c, o),
}


def draw(row, texts, scenes=None):
    """The picture of one table row."""
    canvas = Image.new("RGBA", (row.width, row.height), (0, 0, 0, 0))
    seed = zlib.crc32(("%s/%s" % (row.atlas, row.name)).encode())
    for word, args, opts in parse(row.layers):
        if word == "scene":
            if scenes is None:
                raise LayerError("scene layers need the scenery painter")
            scenes.paint(canvas, args, opts, random.Random(seed))
        elif word in PAINTERS:
            PAINTERS[word](canvas, args, opts, texts)
        else:
            raise LayerError("unknown layer %r" % word)
    return canvas


def digest_of(img):
    """A digest of the pixels (not of the PNG bytes, which depend on the compressor)."""
    import hashlib
    h = hashlib.sha256()
    h.update(("%s %dx%d " % (img.mode, img.width, img.height)).encode())
    h.update(img.tobytes())
    return h.hexdigest()[:20]

