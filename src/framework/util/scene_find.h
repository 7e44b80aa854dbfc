#pragma once
// Finding the scene's component of a type, as the framework's singletons do before they
// make one of their own.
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

}  // namespace OrvModel
