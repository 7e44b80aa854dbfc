#include "engine/audio/resample.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturate.h"

namespace engine {

int PitchKey(float pitch) {
  if (!std::isfinite(pitch)) return 100;
  return std::max(0, SaturateCast<int>(std::round(pitch * 100.0f)));
}

std::vector<int16_t> ResampleLinear(std::span<const int16_t> interleaved, int channels, int pitchKey) {
  if (channels <= 0) return {};
  const size_t ch = static_cast<size_t>(channels);
  const size_t frames = interleaved.size() / ch;
  if (frames == 0) return {};
  const double step = std::clamp(pitchKey / 100.0, static_cast<double>(kMinPitch), static_cast<double>(kMaxPitch));
  const size_t outFrames = static_cast<size_t>(static_cast<double>(frames - 1) / step) + 1;
  std::vector<int16_t> out(outFrames * ch);
  for (size_t i = 0; i < outFrames; ++i) {
    const double pos = static_cast<double>(i) * step;
    const size_t a = std::min(static_cast<size_t>(pos), frames - 1);
    const size_t b = std::min(a + 1, frames - 1);
    const double f = pos - static_cast<double>(a);
    for (size_t c = 0; c < ch; ++c) {
      const double s = interleaved[a * ch + c] + (interleaved[b * ch + c] - interleaved[a * ch + c]) * f;
      out[i * ch + c] = static_cast<int16_t>(std::lround(std::clamp(s, -32768.0, 32767.0)));
    }
  }
  return out;
}

}  // namespace engine
