#pragma once
// Finding the scene's component of a type, or making one, as the framework's singletons
// do on first use.
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace OrvModel {

// The first active component of type T in the loaded scenes (roots in order, depth
// first); null when none or when no engine runs.
template <class T>
T* FindInLoadedScenes() {
  const engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  for (const auto& root : world->roots())
    if (T* found = root->GetComponentInChildren<T>()) return found;
  return nullptr;
}

// The component in held, else the scene's, else one made on a new object named `name`
// (after T's type name when empty), kept across scene loads when persistent. What is
// found or made is held from then on. Null when no engine runs.
template <class T>
T* FindOrCreate(engine::Handle<T>& held, std::string_view name, bool persistent) {
  if (T* t = held.get()) return t;
  T* t = FindInLoadedScenes<T>();
  if (!t && engine::World::Current()) {
    engine::GameObject* obj = engine::GameObject::Create(std::string(name));
    if (persistent) engine::GameObject::DontDestroyOnLoad(obj);
    t = obj->AddComponent<T>();
    if (name.empty()) obj->SetName(t->TypeName());
  }
  held = engine::MakeHandle(t);
  return t;
}

}  // namespace OrvModel
