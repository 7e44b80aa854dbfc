#include "engine/backend/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/font_files.h"
#include "engine/core/saturate.h"
#include "engine/render/sprite_info.h"

namespace engine {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(SaturateCast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f)); }

int Round(float v) { return SaturateCast<int>(std::floor(v + 0.5f)); }

// Corners far outside any screen (or not numbers) come from a broken transform: skip them
// rather than hand the renderer coordinates it may not convert safely.
bool Drawable(const Vec2 (&corners)[4]) {
  constexpr float kFar = 1e6f;
  for (const Vec2& p : corners)
    if (!(std::fabs(p.x) < kFar && std::fabs(p.y) < kFar)) return false;
  return true;
}

// A placeholder's corner radius and the margin of its name, in view units.
constexpr float kPlaceholderRadius = 10;
constexpr float kPlaceholderInset = 4;
constexpr Color kPlaceholderText{0.1f, 0.1f, 0.12f, 1};
}  // namespace

void SdlPainter::Begin(const SdlViewport& view) {
  m_fonts.ForgetIfMany();
  m_view = view;
  m_clipSet = false;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  const SDL_Rect r{view.x, view.y, view.w, view.h};
  SDL_SetRenderDrawColor(m_renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderFillRect(m_renderer, &r);
}

bool SdlPainter::ApplyClip(const DrawCommand& c) {
  SDL_Rect r{m_view.x, m_view.y, m_view.w, m_view.h};
  if (c.clipped) {
    const Vec2 topLeft = m_view.ToPixel({c.clip.x, c.clip.y + c.clip.h});
    const Vec2 bottomRight = m_view.ToPixel({c.clip.x + c.clip.w, c.clip.y});
    const int left = Round(topLeft.x), top = Round(topLeft.y);
    const SDL_Rect k{left, top, Round(bottomRight.x) - left, Round(bottomRight.y) - top};
    if (!SDL_IntersectRect(&r, &k, &r)) return false;
  }
  if (!m_clipSet || !SDL_RectEquals(&r, &m_clip)) {
    SDL_RenderSetClipRect(m_renderer, &r);
    m_clip = r;
    m_clipSet = true;
  }
  return true;
}

void SdlPainter::DrawFan(const UvFan& fan, const Vec2 (&corners)[4], Color color, SDL_Texture* texture) {
  if (fan.size() < 3) return;
  const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  m_vertices.clear();
  m_indices.clear();
  for (const Vec2 uv : fan) {
    const Vec2 p = m_view.ToPixel(QuadPoint(corners, uv));
    m_vertices.push_back(SDL_Vertex{{p.x, p.y}, tint, {uv.x, 1 - uv.y}});
  }
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) m_indices.insert(m_indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                     static_cast<int>(m_indices.size()));
}

void SdlPainter::Draw(const DrawCommand& c) {
  if (!(c.color.a > 0) || !Drawable(c.corners) || !ApplyClip(c)) return;
  switch (c.kind) {
    case DrawCommand::Kind::Sprite:
      if (SDL_Texture* texture = m_sprites.Get(c.atlas, c.sprite))
        DrawFan(FillFan(c.fill, c.fillAmount, c.fillInvert), c.corners, c.color, texture);
      else DrawPlaceholder(c);
      break;
    case DrawCommand::Kind::Rect:
      DrawFan(FillFan(c.fill, c.fillAmount, c.fillInvert), c.corners, c.color, nullptr);
      break;
    case DrawCommand::Kind::Shape:
      DrawFan(c.shape == 1 ? EllipseFan() : FillFan(FillDirection::None, 1, false), c.corners, c.color, nullptr);
      break;
    case DrawCommand::Kind::Text: DrawText(c); break;
  }
}

void SdlPainter::DrawPlaceholder(const DrawCommand& c) {
  const float w = (c.corners[3] - c.corners[0]).Length(), h = (c.corners[1] - c.corners[0]).Length();
  if (w <= 0 || h <= 0) return;
  // Rounded only when whole: a fill shows its exact part, square-cornered.
  const float r = std::min(kPlaceholderRadius, 0.2f * std::min(w, h));
  const bool whole = c.fill == FillDirection::None || c.fillAmount >= 1;
  DrawFan(whole ? RoundedRectFan(r / w, r / h) : FillFan(c.fill, c.fillAmount, c.fillInvert), c.corners,
          PlaceholderColor(c.sprite) * c.color, nullptr);
  if (w < 24 || h < 12) return;  // too small for a readable name
  // The name in the top-left corner, out of the way of a centred caption or icon.
  DrawCommand name;
  name.kind = DrawCommand::Kind::Text;
  const float iu = kPlaceholderInset / w, iv = kPlaceholderInset / h;
  const Vec2 inset[4] = {{iu, iv}, {iu, 1 - iv}, {1 - iu, 1 - iv}, {1 - iu, iv}};
  for (int i = 0; i < 4; ++i) name.corners[i] = QuadPoint(c.corners, inset[i]);
  name.text = c.sprite;
  name.font = FontFiles::kDefaultFont;
  name.fontSize = std::clamp(SaturateCast<int>(h * 0.22f), 9, 16);
  name.align = TextAlign::Left;
  name.valign = TextVAlign::Top;
  name.wrap = true;
  name.color = Color{kPlaceholderText.r, kPlaceholderText.g, kPlaceholderText.b, c.color.a};
  DrawText(name);
}

}  // namespace engine
