#include "engine/render/renderer.h"

#include "engine/core/module_slot.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/text_markup.h"

namespace engine {

RenderModule* RenderModule::Current() { return ModuleSlot<RenderModule>::Current(); }

RenderModule* RenderModule::Install() {
  return ModuleSlot<RenderModule>::Install("RenderModule",
                                           [] { return std::unique_ptr<RenderModule>(new RenderModule()); });
}

RenderModule::~RenderModule() { ModuleSlot<RenderModule>::Remove(this); }

TextMeasurer& RenderModule::measurer() {
  static ApproxTextMeasurer approx;
  if (Engine* e = Engine::Current())
    if (TextMeasurer* m = e->backend().textMeasurer()) return *m;
  return approx;
}

namespace {
void CollectTree(GameObject* g, DrawList& list) {
  if (!g->activeInHierarchy() || g->destroyRequested()) return;
  for (const auto& c : g->components()) {
    // Most components draw nothing; asking each with a dynamic_cast was a third of the
    // list's cost.
    if (!c->drawable() || !c->isActiveAndEnabled() || !c->started()) continue;
    static_cast<Renderable*>(c.get())->CollectDraw(list);
  }
  for (size_t i = 0; i < g->childCount(); ++i) CollectTree(g->GetChild(i), list);
}
}  // namespace

void RenderModule::Draw() {
  m_list.Clear();
  World* w = World::Current();
  Engine* e = Engine::Current();
  if (!w || !e || (e->backend().headless() && !m_listWanted)) return;
  for (const auto& root : std::vector(w->roots())) CollectTree(root.get(), m_list);
  m_list.Sort();
  e->backend().Submit(m_list);
}

Vec2 ApproxTextMeasurer::MeasureLine(const std::string& utf8, const std::string&, int fontSize) {
  // Latin and digits take a little over half an em; CJK and Hangul a full em.
  float width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    width += len >= 3 ? 1.0f : 0.55f;
    i += static_cast<size_t>(len);
  }
  return {width * static_cast<float>(fontSize), static_cast<float>(fontSize)};
}

}  // namespace engine
