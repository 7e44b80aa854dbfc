#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/saturate.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine::ui {

namespace {
// How far the shadow sits below and right of the text, in the label's units.
constexpr float kShadowOffset = 3.f;

// The measurer of the running backend, else fixed approximate metrics.
TextMeasurer& CurrentMeasurer() {
  if (RenderModule* r = RenderModule::Current()) return r->measurer();
  if (Engine* e = Engine::Current())
    if (TextMeasurer* m = e->backend().textMeasurer()) return *m;
  static ApproxTextMeasurer approx;
  return approx;
}

int CeilInt(float v) { return SaturateCast<int>(std::ceil(v - 1e-3f)); }

float LinesHeight(size_t lines, int fontSize, int spacingY) {
  if (lines == 0) return 0;
  return static_cast<float>(lines) * static_cast<float>(fontSize + spacingY) - static_cast<float>(spacingY);
}
}  // namespace

// Setters only mark the layout stale; it is redone once, at the next read or draw.
void Label::SetText(std::string t) {
  if (t != m_text) m_dirty = true;
  m_text = std::move(t);
}
void Label::SetFont(std::string f) {
  if (f != m_font) m_dirty = true;
  m_font = std::move(f);
}
void Label::SetFontSize(int s) {
  s = std::max(1, s);
  m_dirty = m_dirty || s != m_fontSize;
  m_fontSize = s;
}
void Label::SetOverflow(Overflow o) {
  m_dirty = m_dirty || o != m_overflow;
  m_overflow = o;
}
void Label::SetAlignment(Alignment a) { m_alignment = a; }
void Label::SetSpacingY(int s) {
  m_dirty = m_dirty || s != m_spacingY;
  m_spacingY = s;
}
void Label::SetMultiLine(bool m) {
  m_dirty = m_dirty || m != m_multiLine;
  m_multiLine = m;
}
void Label::SetMaxLineCount(int n) {
  n = std::max(0, n);
  m_dirty = m_dirty || n != m_maxLineCount;
  m_maxLineCount = n;
}
void Label::SetWidth(int w) {
  m_dirty = m_dirty || w != m_width;
  Widget::SetWidth(w);
}
void Label::SetHeight(int h) {
  m_dirty = m_dirty || h != m_height;
  Widget::SetHeight(h);
}

const std::string& Label::processedText() {
  Refresh();
  return m_processed;
}
int Label::finalFontSize() {
  Refresh();
  return m_finalFontSize;
}
Vec2 Label::printedSize() {
  Refresh();
  return m_printed;
}

void Label::Refresh() {
  if (!m_dirty) return;
  m_dirty = false;
  TextMeasurer& m = CurrentMeasurer();
  const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
  auto layout = [&](int size) {
    LineBreaker l(m, m_font, size);
    TextLines lines = (m_multiLine && m_overflow != Overflow::ResizeFreely) ? l.Wrap(m_text, w) : l.Split(m_text);
    if (!m_multiLine && lines.lines.size() > 1) {
      // A single-line label shows its text on one line.
      std::string joined;
      for (const auto& s : lines.lines) joined += (joined.empty() ? "" : " ") + s;
      lines = l.Split(joined);
    }
    return lines;
  };
  const auto limitLines = [&](TextLines& t, size_t n) {
    if (t.lines.size() > n) t.lines.resize(n);
  };

  int size = m_fontSize;
  TextLines lines = layout(size);
  switch (m_overflow) {
    case Overflow::ShrinkContent:
      while (size > 1) {
        const bool fitsLines = m_maxLineCount == 0 || lines.lines.size() <= static_cast<size_t>(m_maxLineCount);
        if (fitsLines && lines.maxWidth <= w + 0.01f && LinesHeight(lines.lines.size(), size, m_spacingY) <= h + 0.01f)
          break;
        lines = layout(--size);
      }
      if (m_maxLineCount > 0) limitLines(lines, static_cast<size_t>(m_maxLineCount));
      break;
    case Overflow::ClampContent: {
      size_t fit = static_cast<size_t>(std::max(0.0f, std::floor((h + m_spacingY + 1e-3f) / (size + m_spacingY))));
      if (m_maxLineCount > 0) fit = std::min(fit, static_cast<size_t>(m_maxLineCount));
      limitLines(lines, fit);
      LineBreaker l(m, m_font, size);
      for (auto& line : lines.lines) line = l.Truncate(line, w);
      break;
    }
    case Overflow::ResizeFreely:
      Widget::SetWidth(CeilInt(lines.maxWidth));
      Widget::SetHeight(CeilInt(LinesHeight(lines.lines.size(), size, m_spacingY)));
      break;
    case Overflow::ResizeHeight:
      if (m_maxLineCount > 0) limitLines(lines, static_cast<size_t>(m_maxLineCount));
      Widget::SetHeight(CeilInt(LinesHeight(lines.lines.size(), size, m_spacingY)));
      break;
  }

  LineBreaker l(m, m_font, size);
  m_processed.clear();
  float maxWidth = 0;
  for (size_t i = 0; i < lines.lines.size(); ++i) {
    m_processed += (i ? "\n" : "") + lines.lines[i];
    maxWidth = std::max(maxWidth, l.Width(lines.lines[i]));
  }
  m_finalFontSize = size;
  m_printed = {maxWidth, LinesHeight(m_text.empty() ? 0 : lines.lines.size(), size, m_spacingY)};
}

void Label::Emit(DrawList& list, const DrawCommand& base) {
  Refresh();
  if (m_processed.empty()) return;
  DrawCommand c = base;
  c.kind = DrawCommand::Kind::Text;
  c.text = m_processed;
  c.font = m_font;
  c.fontSize = m_finalFontSize;
  c.spacingY = m_spacingY;
  c.wrap = false;  // already broken into lines
  // The corners carry the transform's scale; the glyphs follow it.
  if (height() > 0) c.textScale = (base.corners[1] - base.corners[0]).Length() / static_cast<float>(height());
  const Vec2 f = PivotFraction(pivot());
  Alignment a = m_alignment;
  if (a == Alignment::Automatic) a = f.x == 0 ? Alignment::Left : f.x == 1 ? Alignment::Right : Alignment::Center;
  c.align = a == Alignment::Left ? TextAlign::Left : a == Alignment::Right ? TextAlign::Right : TextAlign::Center;
  c.valign = f.y == 1 ? TextVAlign::Top : f.y == 0 ? TextVAlign::Bottom : TextVAlign::Middle;
  if (m_shadow.a > 0) {
    DrawCommand s = c;
    const Vec2 offset = Vec2{kShadowOffset, -kShadowOffset} * c.textScale;
    for (Vec2& corner : s.corners) corner = corner + offset;
    s.color = {m_shadow.r, m_shadow.g, m_shadow.b, m_shadow.a * c.color.a};
    list.Add(std::move(s));
  }
  list.Add(std::move(c));
}

}  // namespace engine::ui
