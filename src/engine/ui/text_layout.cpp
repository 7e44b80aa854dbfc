#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/text_markup.h"

namespace engine::ui {

namespace {

// Widths are sums of float advances: a hair over the line still fits.
constexpr float kFitTolerance = 0.01f;

size_t Utf8Length(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4; }

// CJK ideographs, kana and full-width forms break anywhere; Hangul keeps to spaces.
bool BreaksAnywhere(const std::string& s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (Utf8Length(c) != 3 || i + 2 >= s.size()) return false;
  const unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                      (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
  const bool hangul =
      (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
  return cp >= 0x2E80 && !hangul;
}

// An inline code starting at i ("[FF0000]", "[-]", "[b]"...): its length, else 0.
size_t CodeLength(const std::string& s, size_t i) {
  if (s[i] != '[') return 0;
  const size_t close = s.find(']', i);
  if (close == std::string::npos || close - i > 9) return 0;
  const std::string code = s.substr(i, close - i + 1);
  return StripMarkup(code).empty() ? code.size() : 0;
}

struct Token {
  std::string text;
  bool space = false;
  bool code = false;
  bool word = false;  // may be split by characters when too long
};

std::vector<Token> Tokenise(const std::string& s) {
  std::vector<Token> out;
  for (size_t i = 0; i < s.size();) {
    if (size_t n = CodeLength(s, i)) {
      out.push_back({s.substr(i, n), false, true, false});
      i += n;
    } else if (s[i] == ' ') {
      out.push_back({" ", true, false, false});
      ++i;
    } else if (BreaksAnywhere(s, i)) {
      out.push_back({s.substr(i, 3), false, false, false});
      i += 3;
    } else {
      Token t{"", false, false, true};
      while (i < s.size() && s[i] != ' ' && !CodeLength(s, i) && !BreaksAnywhere(s, i)) {
        const size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        t.text += s.substr(i, n);
        i += n;
      }
      out.push_back(std::move(t));
    }
  }
  return out;
}

void TrimRight(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

}  // namespace

TextMeasurer& CurrentMeasurer() {
  if (RenderModule* r = RenderModule::Current()) return r->measurer();
  if (Engine* e = Engine::Current())
    if (TextMeasurer* m = e->backend().textMeasurer()) return *m;
  static ApproxTextMeasurer approx;
  return approx;
}

float TextLayout::Width(const std::string& text) const { return m_m.MeasureLine(StripMarkup(text), m_font, m_size).x; }

TextLines TextLayout::Split(const std::string& text) const {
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

TextLines TextLayout::Wrap(const std::string& text, float maxWidth) const {
  TextLines out;
  for (const auto& para : Split(text).lines) WrapParagraph(para, maxWidth, out.lines);
  for (const auto& l : out.lines) out.maxWidth = std::max(out.maxWidth, Width(l));
  return out;
}

void TextLayout::WrapParagraph(const std::string& para, float maxWidth, std::vector<std::string>& out) const {
  std::string line;
  bool hasVisible = false;
  auto flush = [&] {
    TrimRight(line);
    out.push_back(line);
    line.clear();
    hasVisible = false;
  };
  for (const Token& t : Tokenise(para)) {
    if (t.code) {
      line += t.text;
      continue;
    }
    if (t.space && !hasVisible) continue;  // no leading spaces on a broken line
    if (!hasVisible || Width(line + t.text) <= maxWidth + kFitTolerance) {
      if (!hasVisible && t.word && Width(t.text) > maxWidth + kFitTolerance) {
        // A word wider than the whole line: break it by characters.
        std::string rest = t.text;
        while (!rest.empty()) {
          std::string head = Truncate(rest, maxWidth);
          if (head.empty()) head = rest.substr(0, Utf8Length(static_cast<unsigned char>(rest[0])));
          rest.erase(0, head.size());
          line += head;
          hasVisible = true;
          if (!rest.empty()) flush();
        }
        continue;
      }
      line += t.text;
      hasVisible = hasVisible || !t.space;
      continue;
    }
    flush();
    if (t.space) continue;
    // Start the new line with the token (re-checked for over-long words).
    if (t.word && Width(t.text) > maxWidth + kFitTolerance) {
      std::vector<std::string> parts;
      WrapParagraph(t.text, maxWidth, parts);
      for (size_t k = 0; k + 1 < parts.size(); ++k) out.push_back(parts[k]);
      line = parts.empty() ? std::string() : parts.back();
    } else {
      line = t.text;
    }
    hasVisible = true;
  }
  TrimRight(line);
  out.push_back(line);
}

std::string TextLayout::Truncate(const std::string& line, float maxWidth) const {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    size_t n = CodeLength(line, i);
    if (!n) n = std::min(Utf8Length(static_cast<unsigned char>(line[i])), line.size() - i);
    const std::string next = out + line.substr(i, n);
    if (Width(next) > maxWidth + kFitTolerance) break;
    out = next;
    i += n;
  }
  return out;
}

}  // namespace engine::ui
