#pragma once
// SoundManager: the game's sounds by index. One looping music track at a time on its own
// source, and every effect on a source of its own; nothing plays while the player has
// switched music (DataManager.m_bBGMFlag) or effects (m_bSoundFlag) off.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/sound/sound_list.h"

namespace engine {
class AudioSource;
}

namespace OrvSound {

class SoundManager : public engine::Component {
 public:
  static constexpr float kBGMVolume = 0.3f;

  const char* TypeName() const override { return "SoundManager"; }
  // The cached manager; else the scene's; else a new persistent object "SoundManager".
  static SoundManager* instance();

  SoundManager();

  // Makes the music source and the 34 effect sources on this object, once; the sounds
  // call it themselves when no scene has.
  void Initialize();
  // Loops a music track at volume 0.3 from its start; the track already loaded is not
  // restarted. Nothing while music is off, or for an index without a clip.
  void PlayBGM(eSound BGMIndex);
  // Stops the music; the next PlayBGM starts its track whatever the index.
  void StopBGM();
  // Plays an effect from its start, its clip loaded on first use. Nothing while effects
  // are off, or for an index without a clip.
  void PlaySound(eSound soundIndex, bool loop, float volume, float pitch);
  void StopSound(eSound soundIndex);
  // Stops every effect; the music goes on.
  void PlaySoundAllStop();

  std::array<std::string, kSoundCount> soundFileName;
  std::array<engine::Handle<engine::AudioSource>, kSoundCount> m_AudioSource;
  engine::Handle<engine::AudioSource> m_AudioBGM;
  bool InitFlag = false;
  eSound m_eNowBGM = eSound::None;
};

}  // namespace OrvSound
