#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/reuse_grid.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {
void Grow(ViewRect& b, bool& any, const Vec2 c[4]) {
  const ViewRect r = BoundsOf(c);
  if (!any) {
    b = r;
    any = true;
    return;
  }
  const float x0 = std::min(b.x, r.x), y0 = std::min(b.y, r.y);
  const float x1 = std::max(b.x + b.w, r.x + r.w), y1 = std::max(b.y + b.h, r.y + r.h);
  b = {x0, y0, x1 - x0, y1 - y0};
}

// The object's grid. Nothing derives from ReuseGrid, so its exact type tells whether one is
// there: cheaper than a cast tried on every component of every row, each frame a scroll view
// rests. Most objects have none.
const ReuseGrid* GridOf(const GameObject* g) {
  for (const auto& c : g->components())
    if (typeid(*c) == typeid(ReuseGrid)) return g->GetComponent<ReuseGrid>();
  return nullptr;
}

void CollectBounds(const GameObject* g, const GameObject* panelObj, ViewRect& b, bool& any) {
  if (!g->activeInHierarchy()) return;
  Vec2 c[4];
  if (g != panelObj)
    if (const Widget* w = g->GetComponent<Widget>()) {
      const ViewRect r = w->localRect();
      TransformRect(ToRootAffine(g, panelObj), r.x, r.y, r.x + r.w, r.y + r.h, c);
      Grow(b, any, c);
    }
  if (const ReuseGrid* grid = GridOf(g)) {
    const ViewRect r = grid->LocalExtent();
    if (r.h > 0) {
      TransformRect(ToRootAffine(g, panelObj), r.x, r.y, r.x + r.w, r.y + r.h, c);
      Grow(b, any, c);
    }
    return;  // its cells lie inside its extent
  }
  for (size_t i = 0; i < g->childCount(); ++i) CollectBounds(g->GetChild(i), panelObj, b, any);
}
}  // namespace

Panel* ScrollView::panel() const { return gameObject() ? gameObject()->GetComponent<Panel>() : nullptr; }

void ScrollView::Awake() {
  if (!panel()) gameObject()->AddComponent<Panel>()->SetClipping(Clipping::SoftClip);
}

ViewRect ScrollView::ContentBounds() const {
  ViewRect b;
  bool any = false;
  CollectBounds(gameObject(), gameObject(), b, any);
  return b;
}

float ScrollView::ConstrainOffset() const {
  const Panel* p = panel();
  if (!p) return 0;
  const ViewRect view = p->LocalClipRect();
  const ViewRect b = ContentBounds();
  const float viewTop = view.y + view.h, top = b.y + b.h;
  float c = 0;
  if (b.h <= view.h || viewTop > top) c = viewTop - top;  // short content sits at the top
  else if (view.y < b.y) c = view.y - b.y;
  return std::fabs(c) < 1e-3f ? 0 : c;  // sums of moves are not exact
}

float ScrollView::scrollOffset() const {
  const Panel* p = panel();
  if (!p) return 0;
  const ViewRect view = p->LocalClipRect();
  const ViewRect b = ContentBounds();
  return (b.y + b.h) - (view.y + view.h);
}

void ScrollView::MoveContent(float dy) {
  Panel* p = panel();
  if (!p || dy == 0) return;
  Vec3 pos = gameObject()->localPosition();
  // Panel units to the parent's: the panel's own scale.
  const float s = gameObject()->localScale().y;
  pos.y += dy * s;
  gameObject()->SetLocalPosition(pos);
  Vec2 off = p->clipOffset();
  off.y -= dy;
  p->SetClipOffset(off);
}

void ScrollView::SetScrollOffset(float offset) { MoveContent(offset - scrollOffset()); }

void ScrollView::ResetPosition() {
  m_velocity = 0;
  SetScrollOffset(0);
}

void ScrollView::OnChildPress(bool pressed) {
  if (!pressed && m_pressed) {
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) m_velocity = 0.5f * m_velocity + 0.5f * (m_dragThisFrame / dt);
    m_dragThisFrame = 0;
  }
  m_pressed = pressed;
  if (pressed) {
    m_velocity = 0;
    m_dragThisFrame = 0;
    m_dragTotal = 0;
  }
}

void ScrollView::OnChildDrag(Vec2 delta) {
  if (!m_pressed) return;
  // Root units to the panel's own units.
  GameObject* root = FindRootObject(gameObject());
  Affine2 inv;
  float dy = delta.y;
  if (root && ToRootAffine(gameObject(), root).Inverse(&inv)) dy = inv.b * delta.x + inv.d * delta.y;
  m_dragTotal += std::fabs(dy);
  if (m_dragTotal > dragThreshold)
    if (UIInputModule* in = UIInputModule::Current()) in->CancelClick();
  // Pulled past an end the content follows at half the pace.
  const float c = restrictWithinPanel ? ConstrainOffset() : 0;
  if ((c < 0 && dy > 0) || (c > 0 && dy < 0)) dy *= 0.5f;
  MoveContent(dy);
  m_dragThisFrame += dy;
}

void ScrollView::Update() {
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  // The touched row went away before the release reached us: the drag is over.
  if (m_pressed)
    if (UIInputModule* in = UIInputModule::Current(); in && !in->held()) OnChildPress(false);
  if (m_pressed) {
    // Velocity of the last frames, for the fling at release.
    m_velocity = 0.5f * m_velocity + 0.5f * (m_dragThisFrame / dt);
    m_dragThisFrame = 0;
    return;
  }
  float c = restrictWithinPanel ? ConstrainOffset() : 0;
  if (std::fabs(m_velocity) > 1 && c == 0) {
    MoveContent(m_velocity * dt);
    m_velocity *= std::exp(-dampen * dt);
    c = restrictWithinPanel ? ConstrainOffset() : 0;
    if (c == 0) return;
  }
  // Past an end (or at rest): the fling is over and the spring pulls the content back.
  m_velocity = 0;
  if (c == 0) return;
  const float move = std::fabs(c) < 0.5f ? c : c * (1 - std::exp(-springStrength * dt));
  MoveContent(move);
}

}  // namespace engine::ui
