#pragma once
// Draws a sorted draw list with an SDL renderer: the 720 x 1280 design space letterboxed
// in the output, every command a textured or coloured triangle fan through its quad's
// corners (so rotation, scale and fills come for free), clipped by its hard clip rect.
// Text is laid out in the quad's box, rotated with it, at the font size in view units
// (the quad's scale does not scale the glyphs).
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/backend/sdl/sdl_sprite_cache.h"
#include "engine/backend/sdl/sdl_text_cache.h"
#include "engine/backend/sdl/sdl_viewport.h"
#include "engine/render/draw_list.h"
#include "engine/render/quad_shapes.h"

namespace engine {

class SdlPainter {
 public:
  static constexpr SDL_Color kBackground{40, 44, 52, 255};

  SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts)
      : m_renderer(renderer), m_fonts(fonts), m_sprites(renderer), m_text(renderer) {}

  // Clears the output: black bars around the design space's background.
  void Begin(const SdlViewport& view);
  void Draw(const DrawCommand& command);
  const SdlTextCache& textCache() const { return m_text; }

 private:
  bool ApplyClip(const DrawCommand& c);
  void DrawFan(const UvFan& fan, const Vec2 (&corners)[4], Color color, SDL_Texture* texture);
  void DrawPlaceholder(const DrawCommand& c);
  void DrawText(const DrawCommand& c);

  SDL_Renderer* m_renderer;
  SdlFonts& m_fonts;
  SdlSpriteCache m_sprites;
  SdlTextCache m_text;
  SdlViewport m_view;
  SDL_Rect m_clip{};
  bool m_clipSet = false;
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
};

}  // namespace engine
