#pragma once
// The sound output behind the audio sources: numbered channels, each with a clip (resource
// path), volume, pitch and loop flag, played and stopped. The window build plays through
// SDL_mixer (engine/backend/sdl/sdl_audio.h); tests and headless runs use the recorder
// (audio_recorder.h). One device per engine; without one, sources stay silent.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
 public:
  AudioDevice();
  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  virtual const char* Name() const = 0;
  // A channel of its own for one source; -1 when the device has none left.
  virtual int OpenChannel() = 0;
  virtual void CloseChannel(int channel) = 0;
  // Clip by resource path ("Sound/title", "sound/item_get"; .wav or .ogg). A new clip
  // stops what the channel plays. A clip that cannot be found plays silence.
  virtual void SetClip(int channel, const std::string& clip) = 0;
  virtual void SetVolume(int channel, float volume) = 0;  // 0..1, also while playing
  virtual void SetPitch(int channel, float pitch) = 0;    // playback speed; from the next Play
  virtual void SetLoop(int channel, bool loop) = 0;
  // Plays the clip from its start (restarting it when it plays).
  virtual void Play(int channel) = 0;
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) const = 0;

  // Tells devices apart over time, so that a source notices a device replaced under it.
  uint64_t serial() const { return m_serial; }

  // Installs a device on the running engine (replacing the previous one); it lives as long
  // as the engine. Returns the installed device, or null without an engine.
  static AudioDevice* Install(std::unique_ptr<AudioDevice> device);
  // The running engine's device, or null.
  static AudioDevice* Current();

 private:
  uint64_t m_serial;
};

}  // namespace engine
