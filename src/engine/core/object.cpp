#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
World& RequireWorld() {
  World* w = World::Current();
  if (!w) {
    log::Error("no engine world exists; create an engine first");
    std::abort();
  }
  return *w;
}
}  // namespace

namespace detail {
std::shared_ptr<GameObject> SharedFrom(GameObject* obj) { return obj->shared_from_this(); }
std::shared_ptr<Component> SharedFrom(Component* comp) { return comp->shared_from_this(); }
}  // namespace detail

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  World& w = RequireWorld();
  if (!parent) return w.CreateRoot(std::move(name));
  auto obj = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  obj->m_parent = parent;
  obj->m_activeInHierarchy = parent->m_activeInHierarchy;
  parent->m_children.push_back(std::move(obj));
  return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World* w = World::Current();
  return w ? w->Find(nameOrPath) : nullptr;
}

void GameObject::Destroy(GameObject* obj) {
  if (World* w = World::Current()) w->RequestDestroy(obj);
}
void GameObject::Destroy(Component* comp) {
  if (World* w = World::Current()) w->RequestDestroy(comp);
}
void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (World* w = World::Current()) w->MarkPersistent(obj);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
  c->m_owner = this;
  m_components.push_back(c);
  World& w = RequireWorld();
  w.RegisterComponent(c);
  if (m_activeInHierarchy) {
    c->m_awoken = true;
    c->Awake();
    if (c->m_enabled && !c->m_destroyed && m_activeInHierarchy && !c->m_enableNotified) {
      c->m_enableNotified = true;
      c->OnEnable();
    }
  }
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && m_activeSelf && !m_destroyed;
  const bool changed = now != m_activeInHierarchy;
  m_activeInHierarchy = now;
  World* w = World::Current();
  if (changed && w) {
    if (now) w->OnObjectActivated(this);
    else w->OnObjectDeactivated(this);
  }
  // Children see the new state (copy: callbacks may reparent).
  auto children = m_children;
  for (auto& ch : children) ch->UpdateActiveInHierarchy(m_activeInHierarchy);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  for (GameObject* p = parent; p; p = p->m_parent)
    if (p == this) {
      log::Warning("SetParent would make a cycle: " + m_name);
      return;
    }
  World& w = RequireWorld();
  const Vec3 worldPos = position();
  const Vec3 worldScale = lossyScale();
  std::shared_ptr<GameObject> self = shared_from_this();
  if (m_parent) {
    auto& ch = m_parent->m_children;
    ch.erase(std::remove(ch.begin(), ch.end(), self), ch.end());
  } else {
    auto& roots = const_cast<std::vector<std::shared_ptr<GameObject>>&>(w.roots());
    roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
  }
  m_parent = parent;
  TransformChanged();
  if (parent) {
    parent->m_children.push_back(self);
    m_persistent = false;
  } else {
    w.AdoptRoot(self);
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    const Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
    SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0});
  }
  UpdateActiveInHierarchy(parent ? parent->m_activeInHierarchy : true);
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* g = this;
  size_t start = 0;
  while (g && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!part.empty()) {
      const GameObject* next = nullptr;
      for (const auto& ch : g->m_children)
        if (!ch->m_destroyRequested && ch->m_name == part) {
          next = ch.get();
          break;
        }
      g = next;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return g == this ? nullptr : const_cast<GameObject*>(g);
}

int GameObject::GetSiblingIndex() const {
  if (!m_parent) return 0;
  const auto& ch = m_parent->m_children;
  for (size_t i = 0; i < ch.size(); ++i)
    if (ch[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetAsLastSibling() {
  if (!m_parent) return;
  auto& ch = m_parent->m_children;
  auto it = std::find_if(ch.begin(), ch.end(), [this](const auto& s) { return s.get() == this; });
  if (it != ch.end()) std::rotate(it, it + 1, ch.end());
}

void GameObject::SetAsFirstSibling() {
  if (!m_parent) return;
  auto& ch = m_parent->m_children;
  auto it = std::find_if(ch.begin(), ch.end(), [this](const auto& s) { return s.get() == this; });
  if (it != ch.end()) std::rotate(ch.begin(), it, it + 1);
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->m_parent) g = g->m_parent;
  return g;
}

std::string GameObject::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void GameObject::TransformChanged() {
  m_kept &= kKeptLocalRotation;  // the only value that depends on this object alone
  for (const auto& ch : m_children) ch->TransformChanged();
}

const Quat& GameObject::LocalRotation() const {
  if (!(m_kept & kKeptLocalRotation)) {
    m_keptLocalRotation = Quat::FromEuler(m_localEuler);
    m_kept |= kKeptLocalRotation;
  }
  return m_keptLocalRotation;
}

Quat GameObject::rotation() const {
  if (!(m_kept & kKeptRotation)) {
    m_keptRotation = m_parent ? m_parent->rotation() * LocalRotation() : LocalRotation();
    m_kept |= kKeptRotation;
  }
  return m_keptRotation;
}

Vec3 GameObject::eulerAngles() const {
  if (!(m_kept & kKeptEuler)) {
    m_keptEuler = rotation().ToEuler();
    m_kept |= kKeptEuler;
  }
  return m_keptEuler;
}

Vec3 GameObject::lossyScale() const {
  if (!(m_kept & kKeptScale)) {
    m_keptScale = m_parent ? m_parent->lossyScale().Scaled(m_localScale) : m_localScale;
    m_kept |= kKeptScale;
  }
  return m_keptScale;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  const Vec3 p = m_localPosition + LocalRotation().Rotate(m_localScale.Scaled(local));
  return m_parent ? m_parent->TransformPoint(p) : p;
}

Vec3 GameObject::position() const {
  if (!(m_kept & kKeptPosition)) {
    m_keptPosition = m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
    m_kept |= kKeptPosition;
  }
  return m_keptPosition;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
  const Vec3 unrotated = LocalRotation().Inverse().Rotate(inParent - m_localPosition);
  // A zero scale axis collapses: the point maps to 0 on that axis instead of dividing by 0.
  return {m_localScale.x != 0 ? unrotated.x / m_localScale.x : 0,
          m_localScale.y != 0 ? unrotated.y / m_localScale.y : 0,
          m_localScale.z != 0 ? unrotated.z / m_localScale.z : 0};
}

void GameObject::SetPosition(Vec3 world) {
  SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(world) : world);
}

void GameObject::SetEulerAngles(Vec3 world) {
  const Quat target = Quat::FromEuler(world);
  SetLocalEulerAngles(m_parent ? (m_parent->rotation().Inverse() * target).ToEuler() : world);
}

void GameObject::ForEachInTree(const std::function<void(GameObject*)>& f) {
  f(this);
  auto children = m_children;
  for (auto& ch : children) ch->ForEachInTree(f);
}

std::shared_ptr<GameObject> GameObject::CloneTree(GameObject* parent, CloneMap& map) const {
  auto obj = std::make_shared<GameObject>(m_name);
  obj->m_tag = m_tag;
  obj->m_layer = m_layer;
  obj->m_activeSelf = m_activeSelf;
  obj->m_localPosition = m_localPosition;
  obj->m_localEuler = m_localEuler;
  obj->m_localScale = m_localScale;
  obj->m_parent = parent;
  // Inactive until the whole tree is built, so Awake sees a complete clone.
  obj->m_activeInHierarchy = false;
  map[this] = obj.get();
  for (const auto& ch : m_children) {
    if (ch->m_destroyRequested) continue;
    obj->m_children.push_back(ch->CloneTree(obj.get(), map));
  }
  return obj;
}

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
  if (!original) return nullptr;
  return Instantiate(original, original->m_localPosition, original->m_localEuler, parent);
}

GameObject* GameObject::Instantiate(const GameObject* original, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
  if (!original) return nullptr;
  World& w = RequireWorld();
  CloneMap map;
  std::shared_ptr<GameObject> clone = original->CloneTree(parent, map);
  clone->m_name = original->m_name + "(Clone)";
  clone->m_localPosition = position;
  clone->SetLocalEulerAngles(eulerAngles);
  // Components: copy, then repoint references at the clone's objects.
  std::vector<Component*> cloned;
  for (const auto& [from, to] : map) {
    for (const auto& c : from->m_components) {
      if (c->m_destroyed) continue;
      auto copy = c->CloneComponent();
      if (!copy) {
        log::Warning(std::string("component ") + c->TypeName() + " on " + from->m_name + " cannot be cloned; skipped");
        continue;
      }
      copy->m_owner = to;
      to->m_components.push_back(copy);
      w.RegisterComponent(copy);
      cloned.push_back(copy.get());
    }
  }
  for (Component* c : cloned) c->RemapReferences(map);
  if (parent) parent->m_children.push_back(clone);
  else w.AdoptRoot(clone);
  // Components were pushed per object in map order; restore original order per object.
  for (const auto& [from, to] : map) {
    auto& v = to->m_components;
    std::vector<std::shared_ptr<Component>> ordered;
    for (const auto& oc : from->m_components)
      for (const auto& nc : v)
        if (std::find(ordered.begin(), ordered.end(), nc) == ordered.end() &&
            std::string_view(nc->TypeName()) == oc->TypeName()) {
          ordered.push_back(nc);
          break;
        }
    if (ordered.size() == v.size()) v = std::move(ordered);
  }
  clone->m_activeInHierarchy = false;
  clone->UpdateActiveInHierarchy(parent ? parent->m_activeInHierarchy : true);
  return clone.get();
}

}  // namespace engine
