#pragma once
// The managers that live on a persistent object of their own (popups, texts, sounds, the
// busy indicator, Util): the cached component; else the loaded scene's component of that
// type; else a new object named after the class, kept across scene loads.
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace framework {

// The cached component; else the loaded scene's; else one made on a new object named
// objectName (after the component's type name when empty), kept across scene loads when
// persistent. Null only when no engine is running. A component found in a scene is not
// made persistent (it goes with its scene, and the next call looks again). The cache is a
// weak handle, so it reads empty once the component is gone.
template <class T>
T* FindOrCreate(engine::Handle<T>& cache, std::string_view objectName, bool persistent) {
  if (T* cached = cache.get()) return cached;
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  for (const auto& root : world->roots()) {
    if (root->destroyRequested()) continue;
    if (T* found = root->template GetComponentInChildren<T>()) {
      cache = engine::MakeHandle(found);
      return found;
    }
  }
  engine::GameObject* obj = engine::GameObject::Create(std::string(objectName));
  if (persistent) engine::GameObject::DontDestroyOnLoad(obj);
  T* created = obj->template AddComponent<T>();
  if (objectName.empty()) obj->SetName(created->TypeName());
  cache = engine::MakeHandle(created);
  return created;
}

// The persistent managers, with one cache per type.
template <class T>
T* FindOrCreatePersistent(const char* objectName) {
  static engine::Handle<T> cache;
  return FindOrCreate(cache, objectName, true);
}

}  // namespace framework
