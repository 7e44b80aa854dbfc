#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_space.h"

namespace engine::ui {

Vec2 PivotFraction(Pivot p) {
  const int i = static_cast<int>(p);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

// Reading a size may first bring derived state up to date (a label that sizes itself).
int Widget::width() const {
  const_cast<Widget*>(this)->Refresh();
  return m_width;
}

int Widget::height() const {
  const_cast<Widget*>(this)->Refresh();
  return m_height;
}

void Widget::SetWidth(int w) { m_width = std::max(0, w); }
void Widget::SetHeight(int h) { m_height = std::max(0, h); }

ViewRect Widget::localRect() const {
  const Vec2 f = PivotFraction(m_pivot);
  const float w = static_cast<float>(width()), h = static_cast<float>(height());
  return {-f.x * w, -f.y * h, w, h};
}

bool Widget::RootCorners(Vec2 out[4]) const {
  GameObject* root = FindRootObject(gameObject());
  if (!root) return false;
  const ViewRect r = localRect();
  TransformRect(ToRootAffine(gameObject(), root), r.x, r.y, r.x + r.w, r.y + r.h, out);
  return true;
}

float Widget::finalAlpha() const {
  UiContext ctx;
  return ResolveContext(gameObject(), &ctx) ? ctx.alpha : alpha();
}

void Widget::CollectDraw(DrawList& list) {
  UiContext ctx;
  if (!ResolveContext(gameObject(), &ctx) || ctx.alpha <= 0) return;
  DrawCommand base;
  const ViewRect r = localRect();
  TransformRect(ToRootAffine(gameObject(), ctx.rootObject), r.x, r.y, r.x + r.w, r.y + r.h, base.corners);
  base.color = {m_color.r, m_color.g, m_color.b, std::clamp(ctx.alpha, 0.0f, 1.0f)};
  base.renderQueue = ctx.renderQueue;
  base.panelDepth = ctx.panelDepth;
  base.widgetDepth = m_depth;
  base.clipped = ctx.clipped;
  base.clip = ctx.clip;
  if (ctx.clipped) {
    // Wholly outside the clip region: nothing to draw.
    ViewRect visible;
    if (!Intersect(BoundsOf(base.corners), ctx.clip, &visible) || visible.w <= 0 || visible.h <= 0) return;
  }
  Emit(list, base);
}

}  // namespace engine::ui
