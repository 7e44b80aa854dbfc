#pragma once
// AudioSource: a component that plays one clip at a time on a channel of its own of the
// engine's audio device. Settings are kept on the source and passed to the device as they
// change; a source made before the device (or outliving one) catches up on its next call.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine {

class AudioDevice;

class AudioSource : public Component {
  QB_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  // A copy has the settings, not the channel or the playing sound.
  AudioSource(const AudioSource& o);

  // Clip by resource path ("Sound/title", "sound/item_get"); "" for none.
  void SetClip(std::string clip);
  const std::string& clip() const { return m_settings.clip; }
  void SetLoop(bool loop);
  bool loop() const { return m_settings.loop; }
  void SetVolume(float volume);  // clamped to 0..1
  float volume() const { return m_settings.volume; }
  void SetPitch(float pitch);  // takes effect at the next Play
  float pitch() const { return m_settings.pitch; }

  // From the start, also when it is playing.
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Settings {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };
  // The device with this source's channel on it, or null (no device, no channel left).
  AudioDevice* Device();

  Settings m_settings;
  int m_channel = -1;
  uint64_t m_deviceSerial = 0;  // device the channel belongs to
};

}  // namespace engine
