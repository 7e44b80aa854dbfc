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

void Routine::promise_type::unhandled_exception() {
  log::Error("a routine threw an exception; it is stopped");
}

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
  m_components.push_back(c);
  m_startsPending = true;
}

template <class F>
void World::ForEachLive(F&& f) {
  // Snapshot: components added during this phase wait for the next one.
  const size_t n = m_components.size();
  for (size_t i = 0; i < n; ++i) {
    auto c = m_components[i].lock();
    if (!c) continue;
    if (c->m_destroyed || !c->m_started || !c->isActiveAndEnabled()) continue;
    f(c.get());
  }
}

void World::RunPendingStarts() {
  // Only a new component, an activation or an enabling can make a component ready to start;
  // most frames have none, and the scan over every component is not free.
  if (!m_startsPending) return;
  m_startsPending = false;
  const size_t n = m_components.size();
  for (size_t i = 0; i < n; ++i) {
    auto c = m_components[i].lock();
    if (!c || c->m_started || c->m_destroyed || !c->m_awoken || !c->isActiveAndEnabled()) continue;
    c->m_started = true;
    c->Start();
  }
}

void World::RunFixedUpdate() { ForEachLive([](Component* c) { c->FixedUpdate(); }); }
void World::RunUpdate() { ForEachLive([](Component* c) { c->Update(); }); }
void World::RunLateUpdate() { ForEachLive([](Component* c) { c->LateUpdate(); }); }

void World::BroadcastApplicationPause(bool paused) {
  ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}
void World::BroadcastApplicationQuit() {
  ForEachLive([](Component* c) { c->OnApplicationQuit(); });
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
  }
}

void World::OnObjectDeactivated(GameObject* obj) {
  for (size_t i = 0; i < obj->m_components.size(); ++i) {
    auto c = obj->m_components[i];
    StopAllOf(c.get());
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
  ++m_deadComponents;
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
  if (GameObject* p = root->m_parent) {
    auto& ch = p->m_children;
    ch.erase(std::remove_if(ch.begin(), ch.end(), [root](const auto& s) { return s.get() == root; }), ch.end());
    root->m_parent = nullptr;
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
  m_components.clear();
}

void World::Compact() {
  if (m_deadComponents < 256 && m_deadComponents * 2 < m_components.size() + 1) return;
  std::erase_if(m_components, [](const auto& w) {
    auto c = w.lock();
    return !c || c->m_destroyed;
  });
  std::erase_if(m_routines, [](const auto& s) { return s->finished; });
  m_deadComponents = 0;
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
  s->owner = owner->weak_from_this();
  s->name = std::move(name);
  m_routines.push_back(s);
  Resume(s);  // the first step runs at once
  return RoutineHandle(s);
}

void World::Resume(const std::shared_ptr<RoutineState>& s) {
  s->running = true;
  s->h.promise().wait = {};
  s->h.resume();
  s->running = false;
  if (s->h.done() || s->stopRequested) {
    s->finished = true;
    s->h.destroy();
    s->h = {};
  }
}

void World::Stop(const RoutineHandle& handle) {
  auto s = handle.state().lock();
  if (!s || s->finished) return;
  s->stopRequested = true;
  if (!s->running) {
    s->finished = true;
    if (s->h) s->h.destroy();
    s->h = {};
  }
}

void World::StopByName(const Component* owner, std::string_view name) {
  for (auto& s : std::vector(m_routines))
    if (!s->finished && s->name == name && s->owner.lock().get() == owner) Stop(RoutineHandle(s));
}

void World::StopAllOf(const Component* owner) {
  for (auto& s : std::vector(m_routines)) {
    if (s->finished) continue;
    auto o = s->owner.lock();
    if (!o || o.get() == owner) Stop(RoutineHandle(s));
  }
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(m_routines.begin(), m_routines.end(), [](const auto& s) { return !s->finished; }));
}

bool World::Ready(const std::shared_ptr<RoutineState>& s, bool endOfFrame) const {
  const WaitCondition& w = s->h.promise().wait;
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
  const size_t n = m_routines.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = m_routines[i];
    if (s->finished) continue;
    auto owner = s->owner.lock();
    if (!owner || owner->m_destroyed || !owner->m_owner || !owner->m_owner->activeInHierarchy()) {
      Stop(RoutineHandle(s));
      continue;
    }
    if (Ready(s, false)) Resume(s);
  }
  std::erase_if(m_routines, [](const auto& s) { return s->finished; });
}

void World::ResumeEndOfFrameRoutines() {
  const size_t n = m_routines.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = m_routines[i];
    if (s->finished) continue;
    auto owner = s->owner.lock();
    if (!owner || owner->m_destroyed) {
      Stop(RoutineHandle(s));
      continue;
    }
    if (Ready(s, true)) Resume(s);
  }
}

}  // namespace engine
