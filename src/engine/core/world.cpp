#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
World* g_world = nullptr;

std::vector<std::string_view> SplitPath(std::string_view p) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= p.size()) {
    const size_t slash = p.find('/', start);
    const size_t end = slash == std::string_view::npos ? p.size() : slash;
    if (end > start) parts.push_back(p.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}
}  // namespace

void Routine::promise_type::unhandled_exception() { log::Error("a routine threw an exception; it is stopped"); }

RoutineState::~RoutineState() {
  if (h) h.destroy();
}

World::World() : m_previous(g_world) { g_world = this; }

World::~World() {
  DestroyAll();
  if (g_world == this) g_world = m_previous;
}

World* World::Current() { return g_world; }

GameObject* World::CreateRoot(std::string name) {
  auto obj = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  m_roots.push_back(std::move(obj));
  return raw;
}

void World::AdoptRoot(std::shared_ptr<GameObject> obj) { m_roots.push_back(std::move(obj)); }

GameObject* World::Find(std::string_view nameOrPath) const {
  const auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  if (parts.size() == 1) {
    // Depth-first over active objects, roots in order.
    std::function<GameObject*(GameObject*)> walk = [&](GameObject* g) -> GameObject* {
      if (!g->activeInHierarchy() || g->destroyRequested()) return nullptr;
      if (g->name() == parts[0]) return g;
      for (size_t i = 0; i < g->childCount(); ++i)
        if (GameObject* f = walk(g->GetChild(i))) return f;
      return nullptr;
    };
    for (const auto& r : m_roots)
      if (GameObject* f = walk(r.get())) return f;
    return nullptr;
  }
  for (const auto& r : m_roots) {
    if (r->name() != parts[0] || r->destroyRequested()) continue;
    GameObject* g = r.get();
    for (size_t i = 1; g && i < parts.size(); ++i) g = g->FindChild(parts[i]);
    if (g && g->activeInHierarchy()) return g;
  }
  return nullptr;
}

void World::RegisterComponent(const std::shared_ptr<Component>& c) {
  Component* raw = c.get();
  raw->m_world = this;
  raw->m_seq = m_nextSeq++;
  m_components.Insert(raw, raw->m_seq);
  m_unstarted.Insert(raw, raw->m_seq);
  m_startsPending = true;
}

void World::Relist(Component* c) {
  World* w = c->m_world;  // the world that registered it, whichever is current
  if (!w) return;
  const bool live = c->m_started && c->isActiveAndEnabled();
  const uint8_t want =
      live ? static_cast<uint8_t>(c->m_overrides & (kCallFixedUpdate | kCallUpdate | kCallLateUpdate)) : 0;
  const uint8_t change = want ^ c->m_listed;
  if (!change) return;
  const auto sync = [&](uint8_t bit, ComponentList& list) {
    if (!(change & bit)) return;
    if (want & bit) list.Insert(c, c->m_seq);
    else list.Remove(c->m_seq);
  };
  sync(kCallFixedUpdate, w->m_fixedUpdate);
  sync(kCallUpdate, w->m_update);
  sync(kCallLateUpdate, w->m_lateUpdate);
  c->m_listed = want;
}

void World::Forget(Component* c) {
  World* w = c->m_world;
  if (!w) return;
  for (ComponentList* list : {&w->m_components, &w->m_unstarted, &w->m_fixedUpdate, &w->m_update, &w->m_lateUpdate})
    list->Remove(c->m_seq);
  c->m_listed = 0;
  c->m_world = nullptr;
}

void World::Unregister(Component* c) {
  StopAllOf(c);
  Forget(c);
}

template <class F>
void World::RunLoop(ComponentList& list, F&& f) {
  // Components registered during this pass wait for the next one.
  const uint64_t limit = m_nextSeq;
  ++m_looping;
  list.ForEach(limit, f);
  --m_looping;
  if (m_looping == 0) EmptyGraveyard();
}

template <class F>
void World::ForEachLive(F&& f) {
  RunLoop(m_components, [&](Component* c) {
    if (c->m_destroyed || !c->m_started || !c->isActiveAndEnabled()) return;
    f(c);
  });
}

void World::RunPendingStarts() {
  // Only a new component, an activation or an enabling can make a component ready to start;
  // most frames have none.
  if (!m_startsPending) return;
  m_startsPending = false;
  RunLoop(m_unstarted, [this](Component* c) {
    if (c->m_started || c->m_destroyed || !c->m_awoken || !c->isActiveAndEnabled()) return;
    c->m_started = true;
    m_unstarted.Remove(c->m_seq);
    Relist(c);
    c->Start();
  });
}

// The loops hold only components that are live, but a callback may have changed another's
// state since: each is asked again before it is called.
void World::RunFixedUpdate() {
  RunLoop(m_fixedUpdate, [](Component* c) {
    if (c->isActiveAndEnabled()) c->FixedUpdate();
  });
}
void World::RunUpdate() {
  RunLoop(m_update, [](Component* c) {
    if (c->isActiveAndEnabled()) c->Update();
  });
}
void World::RunLateUpdate() {
  RunLoop(m_lateUpdate, [](Component* c) {
    if (c->isActiveAndEnabled()) c->LateUpdate();
  });
}

void World::BroadcastApplicationPause(bool paused) {
  ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}
void World::BroadcastApplicationQuit() {
  ForEachLive([](Component* c) { c->OnApplicationQuit(); });
}

void World::Bury(std::shared_ptr<GameObject> obj) {
  if (m_looping > 0) m_buriedObjects.push_back(std::move(obj));
}

void World::Bury(std::shared_ptr<Component> comp) {
  if (m_looping > 0) m_buriedComponents.push_back(std::move(comp));
}

void World::EmptyGraveyard() {
  while (!m_buriedObjects.empty() || !m_buriedComponents.empty()) {
    auto objs = std::move(m_buriedObjects);
    auto comps = std::move(m_buriedComponents);
    m_buriedObjects.clear();
    m_buriedComponents.clear();
  }
}

void World::OnObjectActivated(GameObject* obj) {
  m_startsPending = true;
  for (size_t i = 0; i < obj->m_components.size(); ++i) {
    auto c = obj->m_components[i];  // keep alive if a callback removes it
    if (c->m_destroyed) continue;
    if (!c->m_awoken) {
      c->m_awoken = true;
      c->Awake();
    }
    if (c->m_enabled && !c->m_enableNotified && obj->activeInHierarchy()) {
      c->m_enableNotified = true;
      c->OnEnable();
    }
    Relist(c.get());
  }
}

void World::OnObjectDeactivated(GameObject* obj) {
  for (size_t i = 0; i < obj->m_components.size(); ++i) {
    auto c = obj->m_components[i];
    StopAllOf(c.get());
    Relist(c.get());
    if (c->m_enableNotified) {
      c->m_enableNotified = false;
      c->OnDisable();
    }
  }
}

void World::SetComponentEnabled(Component* c, bool on) {
  if (c->m_enabled == on) return;
  c->m_enabled = on;
  if (on) m_startsPending = true;
  Relist(c);
  GameObject* obj = c->m_owner;
  if (!obj || !obj->activeInHierarchy() || c->m_destroyed) return;
  if (on) {
    if (!c->m_awoken) {
      c->m_awoken = true;
      c->Awake();
    }
    if (!c->m_enableNotified) {
      c->m_enableNotified = true;
      c->OnEnable();
    }
  } else if (c->m_enableNotified) {
    c->m_enableNotified = false;
    c->OnDisable();
  }
}

void World::RequestDestroy(GameObject* obj) {
  if (!obj || obj->m_destroyRequested) return;
  obj->m_destroyRequested = true;
  m_destroyObjects.push_back(obj->weak_from_this());
}

void World::RequestDestroy(Component* comp) {
  if (!comp || comp->m_destroyed) return;
  m_destroyComponents.push_back(comp->weak_from_this());
}

void World::MarkPersistent(GameObject* obj) {
  if (!obj) return;
  if (obj->m_parent) {
    log::Warning("DontDestroyOnLoad only works on root objects: " + obj->name());
    return;
  }
  obj->m_persistent = true;
}

void World::DestroyComponentNow(Component* c) {
  if (c->m_destroyed) return;
  StopAllOf(c);
  if (c->m_enableNotified) {
    c->m_enableNotified = false;
    c->OnDisable();
  }
  if (c->m_awoken) c->OnDestroy();
  c->m_destroyed = true;
  Forget(c);
}

void World::DestroyNow(GameObject* root) {
  auto keep = root->shared_from_this();
  // Disable and destroy every component of the tree, parents first.
  root->ForEachInTree([&](GameObject* g) {
    g->m_destroyRequested = true;
    for (size_t i = 0; i < g->m_components.size(); ++i) {
      auto c = g->m_components[i];
      DestroyComponentNow(c.get());
    }
  });
  root->ForEachInTree([](GameObject* g) { g->m_destroyed = true; });
  Bury(keep);  // a loop may still be inside one of its components
  if (GameObject* p = root->m_parent) {
    auto& ch = p->m_children;
    ch.erase(std::remove_if(ch.begin(), ch.end(), [root](const auto& s) { return s.get() == root; }), ch.end());
    root->m_parent = nullptr;
    root->TransformChanged();
  } else {
    m_roots.erase(std::remove_if(m_roots.begin(), m_roots.end(), [root](const auto& s) { return s.get() == root; }),
                  m_roots.end());
  }
}

void World::ProcessDestroys() {
  // Destroys can request more destroys (OnDestroy of a component destroying another object).
  for (int guard = 0; guard < 16 && (!m_destroyObjects.empty() || !m_destroyComponents.empty()); ++guard) {
    auto comps = std::move(m_destroyComponents);
    m_destroyComponents.clear();
    for (auto& w : comps) {
      auto c = w.lock();
      if (!c || c->m_destroyed) continue;
      DestroyComponentNow(c.get());
      if (GameObject* o = c->m_owner) {
        auto& v = o->m_components;
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
      }
      Bury(std::move(c));
    }
    auto objs = std::move(m_destroyObjects);
    m_destroyObjects.clear();
    for (auto& w : objs)
      if (auto o = w.lock(); o && !o->m_destroyed) DestroyNow(o.get());
  }
  Compact();
}

void World::DestroyNonPersistent() {
  std::vector<std::shared_ptr<GameObject>> doomed;
  for (const auto& r : m_roots)
    if (!r->m_persistent) doomed.push_back(r);
  for (const auto& r : doomed)
    if (!r->m_destroyed) DestroyNow(r.get());
  // Destroy requests made while unloading are carried out too.
  ProcessDestroys();
}

void World::DestroyAll() {
  for (int guard = 0; guard < 16 && !m_roots.empty(); ++guard) {
    auto doomed = m_roots;
    for (const auto& r : doomed)
      if (!r->m_destroyed) DestroyNow(r.get());
    m_destroyObjects.clear();
    m_destroyComponents.clear();
  }
  m_roots.clear();
  m_routines.clear();
  // What outlives the world (a component kept by its caller) no longer points at it.
  m_components.ForEachListed([](Component* c) {
    c->m_world = nullptr;
    c->m_listed = 0;
  });
  for (ComponentList* list : {&m_components, &m_unstarted, &m_fixedUpdate, &m_update, &m_lateUpdate}) list->Clear();
  m_buriedObjects.clear();
  m_buriedComponents.clear();
}

void World::Compact() {
  // A routine step may unload a scene: the routine loop's entries stay until it ends.
  if (m_looping == 0) std::erase_if(m_routines, [](const auto& s) { return s->finished; });
}

// ---- routines ----

RoutineHandle World::Start(Component* owner, Routine routine, std::string name) {
  if (!routine) return {};
  if (!owner || owner->m_destroyed || !owner->m_owner || !owner->m_owner->activeInHierarchy()) {
    log::Warning("a routine was started on an inactive or destroyed component; it does not run");
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->h = routine.Release();
  s->owner = owner;
  s->name = std::move(name);
  ++owner->m_liveRoutines;
  m_routines.push_back(s);
  Resume(*s);  // the first step runs at once
  return RoutineHandle(s);
}

void World::Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  if (s.h) s.h.destroy();
  s.h = {};
  if (s.owner) --s.owner->m_liveRoutines;
}

void World::Resume(RoutineState& s) {
  s.running = true;
  s.h.promise().wait = {};
  s.h.resume();
  s.running = false;
  if (s.h.done() || s.stopRequested) Finish(s);
}

void World::Stop(RoutineState& s) {
  if (s.finished) return;
  s.stopRequested = true;
  if (!s.running) Finish(s);
}

void World::Stop(const RoutineHandle& handle) {
  if (auto s = handle.state().lock()) Stop(*s);
}

// Visits every routine; the list may grow meanwhile (a step starting another) but loses no
// entry before the visit ends, so the states stay put.
template <class F>
void World::ForEachRoutine(F&& f) {
  ++m_looping;
  for (size_t i = 0; i < m_routines.size(); ++i) f(*m_routines[i]);
  --m_looping;
}

void World::StopByName(const Component* owner, std::string_view name) {
  if (!owner || owner->m_liveRoutines == 0) return;
  ForEachRoutine([&](RoutineState& s) {
    if (!s.finished && s.owner == owner && s.name == name) Stop(s);
  });
  if (m_looping == 0) EmptyGraveyard();
}

void World::StopAllOf(const Component* owner) {
  if (!owner || owner->m_liveRoutines == 0) return;
  ForEachRoutine([&](RoutineState& s) {
    if (!s.finished && s.owner == owner) Stop(s);
  });
  if (m_looping == 0) EmptyGraveyard();
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(
      std::count_if(m_routines.begin(), m_routines.end(), [](const auto& s) { return !s->finished; }));
}

bool World::Ready(const RoutineState& s, bool endOfFrame) const {
  const WaitCondition& w = s.h.promise().wait;
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return Time::frameCount() > w.frame;
    case WaitKind::ScaledSeconds: return Time::time() >= w.target;
    case WaitKind::RealSeconds: return Time::realtimeSinceStartup() >= w.target;
    case WaitKind::EndOfFrame: return false;
    case WaitKind::Routine: {
      auto o = w.other.lock();
      return !o || o->finished;
    }
    case WaitKind::Until: return !w.until || w.until();
  }
  return true;
}

void World::ResumeRoutines() {
  // Routines started during this pass wait for the next one.
  const size_t n = m_routines.size();
  ++m_looping;
  for (size_t i = 0; i < n; ++i) {
    RoutineState& s = *m_routines[i];
    if (s.finished) continue;
    const Component* owner = s.owner;
    if (owner->m_destroyed || !owner->m_owner || !owner->m_owner->activeInHierarchy()) {
      Stop(s);
      continue;
    }
    if (Ready(s, false)) Resume(s);
  }
  --m_looping;
  if (m_looping == 0) {
    std::erase_if(m_routines, [](const auto& s) { return s->finished; });
    EmptyGraveyard();
  }
}

void World::ResumeEndOfFrameRoutines() {
  const size_t n = m_routines.size();
  ++m_looping;
  for (size_t i = 0; i < n; ++i) {
    RoutineState& s = *m_routines[i];
    if (s.finished) continue;
    if (s.owner->m_destroyed) {
      Stop(s);
      continue;
    }
    if (Ready(s, true)) Resume(s);
  }
  --m_looping;
  if (m_looping == 0) EmptyGraveyard();
}

}  // namespace engine
