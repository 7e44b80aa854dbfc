#pragma once
// UTF-8 decoding for text layout and font choice. Malformed bytes decode as U+FFFD one
// byte at a time, so a bad string still lays out and never reads past its end.
#include <cstddef>
#include <string_view>

namespace engine {

// Decodes the code point at byte offset i and moves i past it (i < s.size()).
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace engine
