#include "framework/sound/battle_sounds.h"

#include "data/data_manager.h"

namespace battle_sound {

void Play(const DataManager& dm, OrvSound::eSound sound, float volume, float pitch) {
  if (auto player = dm.BattlePorts.sound.lock()) player->PlaySound(OrvSound::ToIndex(sound), false, volume, pitch);
}

}  // namespace battle_sound
