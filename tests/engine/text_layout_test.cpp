#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/text_markup.h"
#include "engine/render/utf8.h"

namespace {
using engine::DrawCommand;
using engine::TextAlign;
using engine::TextVAlign;

// Every character 10 units wide, lines as high as the font size.
class FixedMeasurer : public engine::TextMeasurer {
 public:
  engine::Vec2 MeasureLine(const std::string& s, const std::string&, int fontSize) override {
    float n = 0;
    for (size_t i = 0; i < s.size();) {
      engine::NextCodePoint(s, i);
      ++n;
    }
    return {10 * n, static_cast<float>(fontSize)};
  }
};

std::vector<std::string> Lines(const engine::TextLayout& l) {
  std::vector<std::string> out;
  for (const auto& line : l.lines) {
    std::string s;
    for (const auto& p : line.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

DrawCommand Label(std::string text, bool wrap) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = std::move(text);
  c.wrap = wrap;
  return c;
}

TEST(TextLayout, WrapsWhereTheBoxEnds) {
  FixedMeasurer m;
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", 80, {"one two ", "three"}},  // the space hangs past the box
      {"one two three", 200, {"one two three"}},
      {"abcdefghij", 35, {"abc", "def", "ghi", "j"}},  // one word wider than the box
      {"a\nb\n\nc", 200, {"a", "b", "", "c"}},
      {"日本語の文章", 30, {"日本語", "の文章"}},            // breaks between characters
      {"한국어 문장입니다", 60, {"한국어 ", "문장입니다"}},  // Korean words stay whole
      {"ab 简体中文", 50, {"ab 简体", "中文"}},
      {"x", 0, {"x"}},  // at least one letter a line
  };
  for (const auto& c : cases)
    EXPECT_EQ(Lines(engine::LayoutText(Label(c.text, true), {c.width, 100}, m)), c.lines) << c.text;
  EXPECT_EQ(Lines(engine::LayoutText(Label("one two three\nfour", false), {20, 100}, m)),
            (std::vector<std::string>{"one two three", "four"}));
}

// A label breaks its text itself and draws it unwrapped; a wrapped draw command breaks in
// the painter. Both go through one line breaker, so they break in the same places.
TEST(TextLayout, LabelsAndWrappedDrawingBreakAlike) {
  FixedMeasurer m;
  const engine::LineBreaker breaker(m, "", 20);
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;  // as a label keeps them, codes and all
  };
  const Case cases[] = {
      {"one two three", 80, {"one two", "three"}},
      {"[ff0000]one two[-] three", 80, {"[ff0000]one two[-]", "three"}},
      {"  indented words", 80, {"indented", "words"}},  // a wrapped line starts with no spaces
      {"tab\tand\u3000wide", 50, {"tab", "and", "wide"}},  // a tab and the wide space are spaces
      {"abcdefghij", 35, {"abc", "def", "ghi", "j"}},
      {"日本語の文章", 30, {"日本語", "の文章"}},
      {"한국어 문장입니다", 60, {"한국어", "문장입니다"}},
      {"𠀀𠀁𠀂", 20, {"𠀀𠀁", "𠀂"}},  // beyond the first plane too
      {"a\n\nb", 80, {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(breaker.Wrap(c.text, c.width).lines, c.lines) << c.text;
    std::vector<std::string> drawn = Lines(engine::LayoutText(Label(c.text, true), {c.width, 100}, m));
    std::vector<std::string> labelled;
    for (const auto& line : c.lines) labelled.push_back(engine::StripMarkup(line));
    for (auto& line : drawn)  // drawing lets the spaces at a line's end hang
      for (const std::string space : {" ", "\t", "\u3000"})
        if (line.size() >= space.size() && line.ends_with(space)) line.erase(line.size() - space.size());
    EXPECT_EQ(drawn, labelled) << c.text;
  }
  EXPECT_EQ(breaker.Truncate("[ff0000]abcdef", 35), "[ff0000]abc");
  EXPECT_EQ(breaker.Width("[ff0000]abc[-] "), 40);
}

TEST(TextLayout, AlignsLinesAndKeepsCodeColours) {
  FixedMeasurer m;
  DrawCommand c = Label("ab [ff0000]cd[-] ", false);
  c.fontSize = 20;
  c.spacingY = 4;
  c.align = TextAlign::Right;
  c.valign = TextVAlign::Bottom;
  c.color = {1, 1, 1, 0.5f};
  auto l = engine::LayoutText(c, {100, 60}, m);
  ASSERT_EQ(l.lines.size(), 1u);
  const auto& line = l.lines[0];
  ASSERT_EQ(line.pieces.size(), 3u);
  EXPECT_EQ(line.width, 50);  // the trailing space is not counted
  EXPECT_EQ(line.pieces[0].x, 50);
  EXPECT_EQ(line.pieces[1].text, "cd");
  EXPECT_EQ(line.pieces[1].x, 80);
  EXPECT_EQ(line.pieces[1].color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(line.pieces[2].color, c.color);
  EXPECT_EQ(line.top, 20);

  c.text = "ab\ncd";
  c.align = TextAlign::Center;
  c.valign = TextVAlign::Middle;
  l = engine::LayoutText(c, {100, 60}, m);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(l.lines[0].pieces[0].x, 40);
  EXPECT_EQ(l.lines[0].top, (60 + 44) / 2.0f);  // two lines of 20 and a gap of 4, centred
  EXPECT_EQ(l.lines[1].top, (60 + 44) / 2.0f - 24);
  c.valign = TextVAlign::Top;
  EXPECT_EQ(engine::LayoutText(c, {100, 60}, m).lines[0].top, 60);
}

TEST(Utf8, MalformedBytesDecodeAsReplacementAndStayInBounds) {
  const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3\xE2\x82\xED\xA0\x80\xC0\xAF";
  std::vector<char32_t> cps;
  for (size_t i = 0; i < s.size();) cps.push_back(engine::NextCodePoint(s, i));
  const std::vector<char32_t> want{'a',    0xE9,   0x20AC, 0x1F600, 0xFFFD, 0xFFFD,
                                   0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,  0xFFFD, 0xFFFD};
  EXPECT_EQ(cps, want);
}

}  // namespace
