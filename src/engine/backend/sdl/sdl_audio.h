#pragma once
// Audio through SDL_mixer: every source has a mixer channel of its own; clips are decoded
// once (WAV or Ogg) and pitched copies made by resampling, cached by clip and pitch.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/channel_table.h"
#include "engine/audio/clip_resolver.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the sound output; null with a reason when there is none.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
  ~SdlAudioDevice() override;

  const char* Name() const override { return "sdl_mixer"; }
  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void SetClip(int channel, const std::string& clip) override;
  void SetVolume(int channel, float volume) override;
  void SetPitch(int channel, float pitch) override;
  void SetLoop(int channel, bool loop) override;
  void Play(int channel) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;

  // Pitched copies held at most; the least recently played one goes first.
  static constexpr size_t kMaxPitchedClips = 64;

 private:
  SdlAudioDevice() = default;
  Mix_Chunk* Clip(const std::string& clip);
  Mix_Chunk* Pitched(const std::string& clip, int pitchKey);

  struct PitchedClip {
    std::vector<int16_t> samples;  // owned here: the chunk only points at them
    Mix_Chunk* chunk = nullptr;
    uint64_t lastUse = 0;
  };

  ChannelTable m_channels;
  ClipResolver m_files;
  std::map<std::string, Mix_Chunk*> m_clips;  // null: could not be loaded
  std::map<std::pair<std::string, int>, PitchedClip> m_pitched;
  uint64_t m_useCounter = 0;
  int m_allocated = 0;  // mixer channels allocated
  int m_outChannels = 2;
  bool m_canResample = false;
  bool m_initialized = false;
};

// Opens SDL_mixer and installs it on the running engine. On failure (no sound card) the
// silent recorder is installed instead, so the game runs on; the reason is logged.
bool InstallSdlAudio();

}  // namespace engine
