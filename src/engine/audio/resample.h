#pragma once
// Pitch by resampling: a clip played at pitch p is the clip resampled to 1/p of its length.
// Pitched copies are cached by clip and pitch rounded to 0.01, so the few pitches the game
// uses (game speed x 0.8, 1, 2 ...) are made once.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Pitch range that is played; a pitch at or below 0 (after rounding) is silent.
inline constexpr float kMinPitch = 0.1f;
inline constexpr float kMaxPitch = 3.0f;

// The pitch rounded to hundredths, as the cache key (100 for 1.0). 0 for silent pitches.
int PitchKey(float pitch);
// Interleaved 16-bit frames resampled by linear interpolation at the pitch of the key
// (clamped into the played range).
std::vector<int16_t> ResampleLinear(std::span<const int16_t> interleaved, int channels, int pitchKey);

}  // namespace engine
