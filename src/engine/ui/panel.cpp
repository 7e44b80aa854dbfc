#include "engine/ui/panel.h"

#include "engine/core/object.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/widget.h"

namespace engine::ui {

int Panel::renderQueue() const {
  for (const GameObject* g = gameObject(); g; g = g->parent())
    for (Panel* p : g->GetComponents<Panel>())
      if (p->m_renderQueue) return *p->m_renderQueue;
  return kDefaultRenderQueue;
}

ViewRect Panel::LocalClipRect() const {
  const float cx = m_clipRegion.x + m_clipOffset.x, cy = m_clipRegion.y + m_clipOffset.y;
  return {cx - m_clipRegion.w / 2, cy - m_clipRegion.h / 2, m_clipRegion.w, m_clipRegion.h};
}

bool Panel::RootClipRect(ViewRect* out) const {
  if (m_clipping == Clipping::None || !gameObject()) return false;
  GameObject* root = FindRootObject(gameObject());
  if (!root) return false;
  const ViewRect r = LocalClipRect();
  Vec2 c[4];
  TransformRect(ToRootAffine(gameObject(), root), r.x, r.y, r.x + r.w, r.y + r.h, c);
  *out = BoundsOf(c);
  return true;
}

bool ResolveContext(const GameObject* obj, UiContext* out) {
  UiContext ctx;
  ctx.rootObject = FindRootObject(obj);
  if (!ctx.rootObject) return false;
  bool queueFound = false;
  for (const GameObject* g = obj; g && g != ctx.rootObject; g = g->parent()) {
    for (const auto& c : g->components()) {
      if (auto* w = dynamic_cast<const Widget*>(c.get())) ctx.alpha *= w->alpha();
      auto* p = dynamic_cast<Panel*>(c.get());
      if (!p) continue;
      ctx.alpha *= p->alpha();
      if (!ctx.panel) {
        ctx.panel = p;
        ctx.panelDepth = p->depth();
      }
      if (!queueFound && p->startingRenderQueue()) {
        ctx.renderQueue = *p->startingRenderQueue();
        queueFound = true;
      }
      ViewRect clip;
      if (p->RootClipRect(&clip)) {
        if (ctx.clipped) Intersect(ctx.clip, clip, &ctx.clip);
        else ctx.clip = clip;
        ctx.clipped = true;
      }
    }
  }
  *out = ctx;
  return true;
}

}  // namespace engine::ui
