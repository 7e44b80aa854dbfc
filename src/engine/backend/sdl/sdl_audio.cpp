#include "engine/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/audio_recorder.h"
#include "engine/audio/resample.h"
#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = std::string("cannot open the audio output (") + Mix_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    log::Warning("Ogg clips unavailable: " + std::string(Mix_GetError()));
  std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
  d->m_initialized = true;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    d->m_outChannels = channels;
    d->m_canResample = format == AUDIO_S16SYS && channels > 0;
  }
  if (!d->m_canResample) log::Warning("audio output is not 16-bit: clips play at their own pitch");
  return d;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!m_initialized) return;
  Mix_HaltChannel(-1);
  for (auto& [key, p] : m_pitched) Mix_FreeChunk(p.chunk);
  for (auto& [path, chunk] : m_clips)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::OpenChannel() {
  const int ch = m_channels.Open();
  if (ch >= m_allocated) m_allocated = Mix_AllocateChannels((ch / 16 + 1) * 16);
  if (ch >= m_allocated) {
    m_channels.Close(ch);
    return -1;
  }
  return ch;
}

void SdlAudioDevice::CloseChannel(int channel) {
  if (!m_channels.Get(channel)) return;
  Mix_HaltChannel(channel);
  m_channels.Close(channel);
}

void SdlAudioDevice::SetClip(int channel, const std::string& clip) {
  ChannelSettings* s = m_channels.Get(channel);
  if (!s) return;
  if (s->clip != clip) Mix_HaltChannel(channel);
  s->clip = clip;
}

void SdlAudioDevice::SetVolume(int channel, float volume) {
  ChannelSettings* s = m_channels.Get(channel);
  if (!s) return;
  s->volume = std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(channel, static_cast<int>(std::lround(s->volume * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::SetPitch(int channel, float pitch) {
  if (ChannelSettings* s = m_channels.Get(channel)) s->pitch = pitch;
}

void SdlAudioDevice::SetLoop(int channel, bool loop) {
  if (ChannelSettings* s = m_channels.Get(channel)) s->loop = loop;
}

Mix_Chunk* SdlAudioDevice::Clip(const std::string& clip) {
  if (auto it = m_clips.find(clip); it != m_clips.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto file = m_files.Find(clip)) {
    chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) log::Warning("sound clip unreadable: " + clip + " (" + Mix_GetError() + ")");
  }
  m_clips[clip] = chunk;
  return chunk;
}

Mix_Chunk* SdlAudioDevice::Pitched(const std::string& clip, int pitchKey) {
  Mix_Chunk* base = Clip(clip);
  if (!base || pitchKey == 100 || !m_canResample) return base;
  const auto key = std::make_pair(clip, pitchKey);
  if (auto it = m_pitched.find(key); it != m_pitched.end()) {
    it->second.lastUse = ++m_useCounter;
    return it->second.chunk;
  }
  if (m_pitched.size() >= kMaxPitchedClips) {
    auto oldest = std::min_element(m_pitched.begin(), m_pitched.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    Mix_FreeChunk(oldest->second.chunk);  // halts the channels that play it
    m_pitched.erase(oldest);
  }
  PitchedClip p;
  const std::span<const int16_t> in(reinterpret_cast<const int16_t*>(base->abuf), base->alen / sizeof(int16_t));
  p.samples = ResampleLinear(in, m_outChannels, pitchKey);
  if (p.samples.empty()) return base;
  p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                              static_cast<Uint32>(p.samples.size() * sizeof(int16_t)));
  if (!p.chunk) return base;
  p.lastUse = ++m_useCounter;
  return m_pitched.emplace(key, std::move(p)).first->second.chunk;
}

void SdlAudioDevice::Play(int channel) {
  ChannelSettings* s = m_channels.Get(channel);
  if (!s) return;
  Mix_HaltChannel(channel);
  const int key = PitchKey(s->pitch);
  if (key <= 0) return;  // a stopped pitch plays nothing
  Mix_Chunk* chunk = Pitched(s->clip, key);
  if (!chunk) return;
  Mix_Volume(channel, static_cast<int>(std::lround(s->volume * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, s->loop ? -1 : 0) < 0)
    log::Warning(std::string("sound not played: ") + Mix_GetError());
}

void SdlAudioDevice::Stop(int channel) {
  if (m_channels.Get(channel)) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(int channel) const { return m_channels.Get(channel) && Mix_Playing(channel) != 0; }

bool InstallSdlAudio() {
  std::string error;
  if (auto device = SdlAudioDevice::Open(&error)) return AudioDevice::Install(std::move(device)) != nullptr;
  log::Warning("sound off: " + error);
  RecordingAudioDevice::Install(false);
  return false;
}

}  // namespace engine
