/*
 * Builds a named object with a do-nothing component and returns a pointer that shares ownership of
 * that component.
 */
#include "battle/drops_stand_in.h"

#include "engine/core/object.h"

namespace battle {

std::shared_ptr<data::IPooledObject> MakeStandInPooled(const char* name) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  return std::static_pointer_cast<StandInPooled>(obj->AddComponent<StandInPooled>()->shared_from_this());
}

}  // namespace battle
