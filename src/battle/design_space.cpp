#include "battle/design_space.h"

#include "engine/core/object.h"

namespace battle::design {

void setPosition(engine::GameObject* obj, float x, float y, float z) {
  if (obj) obj->SetLocalPosition(UserToWorldPosition(x, y, z));
}

void setScale(engine::GameObject* obj, float x, float y, float z) {
  if (obj) obj->SetLocalScale(engine::Vec3{x, y, z} * kFixedRatio);
}

}  // namespace battle::design
