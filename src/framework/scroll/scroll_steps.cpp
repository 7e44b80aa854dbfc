#include "framework/scroll/scroll_steps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturate.h"

namespace {
int32_t WholeMilliseconds(float dt) {
  return engine::SaturateCast<int32_t>(std::round(std::clamp(dt, 0.0f, 1.0f) * 1000.0f));
}
}  // namespace

engine::Vec2 FlingStep(engine::Vec2& momentum, float strength, float dt) {
  const int32_t ms = WholeMilliseconds(dt);
  // Strengths of 1000 and more would make the decay base 0 or negative.
  const float d = 1.0f - 0.001f * std::clamp(strength, 0.0f, 999.0f);
  const float k = std::pow(d, static_cast<float>(ms));
  // Without dampening (d = 1) the sum of the steps is the step count itself.
  const float travelled = d < 1.0f ? (k - 1.0f) / std::log(d) : static_cast<float>(ms);
  const engine::Vec2 offset = momentum * (travelled * 0.06f);
  momentum = momentum * k;
  return offset;
}

float SpringStep(float strength, float dt) {
  const int32_t ms = WholeMilliseconds(dt);
  const float a = 0.001f * strength;
  float f = 0;
  for (int32_t i = 0; i < ms; ++i) f += (1.0f - f) * a;
  return f;
}
