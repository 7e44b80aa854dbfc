#pragma once
// A component nothing in the game uses: it plays a fixed two-second sequence on a
// skeleton ("waiting", then "attack1" for one second, then "waiting"), for trying out
// skeleton data in a template.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/skeleton/skeleton_animation.h"

class TestScript : public engine::Component {
  QB_COMPONENT(TestScript)
 public:
  engine::Handle<engine::SkeletonAnimation> SAni;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine Play();
};
