#pragma once
// Small helpers of the skeleton and atlas readers.
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// "RRGGBBAA" or "RRGGBB" (alpha 1) in hexadecimal; false for anything else.
bool ParseHexColor(std::string_view text, Color* out);

}  // namespace engine
