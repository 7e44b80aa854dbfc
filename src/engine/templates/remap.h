#pragma once
// Repointing references after GameObject::Instantiate: a component's handle that points
// into the original tree must point at the clone's counterpart. Call these from
// RemapReferences overrides.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine::templates {

// The clone of an object of the original tree (the object itself when outside it).
GameObject* RemapObject(GameObject* original, const CloneMap& map);
// The clone's component of the same type and rank on the cloned object.
Component* RemapComponent(Component* original, const CloneMap& map);

inline void Remap(Handle<GameObject>& h, const CloneMap& map) { h = Handle<GameObject>(RemapObject(h.get(), map)); }
inline void Remap(GameObject*& p, const CloneMap& map) { p = RemapObject(p, map); }
template <class T>
void Remap(Handle<T>& h, const CloneMap& map) {
  h = Handle<T>(dynamic_cast<T*>(RemapComponent(h.get(), map)));
}
template <class T>
void Remap(T*& p, const CloneMap& map) {
  p = dynamic_cast<T*>(RemapComponent(p, map));
}

}  // namespace engine::templates
