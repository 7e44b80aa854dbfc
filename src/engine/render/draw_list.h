#pragma once
// The draw list: what one frame shows, as sorted commands in view units.
//
// View units: the 720 x 1280 design space with the origin at its centre and y up (the
// UI root's space: x from -360 to 360, y from -640 to 640). World objects are converted
// by 640 view units per world unit before they are listed. The window backend maps view
// units to pixels (letterboxed); the headless backend keeps the list for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ViewRect {
  float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size, view units
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

enum class FillDirection : uint8_t { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

struct DrawCommand {
  enum class Kind : uint8_t { Sprite, Text, Rect, Shape };
  Kind kind = Kind::Rect;

  // Quad corners after the object's transform: bottom-left, top-left, top-right, bottom-right.
  Vec2 corners[4];
  Color color = Color::White();  // tint, alpha included (already multiplied by panel alpha)

  // Sprite: a named sprite of an atlas. A sprite without a picture draws a placeholder.
  std::string atlas;
  std::string sprite;
  FillDirection fill = FillDirection::None;
  float fillAmount = 1;
  bool fillInvert = false;

  // Text: UTF-8 with inline colour codes ("[RRGGBB]" ... "[-]") still in it; laid out
  // inside the quad's box with the font (resource path), size and alignment.
  std::string text;
  std::string font;
  int fontSize = 20;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  bool wrap = false;
  int spacingY = 0;
  // How much the label's transform scales its glyphs (a popup's scale-in tween).
  float textScale = 1;

  // Shape (skeleton placeholders): 0 rectangle, 1 ellipse.
  int shape = 0;

  // Clipping (soft clipping is drawn as hard clipping).
  bool clipped = false;
  ViewRect clip;

  // Sort key: render queue, panel depth, widget depth, then listing order.
  int renderQueue = 3000;
  int panelDepth = 0;
  int widgetDepth = 0;
  uint32_t order = 0;
};

class DrawList {
 public:
  void Clear() { m_commands.clear(); }
  DrawCommand& Add(DrawCommand c) {
    c.order = static_cast<uint32_t>(m_commands.size());
    m_commands.push_back(std::move(c));
    return m_commands.back();
  }
  // Stable order by (render queue, panel depth, widget depth, listing order).
  void Sort();
  const std::vector<DrawCommand>& commands() const { return m_commands; }
  std::vector<DrawCommand>& commands() { return m_commands; }

 private:
  struct SortKey {
    int renderQueue, panelDepth, widgetDepth;
    uint32_t order;
    uint32_t at;  // place in the list before sorting, which keeps the sort stable
  };
  std::vector<DrawCommand> m_commands;
  std::vector<SortKey> m_keys;
  std::vector<DrawCommand> m_sorted;
};

// Measures text as a backend draws it (the window backend with the real fonts; the
// headless one with fixed approximate advances), so layout is the same code everywhere.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width and height in view units of one line of text (codes removed) at a font size.
  virtual Vec2 MeasureLine(const std::string& utf8, const std::string& font, int fontSize) = 0;
};

}  // namespace engine
