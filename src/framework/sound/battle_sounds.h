#pragma once
// The fighters' sound effects: played once through the battle's sound port, skipped while
// it is absent.
#include "framework/sound/sound_list.h"

class DataManager;

namespace battle_sound {

void Play(const DataManager& dm, OrvSound::eSound sound, float volume, float pitch = 1.f);

}  // namespace battle_sound
