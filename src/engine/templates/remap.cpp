#include "engine/templates/remap.h"

#include <typeinfo>

namespace engine::templates {

GameObject* RemapObject(GameObject* original, const CloneMap& map) {
  if (!original) return nullptr;
  auto it = map.find(original);
  return it == map.end() ? original : it->second;
}

Component* RemapComponent(Component* original, const CloneMap& map) {
  if (!original || !original->gameObject()) return original;
  auto it = map.find(original->gameObject());
  if (it == map.end()) return original;
  const std::type_info& type = typeid(*original);
  size_t rank = 0;
  for (const auto& c : original->gameObject()->components()) {
    if (c.get() == original) break;
    const Component& other = *c;
    if (typeid(other) == type) ++rank;
  }
  for (const auto& c : it->second->components()) {
    const Component& copy = *c;
    if (typeid(copy) == type && rank-- == 0) return c.get();
  }
  return nullptr;
}

}  // namespace engine::templates
