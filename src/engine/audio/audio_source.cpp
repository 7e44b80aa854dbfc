#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& o) : Component(o), m_settings(o.m_settings) {}

AudioDevice* AudioSource::Device() {
  AudioDevice* d = AudioDevice::Current();
  if (!d) return nullptr;
  if (m_channel >= 0 && m_deviceSerial == d->serial()) return d;
  // A new device (or the first): take a channel and hand it the settings made so far.
  m_deviceSerial = d->serial();
  m_channel = d->OpenChannel();
  if (m_channel < 0) return nullptr;
  const Settings fresh;
  if (m_settings.clip != fresh.clip) d->SetClip(m_channel, m_settings.clip);
  if (m_settings.volume != fresh.volume) d->SetVolume(m_channel, m_settings.volume);
  if (m_settings.pitch != fresh.pitch) d->SetPitch(m_channel, m_settings.pitch);
  if (m_settings.loop != fresh.loop) d->SetLoop(m_channel, m_settings.loop);
  return d;
}

// Each setter takes the channel first, so a channel opened by it receives the earlier
// settings and then this one, once.
void AudioSource::SetClip(std::string clip) {
  AudioDevice* d = Device();
  m_settings.clip = std::move(clip);
  if (d) d->SetClip(m_channel, m_settings.clip);
}

void AudioSource::SetLoop(bool loop) {
  AudioDevice* d = Device();
  m_settings.loop = loop;
  if (d) d->SetLoop(m_channel, loop);
}

void AudioSource::SetVolume(float volume) {
  AudioDevice* d = Device();
  m_settings.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (d) d->SetVolume(m_channel, m_settings.volume);
}

void AudioSource::SetPitch(float pitch) {
  AudioDevice* d = Device();
  m_settings.pitch = std::isfinite(pitch) ? pitch : 1.0f;
  if (d) d->SetPitch(m_channel, m_settings.pitch);
}

void AudioSource::Play() {
  if (AudioDevice* d = Device()) d->Play(m_channel);
}

void AudioSource::Stop() {
  if (AudioDevice* d = Device()) d->Stop(m_channel);
}

bool AudioSource::isPlaying() const {
  const AudioDevice* d = AudioDevice::Current();
  return d && m_channel >= 0 && m_deviceSerial == d->serial() && d->IsPlaying(m_channel);
}

void AudioSource::OnDisable() {
  if (isPlaying()) Stop();
}

void AudioSource::OnDestroy() {
  AudioDevice* d = AudioDevice::Current();
  if (d && m_channel >= 0 && m_deviceSerial == d->serial()) d->CloseChannel(m_channel);
  m_channel = -1;
}

}  // namespace engine
