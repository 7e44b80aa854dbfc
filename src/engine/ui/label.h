#pragma once
// Label: UTF-8 text with inline colour codes in a font and size, laid out in the widget's
// rectangle. The overflow rule decides what happens when the text does not fit: shrink
// the font, clamp (drop what does not fit), resize the widget freely to the text, or
// keep the width and resize the height. Lines are broken here, with the backend's text
// metrics, and handed to the backend as lines.
#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

enum class Overflow : uint8_t { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
// Automatic follows the pivot (a left pivot aligns left, ...).
enum class Alignment : uint8_t { Automatic, Left, Center, Right };

class Label : public Widget {
  QB_COMPONENT(Label)
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string t);
  const std::string& font() const { return m_font; }
  void SetFont(std::string f);
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int s);
  Overflow overflow() const { return m_overflow; }
  void SetOverflow(Overflow o);
  Alignment alignment() const { return m_alignment; }
  void SetAlignment(Alignment a);
  int spacingY() const { return m_spacingY; }
  void SetSpacingY(int s);
  bool multiLine() const { return m_multiLine; }
  void SetMultiLine(bool m);
  int maxLineCount() const { return m_maxLineCount; }  // 0: no limit
  void SetMaxLineCount(int n);
  // A copy of the text drawn under it, a little down and right, in this colour (its alpha
  // times the label's); alpha 0 draws none. It keeps a bright text readable on any ground.
  Color shadow() const { return m_shadow; }
  void SetShadow(Color c) { m_shadow = c; }

  void SetWidth(int w) override;
  void SetHeight(int h) override;

  // The laid-out text (lines joined by '\n', codes kept), the font size it is drawn at
  // and the size it covers.
  const std::string& processedText();
  int finalFontSize();
  Vec2 printedSize();
  // Lays the text out again at the next read (after the backend's fonts changed).
  void MarkAsChanged() { m_dirty = true; }

 protected:
  void Emit(DrawList& list, const DrawCommand& base) override;
  void Refresh() override;

 private:
  std::string m_text;
  std::string m_font;
  int m_fontSize = 20;
  Overflow m_overflow = Overflow::ShrinkContent;
  Alignment m_alignment = Alignment::Automatic;
  int m_spacingY = 0;
  bool m_multiLine = true;
  int m_maxLineCount = 0;
  Color m_shadow{0, 0, 0, 0};

  bool m_dirty = true;
  std::string m_processed;
  int m_finalFontSize = 20;
  Vec2 m_printed;
};

}  // namespace engine::ui

namespace engine::templates {
template <>
struct EnumNames<ui::Overflow> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ui::Overflow>>& Table() {
    using O = ui::Overflow;
    static const std::vector<std::pair<const char*, O>> t = {{"ShrinkContent", O::ShrinkContent},
                                                             {"ClampContent", O::ClampContent},
                                                             {"ResizeFreely", O::ResizeFreely},
                                                             {"ResizeHeight", O::ResizeHeight}};
    return t;
  }
};
template <>
struct EnumNames<ui::Alignment> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ui::Alignment>>& Table() {
    using A = ui::Alignment;
    static const std::vector<std::pair<const char*, A>> t = {
        {"Automatic", A::Automatic}, {"Left", A::Left}, {"Center", A::Center}, {"Right", A::Right}};
    return t;
  }
};
}  // namespace engine::templates
