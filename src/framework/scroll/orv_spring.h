#pragma once
// Pulls its object's local position towards a target on real time, then snaps onto the
// target and switches itself off. The recycling scroll view springs an over-dragged list
// back into range with it.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

class OrvSpring : public engine::Component {
  QB_COMPONENT(OrvSpring)
 public:
  using OnFinished = std::function<void()>;

  // The spring of go (added when there is none), aimed at pos with the strength, its
  // finish callback cleared, switched on.
  static OrvSpring* Begin(engine::GameObject* go, engine::Vec3 pos, float strength);
  // The spring whose finish callback is running, else null.
  static OrvSpring* current();

  void Update() override { AdvanceTowardsPosition(); }

  engine::Vec3 target;
  float strength = 10;
  OnFinished onFinished;

 protected:
  virtual void AdvanceTowardsPosition();
};
