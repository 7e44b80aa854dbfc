#include "engine/audio/audio_recorder.h"

#include <cstdio>
#include <memory>

#include "engine/audio/resample.h"

namespace engine {

namespace {
const char* KindName(AudioCall::Kind k) {
  switch (k) {
    case AudioCall::Kind::Open: return "open";
    case AudioCall::Kind::Close: return "close";
    case AudioCall::Kind::Clip: return "clip";
    case AudioCall::Kind::Volume: return "volume";
    case AudioCall::Kind::Pitch: return "pitch";
    case AudioCall::Kind::Loop: return "loop";
    case AudioCall::Kind::Play: return "play";
    case AudioCall::Kind::Stop: return "stop";
  }
  return "?";
}
}  // namespace

std::string AudioCall::ToString() const {
  std::string s = std::string(KindName(kind)) + " " + std::to_string(channel);
  char num[32];
  switch (kind) {
    case Kind::Clip: return s + " " + settings.clip;
    case Kind::Volume: std::snprintf(num, sizeof num, " %.2f", settings.volume); return s + num;
    case Kind::Pitch: std::snprintf(num, sizeof num, " %.2f", settings.pitch); return s + num;
    case Kind::Loop: return s + (settings.loop ? " on" : " off");
    case Kind::Play:
      std::snprintf(num, sizeof num, " vol=%.2f pitch=%.2f", settings.volume, settings.pitch);
      return s + " " + settings.clip + num + (settings.loop ? " loop" : " once");
    default: return s;
  }
}

RecordingAudioDevice* RecordingAudioDevice::Install(bool recording) {
  auto device = std::make_unique<RecordingAudioDevice>();
  device->SetRecording(recording);
  return static_cast<RecordingAudioDevice*>(AudioDevice::Install(std::move(device)));
}

void RecordingAudioDevice::Record(AudioCall::Kind kind, int channel) {
  if (!m_recording) return;
  AudioCall call;
  call.kind = kind;
  call.channel = channel;
  if (const ChannelSettings* s = m_channels.Get(channel)) call.settings = *s;
  m_calls.push_back(std::move(call));
}

int RecordingAudioDevice::OpenChannel() {
  const int ch = m_channels.Open();
  Record(AudioCall::Kind::Open, ch);
  return ch;
}

void RecordingAudioDevice::CloseChannel(int channel) {
  m_channels.Close(channel);
  Record(AudioCall::Kind::Close, channel);
}

void RecordingAudioDevice::SetClip(int channel, const std::string& clip) {
  if (ChannelSettings* s = m_channels.Get(channel)) {
    if (s->clip != clip) s->playing = false;
    s->clip = clip;
  }
  Record(AudioCall::Kind::Clip, channel);
}

void RecordingAudioDevice::SetVolume(int channel, float volume) {
  if (ChannelSettings* s = m_channels.Get(channel)) s->volume = volume;
  Record(AudioCall::Kind::Volume, channel);
}

void RecordingAudioDevice::SetPitch(int channel, float pitch) {
  if (ChannelSettings* s = m_channels.Get(channel)) s->pitch = pitch;
  Record(AudioCall::Kind::Pitch, channel);
}

void RecordingAudioDevice::SetLoop(int channel, bool loop) {
  if (ChannelSettings* s = m_channels.Get(channel)) s->loop = loop;
  Record(AudioCall::Kind::Loop, channel);
}

void RecordingAudioDevice::Play(int channel) {
  if (ChannelSettings* s = m_channels.Get(channel))
    s->playing = m_clips.Find(s->clip).has_value() && PitchKey(s->pitch) > 0;
  Record(AudioCall::Kind::Play, channel);
}

void RecordingAudioDevice::Stop(int channel) {
  if (ChannelSettings* s = m_channels.Get(channel)) s->playing = false;
  Record(AudioCall::Kind::Stop, channel);
}

bool RecordingAudioDevice::IsPlaying(int channel) const {
  const ChannelSettings* s = m_channels.Get(channel);
  return s && s->playing;
}

std::vector<std::string> RecordingAudioDevice::CallStrings() const {
  std::vector<std::string> out;
  out.reserve(m_calls.size());
  for (const auto& c : m_calls) out.push_back(c.ToString());
  return out;
}

}  // namespace engine
