#pragma once
// Widget: a rectangle of the interface with a size in whole design units, a depth among
// the widgets of its panel, a pivot, a colour and an alpha. The base draws nothing (a
// container or a touch area); sprites and labels derive from it.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/templates/field_codec.h"

namespace engine::ui {

enum class Pivot : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot's place in the rectangle: (0, 0) bottom-left, (1, 1) top-right.
Vec2 PivotFraction(Pivot p);

class Widget : public Renderable {
  QB_COMPONENT(Widget)
 public:
  int width() const;
  int height() const;
  virtual void SetWidth(int w);
  virtual void SetHeight(int h);
  void SetDimensions(int w, int h) {
    SetWidth(w);
    SetHeight(h);
  }
  int depth() const { return m_depth; }
  void SetDepth(int d) { m_depth = d; }
  Pivot pivot() const { return m_pivot; }
  void SetPivot(Pivot p) { m_pivot = p; }
  Color color() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  float alpha() const { return m_color.a; }
  void SetAlpha(float a) { m_color.a = a; }

  // The rectangle in the object's own space (pivot at the origin).
  ViewRect localRect() const;
  // Corners in the UI root's space; false when not under a UI root.
  bool RootCorners(Vec2 out[4]) const;
  // The alpha drawn: own alpha times the alphas of the widgets and panels above.
  float finalAlpha() const;

  void CollectDraw(DrawList& list) override;

 protected:
  // Adds this widget's commands; base carries the corners, colour, sort key and clipping.
  virtual void Emit(DrawList& list, const DrawCommand& base) {
    (void)list;
    (void)base;
  }
  // Brings derived state (a label's layout) up to date before the size is read.
  virtual void Refresh() {}

  int m_width = 100;
  int m_height = 100;

 private:
  int m_depth = 0;
  Pivot m_pivot = Pivot::Center;
  Color m_color = Color::White();
};

// The topmost draw key of a widget: queue, panel depth, widget depth.
struct DrawKey {
  int renderQueue = 0, panelDepth = 0, widgetDepth = 0;
  auto operator<=>(const DrawKey&) const = default;
};

}  // namespace engine::ui

namespace engine::templates {
template <>
struct EnumNames<ui::Pivot> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ui::Pivot>>& Table() {
    using P = ui::Pivot;
    static const std::vector<std::pair<const char*, P>> t = {
        {"TopLeft", P::TopLeft},        {"Top", P::Top},     {"TopRight", P::TopRight},     {"Left", P::Left},
        {"Center", P::Center},          {"Right", P::Right}, {"BottomLeft", P::BottomLeft}, {"Bottom", P::Bottom},
        {"BottomRight", P::BottomRight}};
    return t;
  }
};
}  // namespace engine::templates
