#pragma once
// Platform helpers of the framework: the colour parser the daily factory window uses, and
// quitting the application.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace OrvModel {

class OrvUtil {
 public:
  // "RRGGBB" or "RRGGBBAA" after every "0x" and then every "#" is removed; components are
  // value / 255 and alpha is 1 without its two digits. Empty for anything else.
  static std::optional<engine::Color> hexToColor(std::string hex);
  // Red, green and blue as upper-case hexadecimal pairs; alpha is not written.
  static std::string colorToHex(engine::Color color);

  // Ends the application.
  static void Quit();

  // Local time in milliseconds since 0001-01-01.
  static int64_t GetTickCount();
  // A triangle wave 0 -> 1 -> 0 over each unit of a non-negative timer.
  static float RepeatValueCurrentTimeBase(float nTimer);

  // As many swaps of two independently drawn positions as the list has items.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int a = engine::Random::Range(0, count);
      const int b = engine::Random::Range(0, count);
      std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
    }
  }
};

}  // namespace OrvModel
