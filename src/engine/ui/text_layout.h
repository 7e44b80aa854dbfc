#pragma once
// Line breaking of label text with inline codes: codes take no room and stay in the
// text; Latin words break at spaces, CJK characters anywhere, a word longer than a line
// by characters.
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::ui {

struct TextLines {
  std::vector<std::string> lines;  // codes kept
  float maxWidth = 0;              // widest line, view units
};

class TextLayout {
 public:
  TextLayout(TextMeasurer& m, std::string font, int fontSize) : m_m(m), m_font(std::move(font)), m_size(fontSize) {}
  // Width of text as drawn (codes removed).
  float Width(const std::string& text) const;
  // Splits at the text's own line breaks only.
  TextLines Split(const std::string& text) const;
  // Also breaks lines longer than maxWidth.
  TextLines Wrap(const std::string& text, float maxWidth) const;
  // The longest start of one line that fits in maxWidth (by whole characters).
  std::string Truncate(const std::string& line, float maxWidth) const;

 private:
  void WrapParagraph(const std::string& para, float maxWidth, std::vector<std::string>& out) const;
  TextMeasurer& m_m;
  std::string m_font;
  int m_size;
};

// The measurer of the running backend, else fixed approximate metrics.
TextMeasurer& CurrentMeasurer();

}  // namespace engine::ui
