#pragma once
// Lays a label's text out in its box: inline codes become coloured pieces, lines break at
// "\n" and, when wrapping, where a line would pass the box width (at spaces, and between
// Chinese and Japanese characters; a word wider than the box breaks between letters).
// The same code serves measuring and drawing, so a label lays out alike everywhere.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct TextPiece {
  std::string text;
  Color color;
  bool bold = false, italic = false, underline = false;
  float x = 0;  // from the box's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;  // trailing spaces not counted
  float top = 0;    // from the box's bottom edge, y up
};

struct TextLayout {
  std::vector<TextLine> lines;
  float lineHeight = 0;
};

// Box units are view units; the command gives the text, font, size, colour, alignment,
// wrapping and line spacing.
TextLayout LayoutText(const DrawCommand& text, Vec2 box, TextMeasurer& measurer);

}  // namespace engine
