#pragma once
// GameObject: a named node of the scene tree with a transform and components.
// Objects are owned by the world (roots) or by their parent; game code keeps raw pointers
// only within a frame and Handle<> across frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  // Creates an active object, as a root of the loaded scene or as a child of parent.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Finds an active object by name (or "a/b/c" path from a root) in the loaded scenes.
  static GameObject* Find(std::string_view nameOrPath);
  // Clones an object tree. The clone is named "<name>(Clone)" and its Awake runs at once.
  static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  static GameObject* Instantiate(const GameObject* original, Vec3 position, Vec3 eulerAngles,
                                 GameObject* parent = nullptr);
  // Deferred to the end of the frame; takes the children.
  static void Destroy(GameObject* obj);
  static void Destroy(Component* comp);
  // Root objects that survive scene loads.
  static void DontDestroyOnLoad(GameObject* obj);

  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return m_name; }
  void SetName(std::string n) { m_name = std::move(n); }
  const std::string& tag() const { return m_tag; }
  void SetTag(std::string t) { m_tag = std::move(t); }
  bool CompareTag(std::string_view t) const { return m_tag == t; }
  int layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);
  bool destroyRequested() const { return m_destroyRequested; }
  bool persistent() const { return m_persistent; }

  // Hierarchy.
  GameObject* parent() const { return m_parent; }
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  size_t childCount() const { return m_children.size(); }
  GameObject* GetChild(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
  // Child by name or "a/b/c" path (inactive children included).
  GameObject* FindChild(std::string_view nameOrPath) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  GameObject* root();
  std::string Path() const;  // "root/child/..."

  // Transform. Rotation is Euler degrees (z, then x, then y). A zero scale is legal.
  // The world values are kept once computed, until this object or one above it moves; they
  // are computed exactly as without the keeping, so results do not depend on it.
  Vec3 localPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 p) {
    m_localPosition = p;
    TransformChanged();
  }
  Vec3 localEulerAngles() const { return m_localEuler; }
  void SetLocalEulerAngles(Vec3 e) {
    m_localEuler = e;
    m_kept &= static_cast<uint8_t>(~kKeptLocalRotation);
    TransformChanged();
  }
  Vec3 localScale() const { return m_localScale; }
  void SetLocalScale(Vec3 s) {
    m_localScale = s;
    TransformChanged();
  }
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  // Local point of this object to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { SetLocalPosition(m_localPosition + delta); }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  void AddComponentShared(std::shared_ptr<Component> c) { Attach(std::move(c)); }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (!c->m_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
      if (!c->m_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // First component of type T on self or in children (depth first); inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : m_children)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->m_parent)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

  // Calls f on this object and every descendant, parents first.
  void ForEachInTree(const std::function<void(GameObject*)>& f);

 private:
  friend class World;
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& ch : m_children) ch->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::shared_ptr<Component> c);
  // The kept world values of this object and everything under it are out of date.
  void TransformChanged();
  const Quat& LocalRotation() const;
  void UpdateActiveInHierarchy(bool parentActive);
  std::shared_ptr<GameObject> CloneTree(GameObject* parent, CloneMap& map) const;

  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroyRequested = false;
  bool m_destroyed = false;
  bool m_persistent = false;
  GameObject* m_parent = nullptr;  // the parent owns this object
  std::vector<std::shared_ptr<GameObject>> m_children;
  std::vector<std::shared_ptr<Component>> m_components;
  Vec3 m_localPosition;
  Vec3 m_localEuler;
  Vec3 m_localScale = Vec3::one();

  // Kept transform values, by bit of m_kept.
  static constexpr uint8_t kKeptLocalRotation = 1, kKeptPosition = 2, kKeptRotation = 4, kKeptEuler = 8,
                           kKeptScale = 16;
  mutable uint8_t m_kept = 0;
  mutable Quat m_keptLocalRotation;
  mutable Quat m_keptRotation;
  mutable Vec3 m_keptPosition;
  mutable Vec3 m_keptEuler;
  mutable Vec3 m_keptScale;
};

template <class T>
T* Component::GetComponent() const {
  return m_owner ? m_owner->GetComponent<T>() : nullptr;
}

}  // namespace engine
