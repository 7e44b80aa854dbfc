#include "engine/ui/ui_input.h"

#include <climits>
#include <optional>

#include "engine/core/input.h"
#include "engine/core/module_slot.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {

template <class F>
void Send(GameObject* g, F f) {
  if (!g) return;
  const auto comps = g->components();  // a handler may add or remove components
  for (const auto& c : comps)
    if (auto* h = dynamic_cast<PointerHandler*>(c.get())) f(*h);
}

ChildDragHandler* DragParent(GameObject* g) {
  for (; g; g = g->parent())
    for (const auto& c : g->components())
      if (auto* h = dynamic_cast<ChildDragHandler*>(c.get()); h && c->isActiveAndEnabled()) return h;
  return nullptr;
}

// The depth a collider sorts by: its widget's, else the deepest widget below it.
std::optional<int> SubtreeDepth(const GameObject* g) {
  std::optional<int> best;
  if (const Widget* w = g->GetComponent<Widget>()) return w->depth();
  for (size_t i = 0; i < g->childCount(); ++i)
    if (auto d = SubtreeDepth(g->GetChild(i)); d && (!best || *d > *best)) best = d;
  return best;
}

struct Hit {
  GameObject* obj = nullptr;
  DrawKey key;
};

void Collect(GameObject* g, Vec2 p, Hit& best) {
  if (!g->activeInHierarchy() || g->destroyRequested()) return;
  for (const auto& c : g->components()) {
    auto* col = dynamic_cast<BoxCollider*>(c.get());
    if (!col || !col->enabled()) continue;
    Vec2 corners[4];
    UiContext ctx;
    if (!col->RootCorners(corners) || !QuadContains(corners, p) || !ResolveContext(g, &ctx)) continue;
    if (ctx.clipped && !ctx.clip.Contains(p)) continue;
    const DrawKey key{ctx.renderQueue, ctx.panelDepth, SubtreeDepth(g).value_or(0)};
    // Equal keys: the later object in tree order is drawn later, so it is on top.
    if (!best.obj || !(key < best.key)) best = {g, key};
    break;
  }
  for (size_t i = 0; i < g->childCount(); ++i) Collect(g->GetChild(i), p, best);
}

void CollectUnderRoots(GameObject* g, Vec2 p, Hit& best) {
  if (!g->activeInHierarchy()) return;
  if (g->GetComponent<UIRoot>()) {
    for (size_t i = 0; i < g->childCount(); ++i) Collect(g->GetChild(i), p, best);
    return;
  }
  for (size_t i = 0; i < g->childCount(); ++i) CollectUnderRoots(g->GetChild(i), p, best);
}

}  // namespace

UIInputModule* UIInputModule::Current() { return ModuleSlot<UIInputModule>::Current(); }

UIInputModule* UIInputModule::Install() {
  return ModuleSlot<UIInputModule>::Install("UIInputModule", [] { return new UIInputModule(); });
}

UIInputModule::~UIInputModule() { ModuleSlot<UIInputModule>::Remove(this); }

GameObject* UIInputModule::HitTest(Vec2 p) {
  World* w = World::Current();
  if (!w) return nullptr;
  Hit best;
  for (const auto& root : std::vector(w->roots())) CollectUnderRoots(root.get(), p, best);
  return best.obj;
}

void UIInputModule::BeforeUpdate() {
  const auto& events = Input::pointerEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    const Vec2 p = ScreenToRoot(events[i].screen);
    switch (events[i].phase) {
      case PointerPhase::Down: Down(p); break;
      case PointerPhase::Up: Up(p); break;
      case PointerPhase::Move:
        // Of a run of moves only the last needs a hit test; the drag gets the whole way.
        if (i + 1 < events.size() && events[i + 1].phase == PointerPhase::Move) continue;
        Move(p);
        break;
    }
  }
}

void UIInputModule::Down(Vec2 p) {
  if (m_held) Up(m_pos);  // a lost release: end the old press first
  GameObject* hit = HitTest(p);
  if (m_hover.get() != hit) Send(m_hover.get(), [](PointerHandler& h) { h.OnHover(false); });
  m_pos = m_pressPos = p;
  m_pressed = Handle<GameObject>(hit);
  m_hover = Handle<GameObject>(hit);
  m_held = true;
  m_clickCancelled = false;
  Send(hit, [](PointerHandler& h) { h.OnPress(true); });
  if (ChildDragHandler* d = DragParent(m_pressed.get())) d->OnChildPress(true);
}

void UIInputModule::Move(Vec2 p) {
  const Vec2 delta = p - m_pos;
  m_pos = p;
  GameObject* hit = HitTest(p);
  if (!m_held) {
    if (hit != m_hover.get()) {
      Send(m_hover.get(), [](PointerHandler& h) { h.OnHover(false); });
      m_hover = Handle<GameObject>(hit);
      Send(hit, [](PointerHandler& h) { h.OnHover(true); });
    }
    return;
  }
  if (delta.x != 0 || delta.y != 0) {
    Send(m_pressed.get(), [delta](PointerHandler& h) { h.OnDrag(delta); });
    if (ChildDragHandler* d = DragParent(m_pressed.get())) d->OnChildDrag(delta);
  }
  if (hit != m_hover.get()) {
    Send(m_hover.get(), [](PointerHandler& h) { h.OnDragOut(); });
    m_hover = Handle<GameObject>(hit);
    Send(hit, [](PointerHandler& h) { h.OnDragOver(); });
  }
}

void UIInputModule::Up(Vec2 p) {
  if (!m_held) return;
  if (p.x != m_pos.x || p.y != m_pos.y) Move(p);
  m_held = false;
  GameObject* pressed = m_pressed.get();
  const bool click = !m_clickCancelled && pressed && HitTest(p) == pressed;
  Send(pressed, [](PointerHandler& h) { h.OnPress(false); });
  if (ChildDragHandler* d = DragParent(pressed)) d->OnChildPress(false);
  if (click && m_pressed.get()) Send(pressed, [](PointerHandler& h) { h.OnClick(); });
  m_pressed.reset();
}

}  // namespace engine::ui
