#include "engine/core/random.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Random& Random::Instance() {
  static Random fallback;
  Engine* e = Engine::Current();
  return e ? e->random() : fallback;
}

int Random::Range(int min, int max) { return Instance().RangeInt(min, max); }
float Random::Range(float min, float max) { return Instance().RangeFloat(min, max); }
Vec3 Random::insideUnitSphere() { return Instance().InsideUnitSphere(); }
void Random::InitState(uint64_t seed, bool) { Instance().InitState(seed); }

int Random::RangeInt(int min, int max) {
  if (!m_ints.empty()) {
    const int v = m_ints.front();
    m_ints.pop_front();
    if (max <= min) return min;
    return std::clamp(v, min, max - 1);
  }
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(m_gen() % span));
}

float Random::RangeFloat(float min, float max) {
  if (!m_floats.empty()) {
    const float v = m_floats.front();
    m_floats.pop_front();
    return std::clamp(v, std::min(min, max), std::max(min, max));
  }
  // 24 random bits give every float step in [0, 1] inclusive of 1.
  const float u = static_cast<float>(m_gen() >> 40) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * u;
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 p{RangeFloat(-1, 1), RangeFloat(-1, 1), RangeFloat(-1, 1)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

}  // namespace engine
