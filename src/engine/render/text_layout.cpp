#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/text_markup.h"
#include "engine/render/utf8.h"

namespace engine {

namespace {

// Widths are sums of float advances: a hair over the line still fits.
constexpr float kFitTolerance = 0.01f;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Chinese characters, kana and their punctuation may break anywhere; Hangul and Latin
// only at spaces, so Korean words stay whole.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// An inline code starting at i ("[FF0000]", "[-]", "[b]"...): its length, else 0.
size_t CodeLength(const std::string& s, size_t i) {
  if (s[i] != '[') return 0;
  const size_t close = s.find(']', i);
  if (close == std::string::npos || close - i > 9) return 0;
  const std::string code = s.substr(i, close - i + 1);
  return StripMarkup(code).empty() ? code.size() : 0;
}

// The code point at i and the bytes it takes.
char32_t PeekCodePoint(const std::string& s, size_t i, size_t& length) {
  size_t next = i;
  const char32_t cp = NextCodePoint(s, next);
  length = next - i;
  return cp;
}

struct Token {
  enum class Kind { Code, Space, Letter, Word } kind;  // a word may be split by letters when too long
  std::string text;
};

std::vector<Token> Tokenise(const std::string& s) {
  std::vector<Token> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = CodeLength(s, i);
    if (n) {
      out.push_back({Token::Kind::Code, s.substr(i, n)});
      i += n;
      continue;
    }
    const char32_t cp = PeekCodePoint(s, i, n);
    if (IsSpace(cp) || BreaksAnywhere(cp)) {
      out.push_back({IsSpace(cp) ? Token::Kind::Space : Token::Kind::Letter, s.substr(i, n)});
      i += n;
      continue;
    }
    Token word{Token::Kind::Word, {}};
    while (i < s.size() && !CodeLength(s, i)) {
      const char32_t c = PeekCodePoint(s, i, n);
      if (IsSpace(c) || BreaksAnywhere(c)) break;
      word.text += s.substr(i, n);
      i += n;
    }
    out.push_back(std::move(word));
  }
  return out;
}

void TrimSpacesRight(std::string& s) {
  while (!s.empty()) {
    size_t start = s.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    size_t n = 0;
    if (!IsSpace(PeekCodePoint(s, start, n)) || start + n != s.size()) return;
    s.erase(start);
  }
}

}  // namespace

float LineBreaker::Width(const std::string& text) const {
  return m_m.MeasureLine(StripMarkup(text), m_font, m_size).x;
}

TextLines LineBreaker::Split(const std::string& text) const {
  TextLines out;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    out.lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  for (const auto& l : out.lines) out.maxWidth = std::max(out.maxWidth, Width(l));
  return out;
}

TextLines LineBreaker::Wrap(const std::string& text, float maxWidth, LineEndSpaces spaces) const {
  TextLines out;
  for (const auto& para : Split(text).lines) WrapParagraph(para, maxWidth, spaces, out.lines);
  for (const auto& l : out.lines) out.maxWidth = std::max(out.maxWidth, Width(l));
  return out;
}

void LineBreaker::WrapParagraph(const std::string& para, float maxWidth, LineEndSpaces spaces,
                                std::vector<std::string>& out) const {
  const bool hang = spaces == LineEndSpaces::Hang;
  const auto fits = [&](const std::string& s) { return Width(s) <= maxWidth + kFitTolerance; };
  std::string line;
  bool hasVisible = false;
  auto flush = [&] {
    if (!hang) TrimSpacesRight(line);
    out.push_back(line);
    line.clear();
    hasVisible = false;
  };
  for (const Token& t : Tokenise(para)) {
    const bool space = t.kind == Token::Kind::Space, word = t.kind == Token::Kind::Word;
    if (t.kind == Token::Kind::Code) {
      line += t.text;  // codes take no room
      continue;
    }
    if (space && !hasVisible) continue;  // no leading spaces on a line
    if (space && hang) {
      line += t.text;  // hanging spaces are not measured
      continue;
    }
    if (!hasVisible || fits(line + t.text)) {
      if (!hasVisible && word && !fits(t.text)) {
        // A word wider than the whole line: break it by characters.
        std::string rest = t.text;
        while (!rest.empty()) {
          std::string head = Truncate(rest, maxWidth);
          if (head.empty()) {
            size_t n = 0;
            PeekCodePoint(rest, 0, n);
            head = rest.substr(0, n);
          }
          rest.erase(0, head.size());
          line += head;
          hasVisible = true;
          if (!rest.empty()) flush();
        }
        continue;
      }
      line += t.text;
      hasVisible = hasVisible || !space;
      continue;
    }
    flush();
    if (space) continue;
    // Start the new line with the token (re-checked for over-long words).
    if (word && !fits(t.text)) {
      std::vector<std::string> parts;
      WrapParagraph(t.text, maxWidth, spaces, parts);
      for (size_t k = 0; k + 1 < parts.size(); ++k) out.push_back(parts[k]);
      line = parts.empty() ? std::string() : parts.back();
    } else {
      line = t.text;
    }
    hasVisible = true;
  }
  if (!hang) TrimSpacesRight(line);
  out.push_back(line);
}

std::string LineBreaker::Truncate(const std::string& line, float maxWidth) const {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    size_t n = CodeLength(line, i);
    if (!n) PeekCodePoint(line, i, n);
    const std::string next = out + line.substr(i, n);
    if (Width(next) > maxWidth + kFitTolerance) break;
    out = next;
    i += n;
  }
  return out;
}

namespace {

struct Glyph {
  size_t run = 0, begin = 0, len = 0;
  char32_t cp = 0;
};

// Turns broken text into lines of pieces, one piece per style run of a line.
class Builder {
 public:
  Builder(const DrawCommand& cmd, const std::string& text, TextMeasurer& m)
      : m_cmd(cmd), m_measurer(m), m_runs(ParseMarkup(text, cmd.color)) {}

  std::vector<TextLine> Build() {
    std::vector<Glyph> line;
    for (size_t r = 0; r < m_runs.size(); ++r) {
      const std::string& t = m_runs[r].text;
      for (size_t i = 0; i < t.size();) {
        const size_t begin = i;
        const char32_t cp = NextCodePoint(t, i);
        if (cp == '\n') {
          EmitLine(line);
          line.clear();
        } else if (cp != '\r') {
          line.push_back({r, begin, i - begin, cp});
        }
      }
    }
    EmitLine(line);
    return std::move(m_lines);
  }

 private:
  // Width of glyphs [a, b) as drawn: one measure per style run.
  float Measure(const std::vector<Glyph>& g, size_t a, size_t b) {
    float w = 0;
    for (size_t i = a; i < b;) {
      size_t j = i;
      while (j < b && g[j].run == g[i].run) ++j;
      w += m_measurer.MeasureLine(Text(g, i, j), m_cmd.font, m_cmd.fontSize).x;
      i = j;
    }
    return w;
  }

  // The text of glyphs [a, b), all of one run.
  std::string Text(const std::vector<Glyph>& g, size_t a, size_t b) const {
    return m_runs[g[a].run].text.substr(g[a].begin, g[b - 1].begin + g[b - 1].len - g[a].begin);
  }

  void EmitLine(const std::vector<Glyph>& g) {
    TextLine line;
    // Trailing spaces hang past the box and are not counted.
    size_t visible = g.size();
    while (visible > 0 && IsSpace(g[visible - 1].cp)) --visible;
    float x = 0;
    for (size_t i = 0; i < g.size();) {
      size_t j = i;
      while (j < g.size() && g[j].run == g[i].run) ++j;
      const TextRun& run = m_runs[g[i].run];
      TextPiece p{Text(g, i, j), run.color, run.bold, run.italic, run.underline, x, Measure(g, i, j)};
      x += p.width;
      if (i < visible) line.width = std::max(line.width, p.x + (j <= visible ? p.width : Measure(g, i, visible)));
      line.pieces.push_back(std::move(p));
      i = j;
    }
    m_lines.push_back(std::move(line));
  }

  const DrawCommand& m_cmd;
  TextMeasurer& m_measurer;
  const std::vector<TextRun> m_runs;
  std::vector<TextLine> m_lines;
};

// The command's text broken into lines for its box, codes kept.
std::string BrokenText(const DrawCommand& cmd, float boxWidth, TextMeasurer& measurer) {
  if (!cmd.wrap) return cmd.text;
  std::string out;
  const TextLines lines = LineBreaker(measurer, cmd.font, cmd.fontSize).Wrap(cmd.text, boxWidth, LineEndSpaces::Hang);
  for (size_t i = 0; i < lines.lines.size(); ++i) out += (i ? "\n" : "") + lines.lines[i];
  return out;
}

}  // namespace

TextLayout LayoutText(const DrawCommand& cmd, Vec2 box, TextMeasurer& measurer) {
  TextLayout layout;
  layout.lineHeight = measurer.MeasureLine("", cmd.font, cmd.fontSize).y;
  layout.lines = Builder(cmd, BrokenText(cmd, box.x, measurer), measurer).Build();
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
