#pragma once
// One seedable random source. Integer ranges exclude the upper bound (and give the lower
// bound when max <= min); float ranges include both ends. Tests can script the next values.
#include <cstdint>
#include <deque>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  // Static access to the running engine's source (a fallback source when none runs).
  static int Range(int min, int max);
  static float Range(float min, float max);
  static Vec3 insideUnitSphere();
  static void InitState(uint64_t seed, bool /*static*/);
  static Random& Instance();

  void InitState(uint64_t seed) { m_gen.seed(seed); }
  int RangeInt(int min, int max);
  float RangeFloat(float min, float max);
  Vec3 InsideUnitSphere();

  // The next integer (or float) ranges return these values first, clamped into range.
  void ScriptInts(std::initializer_list<int> values) { m_ints.insert(m_ints.end(), values); }
  void ScriptFloats(std::initializer_list<float> values) { m_floats.insert(m_floats.end(), values); }
  void ClearScript() {
    m_ints.clear();
    m_floats.clear();
  }
  size_t scriptedIntsLeft() const { return m_ints.size(); }

 private:
  std::mt19937_64 m_gen{0x5eed};
  std::deque<int> m_ints;
  std::deque<float> m_floats;
};

}  // namespace engine
