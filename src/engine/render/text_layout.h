#pragma once
// The one text layout of labels and the painter. Line breaking works on text with inline
// codes, which take no room and stay in the text: lines break at "\n" and, when wrapping,
// where a line would pass the width (at spaces, and between Chinese and Japanese
// characters; Hangul and Latin words stay whole, a word wider than a line breaks between
// letters). Laying out places the broken lines in a box as coloured pieces, aligned.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct TextLines {
  std::vector<std::string> lines;  // codes kept
  float maxWidth = 0;              // widest line, view units
};

// Whether a broken line keeps the spaces at its end: a label's text drops them; when
// drawing they hang past the box, uncounted. A wrapped line never starts with spaces.
enum class LineEndSpaces { Drop, Hang };

class LineBreaker {
 public:
  LineBreaker(TextMeasurer& m, std::string font, int fontSize) : m_m(m), m_font(std::move(font)), m_size(fontSize) {}
  // Width of text as drawn (codes removed).
  float Width(const std::string& text) const;
  // Splits at the text's own line breaks only.
  TextLines Split(const std::string& text) const;
  // Also breaks lines longer than maxWidth.
  TextLines Wrap(const std::string& text, float maxWidth, LineEndSpaces spaces = LineEndSpaces::Drop) const;
  // The longest start of one line that fits in maxWidth (by whole characters).
  std::string Truncate(const std::string& line, float maxWidth) const;

 private:
  void WrapParagraph(const std::string& para, float maxWidth, LineEndSpaces spaces,
                     std::vector<std::string>& out) const;
  TextMeasurer& m_m;
  std::string m_font;
  int m_size;
};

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
