#pragma once
// Component base: behaviour attached to a GameObject, receiving the engine's callbacks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/routine.h"

namespace engine {

class GameObject;
class World;

// Maps objects of an original tree to their clones, so that a cloned component can point
// its references at the clone's own parts.
using CloneMap = std::unordered_map<const GameObject*, GameObject*>;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&);  // copies settings, never lifecycle state
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* gameObject() const { return m_owner; }
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return m_started; }
  // A renderable (see engine/render): the draw walk tells them without a cast.
  bool drawable() const { return m_drawable; }

  // Engine callbacks. Awake runs at creation when the object is active, else at its first
  // activation; Start once before the first FixedUpdate/Update; the rest as named.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // A component that does not override one of these three is dropped from that
  // callback's loop the first time the base is called. So an override never calls
  // Component's own version (there is nothing in it to call).
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(GameObject* /*other*/) {}

  // Routines owned by this component.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const RoutineHandle& handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  template <class T>
  T* GetComponent() const;

  // Type name used by templates and error messages.
  virtual const char* TypeName() const { return "Component"; }
  // Components that can be cloned by Instantiate return a copy (see QB_COMPONENT).
  virtual std::shared_ptr<Component> CloneComponent() const { return nullptr; }
  // After a clone, repoint references into the original tree at the clone's objects.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 protected:
  void MarkDrawable() { m_drawable = true; }

 private:
  friend class GameObject;
  friend class World;
  // The base of a per-frame callback ran: this component does not override it.
  void NotOverridden(uint8_t callback);

  GameObject* m_owner = nullptr;  // the owner outlives its components
  World* m_world = nullptr;       // the world that lists it, until it is destroyed
  uint64_t m_seq = 0;             // registration order, which the loops follow
  uint8_t m_overrides = 0xff;     // callbacks it may override
  uint8_t m_listed = 0;           // callback loops it is in
  uint32_t m_liveRoutines = 0;    // its routines not yet finished
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_enableNotified = false;  // OnEnable delivered and OnDisable not yet
  bool m_started = false;
  bool m_destroyed = false;
  bool m_drawable = false;  // what it is, not where it stands: kept by a copy
};

}  // namespace engine

// Gives a component its type name and a copy-based clone for Instantiate.
#define QB_COMPONENT(T)                                                                                       \
 public:                                                                                                      \
  const char* TypeName() const override { return #T; }                                                        \
  std::shared_ptr<::engine::Component> CloneComponent() const override { return std::make_shared<T>(*this); } \
                                                                                                              \
 private:
