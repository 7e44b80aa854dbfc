#include "engine/render/text_markup.h"

#include <cctype>

namespace engine {

namespace {
bool IsHex6(const std::string& s, size_t at) {
  if (at + 8 > s.size() || s[at] != '[' || s[at + 7] != ']') return false;
  for (size_t i = at + 1; i < at + 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}
bool Match(const std::string& s, size_t at, const char* code) {
  return s.compare(at, std::char_traits<char>::length(code), code) == 0;
}
}  // namespace

std::vector<TextRun> ParseMarkup(const std::string& s, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  TextRun cur{"", base};
  auto flush = [&] {
    if (!cur.text.empty()) runs.push_back(cur);
    cur.text.clear();
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '[') {
      if (IsHex6(s, i)) {
        flush();
        const unsigned rgb = static_cast<unsigned>(std::stoul(s.substr(i + 1, 6), nullptr, 16));
        Color c = Color::FromHex(rgb, base.a);
        stack.push_back(c);
        cur.color = c;
        i += 8;
        continue;
      }
      struct Style {
        const char* code;
        bool TextRun::*flag;
        bool on;
      };
      static const Style styles[] = {{"[i]", &TextRun::italic, true},    {"[/i]", &TextRun::italic, false},
                                     {"[b]", &TextRun::bold, true},      {"[/b]", &TextRun::bold, false},
                                     {"[u]", &TextRun::underline, true}, {"[/u]", &TextRun::underline, false}};
      bool matched = false;
      if (Match(s, i, "[-]")) {
        flush();
        if (stack.size() > 1) stack.pop_back();
        cur.color = stack.back();
        i += 3;
        matched = true;
      } else {
        for (const auto& st : styles)
          if (Match(s, i, st.code)) {
            flush();
            cur.*(st.flag) = st.on;
            i += std::char_traits<char>::length(st.code);
            matched = true;
            break;
          }
      }
      if (matched) continue;
    }
    cur.text.push_back(s[i]);
    ++i;
  }
  flush();
  return runs;
}

std::string StripMarkup(const std::string& s) {
  std::string out;
  for (const auto& r : ParseMarkup(s, Color::White())) out += r.text;
  return out;
}

}  // namespace engine
