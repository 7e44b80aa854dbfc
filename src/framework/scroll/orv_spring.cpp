#include "framework/scroll/orv_spring.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "framework/scroll/scroll_steps.h"

namespace {
OrvSpring* g_current = nullptr;
// Closer than 0.1 the spring snaps onto its target.
constexpr float kSnapDistanceSquared = 0.01f;
}  // namespace

OrvSpring* OrvSpring::current() { return g_current; }

OrvSpring* OrvSpring::Begin(engine::GameObject* go, engine::Vec3 pos, float strength) {
  if (!go) return nullptr;
  OrvSpring* sp = go->GetComponent<OrvSpring>();
  if (!sp) sp = go->AddComponent<OrvSpring>();
  sp->target = pos;
  sp->onFinished = nullptr;
  sp->strength = strength;
  sp->SetEnabled(true);
  return sp;
}

void OrvSpring::AdvanceTowardsPosition() {
  engine::GameObject* g = gameObject();
  const engine::Vec3 pos = g->localPosition();
  engine::Vec3 next = pos + (target - pos) * SpringStep(strength, engine::Time::unscaledDeltaTime());
  const engine::Vec3 gap = next - target;
  const bool finished = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kSnapDistanceSquared;
  if (finished) {
    next = target;
    SetEnabled(false);
  }
  g->SetLocalPosition(next);
  if (finished && onFinished) {
    OrvSpring* const outer = g_current;
    g_current = this;
    // A copy: the callback may begin this spring again, which clears onFinished.
    const OnFinished callback = onFinished;
    callback();
    g_current = outer;
  }
}
