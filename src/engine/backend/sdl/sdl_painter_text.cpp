// Text of the SDL painter: lays the label out with the same measurer the UI uses, then
// draws each run of each piece with the font that has its glyphs, on a common baseline.
#include <SDL_ttf.h>

#include <cmath>

#include "engine/backend/sdl/sdl_painter.h"
#include "engine/core/saturate.h"
#include "engine/render/text_layout.h"

namespace engine {

namespace {
// The label's box: its bottom-left corner and unit axes along its edges.
struct BoxFrame {
  Vec2 origin, ex{1, 0}, ey{0, 1};
  float w = 0, h = 0;
  Vec2 At(float x, float y) const { return origin + ex * x + ey * y; }
};

BoxFrame FrameOf(const Vec2 (&c)[4]) {
  BoxFrame f;
  f.origin = c[0];
  const Vec2 right = c[3] - c[0], up = c[1] - c[0];
  f.w = right.Length();
  f.h = up.Length();
  if (f.w > 1e-4f) f.ex = right * (1 / f.w);
  if (f.h > 1e-4f) f.ey = up * (1 / f.h);
  else if (f.w > 1e-4f) f.ey = {-f.ex.y, f.ex.x};
  return f;
}

int StyleOf(const TextPiece& p) {
  return (p.bold ? TTF_STYLE_BOLD : 0) | (p.italic ? TTF_STYLE_ITALIC : 0) | (p.underline ? TTF_STYLE_UNDERLINE : 0);
}
}  // namespace

void SdlPainter::DrawText(const DrawCommand& c) {
  if (c.text.empty() || c.fontSize <= 0) return;
  const BoxFrame box = FrameOf(c.corners);
  if (box.w <= 1e-4f && box.h <= 1e-4f) return;  // scaled to nothing
  // The layout is made at the label's own size and scaled with its transform.
  const float k = c.textScale > 0 ? c.textScale : 1;
  if (k < 0.01f) return;
  const TextLayout layout = LayoutText(c, {box.w / k, box.h / k}, m_fonts);
  // Glyphs are rendered at output pixels for sharpness, placed by design-size metrics.
  const float scale = m_view.scale * k;
  const SdlFonts::Pair& design = m_fonts.Open(c.font, c.fontSize);
  const SdlFonts::Pair& render =
      m_fonts.Open(c.font, std::max(1, SaturateCast<int>(std::round(static_cast<float>(c.fontSize) * scale))));
  const SdlFonts::Face& lineFace = design.face[0].font ? design.face[0] : design.face[1];
  // The glyph box (ascent + descent) centred on the line, which is as high as the font size.
  const float baselineDrop =
      static_cast<float>(lineFace.ascent) - (static_cast<float>(design.height) - layout.lineHeight) / 2;
  const UvFan whole = FillFan(FillDirection::None, 1, false);
  for (const TextLine& line : layout.lines) {
    const float baseline = line.top - baselineDrop;
    for (const TextPiece& piece : line.pieces) {
      const int style = StyleOf(piece);
      float x = piece.x;
      for (const SdlFonts::Run& run : m_fonts.Split(piece.text, render)) {
        if (const SdlTextCache::Entry* e = m_text.Get(render.face[run.face], style, run.text)) {
          // Pixel sizes back to the layout's own units (the scale k is applied once, below).
          const float top = baseline + static_cast<float>(render.face[run.face].ascent) / scale;
          const float right = x + static_cast<float>(e->w) / scale, bottom = top - static_cast<float>(e->h) / scale;
          const Vec2 corners[4] = {box.At(x * k, bottom * k), box.At(x * k, top * k), box.At(right * k, top * k),
                                   box.At(right * k, bottom * k)};
          DrawFan(whole, corners, piece.color, e->texture);
        }
        x += static_cast<float>(m_fonts.Width(design.face[run.face], run.text, style));
      }
    }
  }
}

}  // namespace engine
