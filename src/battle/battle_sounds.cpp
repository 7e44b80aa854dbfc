#include "battle/battle_sounds.h"

#include "data/data_manager.h"

namespace battle_sound {

void Play(const DataManager& dm, int32_t sound, float volume, float pitch) {
  if (auto player = dm.BattlePorts.sound.lock()) player->PlaySound(sound, false, volume, pitch);
}

}  // namespace battle_sound
