#pragma once
// Strict UTF-8 validation for text that comes from outside (tables, their CSV sources).
#include <string_view>

namespace engine {

// True when s is well-formed UTF-8: no stray continuation bytes, no truncated sequence, no
// overlong form, no surrogate and nothing past U+10FFFF.
bool IsValidUtf8(std::string_view s);

}  // namespace engine
