#pragma once
// What the harnesses share: a quiet log, the built asset folder, and the rule that the first
// byte of an input picks among several readers or schemas (so one corpus covers them all).
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/log.h"

namespace qbfuzz {

// Silences the log once: a reader's warnings would drown the fuzzer's own output and slow it.
inline void QuietLog() {
  static const bool once = [] {
    engine::log::SetLevel(engine::log::Level::Off);
    return true;
  }();
  static_cast<void>(once);
}

// The first byte chooses one of `choices`; the rest is the reader's input.
struct Choice {
  size_t index = 0;
  std::span<const uint8_t> rest;
};
inline Choice Choose(const uint8_t* data, size_t size, size_t choices) {
  if (size == 0 || choices == 0) return {0, {}};
  return {static_cast<size_t>(data[0]) % choices, std::span<const uint8_t>(data + 1, size - 1)};
}

}  // namespace qbfuzz
