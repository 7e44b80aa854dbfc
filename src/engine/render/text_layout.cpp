#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/text_markup.h"
#include "engine/render/utf8.h"

namespace engine {

namespace {
struct Glyph {
  size_t run = 0, begin = 0, len = 0;
  char32_t cp = 0;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Chinese characters, kana and their punctuation may break anywhere; Hangul and Latin
// only at spaces, so Korean words stay whole.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

class Builder {
 public:
  Builder(const DrawCommand& cmd, float boxWidth, TextMeasurer& m)
      : m_cmd(cmd), m_width(boxWidth), m_measurer(m), m_runs(ParseMarkup(cmd.text, cmd.color)) {}

  std::vector<TextLine> Build() {
    std::vector<Glyph> paragraph;
    for (size_t r = 0; r < m_runs.size(); ++r) {
      const std::string& t = m_runs[r].text;
      for (size_t i = 0; i < t.size();) {
        const size_t begin = i;
        const char32_t cp = NextCodePoint(t, i);
        if (cp == '\n') {
          Paragraph(paragraph);
          paragraph.clear();
        } else if (cp != '\r') {
          paragraph.push_back({r, begin, i - begin, cp});
        }
      }
    }
    Paragraph(paragraph);
    return std::move(m_lines);
  }

 private:
  // Width of glyphs [a, b) as drawn: one measure per style run.
  float Measure(const std::vector<Glyph>& g, size_t a, size_t b) {
    float w = 0;
    for (size_t i = a; i < b;) {
      size_t j = i;
      while (j < b && g[j].run == g[i].run) ++j;
      const std::string& t = m_runs[g[i].run].text;
      w +=
          m_measurer
              .MeasureLine(t.substr(g[i].begin, g[j - 1].begin + g[j - 1].len - g[i].begin), m_cmd.font, m_cmd.fontSize)
              .x;
      i = j;
    }
    return w;
  }

  // Trailing spaces hang past the box and are not counted.
  size_t TrimEnd(const std::vector<Glyph>& g, size_t a, size_t b) {
    while (b > a && IsSpace(g[b - 1].cp)) --b;
    return b;
  }

  // The end of the word at i, its trailing spaces included.
  size_t WordEnd(const std::vector<Glyph>& g, size_t i) {
    size_t end = i + 1;
    if (!BreaksAnywhere(g[i].cp))
      while (end < g.size() && !IsSpace(g[end - 1].cp) && !BreaksAnywhere(g[end].cp)) ++end;
    while (end < g.size() && IsSpace(g[end].cp)) ++end;
    return end;
  }

  void Paragraph(const std::vector<Glyph>& g) {
    if (!m_cmd.wrap || g.empty()) {
      EmitLine(g, 0, g.size());
      return;
    }
    size_t lineStart = 0, i = 0;
    while (i < g.size()) {
      const size_t end = WordEnd(g, i);
      const size_t visibleEnd = TrimEnd(g, lineStart, end);
      if (visibleEnd == lineStart || Measure(g, lineStart, visibleEnd) <= m_width) {
        i = end;  // the word fits on this line
      } else if (lineStart < i) {
        EmitLine(g, lineStart, i);  // the word starts the next line
        lineStart = i;
      } else {
        // One word wider than the box: as many letters as fit, at least one.
        const size_t wordEnd = TrimEnd(g, i, end);
        size_t cut = i + 1;
        while (cut < wordEnd && Measure(g, lineStart, cut + 1) <= m_width) ++cut;
        EmitLine(g, lineStart, cut);
        lineStart = i = cut;
      }
    }
    if (lineStart < g.size()) EmitLine(g, lineStart, g.size());
  }

  void EmitLine(const std::vector<Glyph>& g, size_t a, size_t b) {
    TextLine line;
    const size_t visible = TrimEnd(g, a, b);
    float x = 0;
    for (size_t i = a; i < b;) {
      size_t j = i;
      while (j < b && g[j].run == g[i].run) ++j;
      const TextRun& run = m_runs[g[i].run];
      TextPiece p{run.text.substr(g[i].begin, g[j - 1].begin + g[j - 1].len - g[i].begin),
                  run.color,
                  run.bold,
                  run.italic,
                  run.underline,
                  x,
                  Measure(g, i, j)};
      x += p.width;
      if (i < visible) line.width = std::max(line.width, p.x + (j <= visible ? p.width : Measure(g, i, visible)));
      line.pieces.push_back(std::move(p));
      i = j;
    }
    m_lines.push_back(std::move(line));
  }

  const DrawCommand& m_cmd;
  const float m_width;
  TextMeasurer& m_measurer;
  const std::vector<TextRun> m_runs;
  std::vector<TextLine> m_lines;
};
}  // namespace

TextLayout LayoutText(const DrawCommand& cmd, Vec2 box, TextMeasurer& measurer) {
  TextLayout layout;
  layout.lineHeight = measurer.MeasureLine("", cmd.font, cmd.fontSize).y;
  layout.lines = Builder(cmd, box.x, measurer).Build();
  const float step = layout.lineHeight + static_cast<float>(cmd.spacingY);
  const float total =
      layout.lines.empty() ? 0 : step * static_cast<float>(layout.lines.size()) - static_cast<float>(cmd.spacingY);
  float top = box.y;
  if (cmd.valign == TextVAlign::Middle) top = (box.y + total) / 2;
  if (cmd.valign == TextVAlign::Bottom) top = total;
  for (auto& line : layout.lines) {
    line.top = top;
    top -= step;
    const float shift = cmd.align == TextAlign::Center  ? (box.x - line.width) / 2
                        : cmd.align == TextAlign::Right ? box.x - line.width
                                                        : 0;
    for (auto& p : line.pieces) p.x += shift;
  }
  return layout;
}

}  // namespace engine
