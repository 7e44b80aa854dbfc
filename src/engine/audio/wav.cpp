#include "engine/audio/wav.h"

#include <string_view>

#include "engine/core/binary.h"
#include "engine/core/saturate.h"

namespace engine {

namespace {
void WriteTag(BinaryWriter& w, std::string_view tag) {
  for (char c : tag) w.WriteByte(static_cast<uint8_t>(c));
}
}  // namespace

std::vector<uint8_t> EncodeWav16(const WavData& wav) {
  const int32_t dataBytes = SaturateNarrow<int32_t>(wav.samples.size() * 2);
  const int32_t blockAlign = wav.channels * 2;
  BinaryWriter w;
  WriteTag(w, "RIFF");
  w.WriteInt32(SaturateAdd32(dataBytes, 36));
  WriteTag(w, "WAVE");
  WriteTag(w, "fmt ");
  w.WriteInt32(16);
  w.WriteInt16(1);  // PCM
  w.WriteInt16(SaturateNarrow<int16_t>(wav.channels));
  w.WriteInt32(wav.sampleRate);
  w.WriteInt32(wav.sampleRate * blockAlign);
  w.WriteInt16(SaturateNarrow<int16_t>(blockAlign));
  w.WriteInt16(16);
  WriteTag(w, "data");
  w.WriteInt32(dataBytes);
  for (int16_t s : wav.samples) w.WriteInt16(s);
  return w.Take();
}

std::optional<WavData> DecodeWav16(std::span<const uint8_t> bytes) {
  BinaryReader r(bytes);
  auto tag = [&r]() {
    std::string t;
    for (int i = 0; i < 4; ++i) t.push_back(static_cast<char>(r.ReadByte()));
    return t;
  };
  if (tag() != "RIFF") return std::nullopt;
  r.ReadInt32();
  if (tag() != "WAVE") return std::nullopt;
  WavData wav;
  bool haveFormat = false;
  while (r.ok() && r.remaining() >= 8) {
    const std::string id = tag();
    const int32_t size = r.ReadInt32();
    if (size < 0 || static_cast<size_t>(size) > r.remaining()) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16 || r.ReadInt16() != 1) return std::nullopt;
      wav.channels = r.ReadInt16();
      wav.sampleRate = r.ReadInt32();
      r.ReadInt32();
      r.ReadInt16();
      if (r.ReadInt16() != 16 || wav.channels <= 0) return std::nullopt;
      r.ReadBytes(static_cast<size_t>(size) - 16 + static_cast<size_t>(size & 1));
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return std::nullopt;
      wav.samples.resize(static_cast<size_t>(size) / 2);
      for (auto& s : wav.samples) s = r.ReadInt16();
      return r.ok() ? std::optional<WavData>(std::move(wav)) : std::nullopt;
    } else {
      r.ReadBytes(static_cast<size_t>(size) + static_cast<size_t>(size & 1));  // chunks are padded to even sizes
    }
  }
  return std::nullopt;
}

}  // namespace engine
