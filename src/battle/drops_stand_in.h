#pragma once
// Stand-in for the bonus missiles and sword energies until they land: plain pooled objects
// that the rings hand out and that do nothing.
#include <memory>

#include "data/ports/pools.h"
#include "engine/core/component.h"

namespace battle {

class StandInPooled : public engine::Component, public data::IPooledObject {
  QB_COMPONENT(StandInPooled)
 public:
  engine::GameObject* gameObject() override { return Component::gameObject(); }
};

// A new object of that name with a StandInPooled.
std::shared_ptr<data::IPooledObject> MakeStandInPooled(const char* name);

}  // namespace battle
