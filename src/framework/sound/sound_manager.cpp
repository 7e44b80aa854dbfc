#include "framework/sound/sound_manager.h"

#include "data/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "framework/util/persistent_singleton.h"

namespace OrvSound {

namespace {

bool MusicOn() {
  const DataManager* dm = DataManager::instance();
  return dm && dm->m_bBGMFlag;
}

bool EffectsOn() {
  const DataManager* dm = DataManager::instance();
  return dm && dm->m_bSoundFlag;
}

size_t Slot(eSound s) { return static_cast<size_t>(s); }
}  // namespace

SoundManager* SoundManager::instance() { return framework::FindOrCreatePersistent<SoundManager>("SoundManager"); }

SoundManager::SoundManager() {
  for (size_t i = 0; i < soundFileName.size(); ++i) soundFileName[i] = kSoundFileName[i];
}

void SoundManager::Initialize() {
  if (InitFlag || !gameObject()) return;
  m_AudioBGM = engine::MakeHandle(gameObject()->AddComponent<engine::AudioSource>());
  for (auto& source : m_AudioSource) source = engine::MakeHandle(gameObject()->AddComponent<engine::AudioSource>());
  InitFlag = true;
}

void SoundManager::PlayBGM(eSound BGMIndex) {
  if (!MusicOn() || !IsSoundIndex(BGMIndex)) return;
  Initialize();
  engine::AudioSource* music = m_AudioBGM.get();
  if (!music) return;
  if (!music->clip().empty() && BGMIndex == m_eNowBGM) return;  // already this track: no restart
  music->SetClip(soundFileName[Slot(BGMIndex)]);
  m_eNowBGM = BGMIndex;
  music->SetLoop(true);
  music->SetVolume(kBGMVolume);
  music->Play();
}

void SoundManager::StopBGM() {
  if (engine::AudioSource* music = m_AudioBGM.get()) music->Stop();
  m_eNowBGM = eSound::None;
}

void SoundManager::PlaySound(eSound soundIndex, bool loop, float volume, float pitch) {
  if (!EffectsOn() || !IsSoundIndex(soundIndex)) return;
  Initialize();
  engine::AudioSource* source = m_AudioSource[Slot(soundIndex)].get();
  if (!source) return;
  if (source->clip().empty()) source->SetClip(soundFileName[Slot(soundIndex)]);
  source->SetLoop(loop);
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
}

void SoundManager::StopSound(eSound soundIndex) {
  if (!IsSoundIndex(soundIndex)) return;
  if (engine::AudioSource* source = m_AudioSource[Slot(soundIndex)].get()) source->Stop();
}

void SoundManager::PlaySoundAllStop() {
  for (const auto& h : m_AudioSource)
    if (engine::AudioSource* source = h.get()) source->Stop();
}

}  // namespace OrvSound
