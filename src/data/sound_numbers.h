#pragma once
// The game's sounds by number: three music tracks, the interface and battle effects and the
// count-down tick. Every layer names a sound by these values; the sound list of the
// framework (framework/sound/sound_list.h) gives each its clip.
#include <cstdint>

namespace OrvSound {

enum class eSound : int32_t {
  None = -1,
  TitleBGM = 0,
  GameBGM = 1,
  GameBGM2 = 2,
  ButtonClick = 3,
  hero_attack1 = 4,
  hero_attack2 = 5,
  hero_rightrun = 6,
  hero_leftrun = 7,
  Monster_damage1 = 8,
  Monster_damage2 = 9,
  hero_die = 10,
  item_drop = 11,
  item_get = 12,
  gold_big = 13,
  gold_small = 14,
  gold_get = 15,
  achievement_complete = 16,
  reward_get = 17,
  SFX_Buff_01 = 18,
  SFX_Buff_02 = 19,
  SFX_Button_Press = 20,
  SFX_DaggerAttack_01 = 21,
  SFX_Explode_09 = 22,
  SFX_Hit_09 = 23,
  SFX_PickItem_03 = 24,
  SFX_Recovery_02 = 25,
  SFX_Song_02 = 26,
  SFX_Spawn_01 = 27,
  SFX_Buff_03 = 28,
  SFX_Charge_02 = 29,
  SFX_Explode_10 = 30,
  SFX_Explode_11 = 31,
  SFX_Boost_01 = 32,
  Count = 33,  // the tick of the next-wave count-down, a sound of its own
  Max = 34
};

// The number a sound goes by where sounds are passed as plain numbers (the sound ports).
inline constexpr int32_t ToIndex(eSound s) { return static_cast<int32_t>(s); }

}  // namespace OrvSound
