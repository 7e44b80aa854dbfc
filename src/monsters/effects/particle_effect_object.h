#pragma once
// ParticleEffectObject: one reusable particle effect of a pool. It carries a copy of a
// particle template and plays it at a given place for a given time on the engine's scaled
// clock, then stops the particles and hides itself. A template that loads nothing leaves
// it idle: Play then does nothing.
#include <string_view>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class ParticleSystem;
}

class ParticleEffectObject : public engine::Component {
  QB_COMPONENT(ParticleEffectObject)

 public:
  // Loads the particle template at `path` as a child and hides the pool object.
  void Initialize(std::string_view path);
  // Shows the effect at world position `pos` with that local scale and rotation and plays
  // it from the start for `completeTime` seconds.
  void Play(engine::Vec3 pos, engine::Vec3 scale, engine::Quat rotate, float completeTime);
  void Update() override;

  // False when the template loaded nothing.
  bool usable() const { return static_cast<bool>(mObject); }

  engine::Handle<engine::ParticleSystem> mParticleSystem;
  engine::Handle<engine::GameObject> mObject;
  DefineEnum::EffectState mEffectState = DefineEnum::EffectState::None;
  float mPlayTime = 0.f;
  float mCompleteTime = 0.f;
};
