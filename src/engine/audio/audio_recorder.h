#pragma once
// Headless audio device: plays nothing and records every call, for tests; with recording
// off it is the silent device of runs without a sound card. A clip "plays" from Play until
// Stop (or a new clip); a clip that cannot be found never plays.
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/channel_table.h"
#include "engine/audio/clip_resolver.h"

namespace engine {

struct AudioCall {
  enum class Kind { Open, Close, Clip, Volume, Pitch, Loop, Play, Stop };
  Kind kind = Kind::Open;
  int channel = -1;
  ChannelSettings settings;  // the channel's settings after the call

  // "play 3 Sound/hero_attack1 vol=0.30 pitch=0.96 once" and the like.
  std::string ToString() const;
};

class RecordingAudioDevice : public AudioDevice {
 public:
  // Installs a new recorder on the running engine.
  static RecordingAudioDevice* Install(bool recording = true);

  const char* Name() const override { return "recorder"; }
  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void SetClip(int channel, const std::string& clip) override;
  void SetVolume(int channel, float volume) override;
  void SetPitch(int channel, float pitch) override;
  void SetLoop(int channel, bool loop) override;
  void Play(int channel) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;

  const std::vector<AudioCall>& calls() const { return m_calls; }
  std::vector<std::string> CallStrings() const;
  void ClearCalls() { m_calls.clear(); }
  // Off keeps no calls (a long silent run must not grow the list).
  void SetRecording(bool on) { m_recording = on; }

 private:
  void Record(AudioCall::Kind kind, int channel);

  ChannelTable m_channels;
  ClipResolver m_clips;
  std::vector<AudioCall> m_calls;
  bool m_recording = true;
};

}  // namespace engine
