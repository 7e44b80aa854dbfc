#pragma once
// 16-bit PCM WAV files: written by the placeholder sound generator, read back by tests.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct WavData {
  int channels = 1;
  int sampleRate = 22050;
  std::vector<int16_t> samples;  // interleaved
};

std::vector<uint8_t> EncodeWav16(const WavData& wav);
// Reads a plain 16-bit PCM WAV (RIFF, "fmt " and "data" chunks); nullopt for anything else.
std::optional<WavData> DecodeWav16(std::span<const uint8_t> bytes);

}  // namespace engine
