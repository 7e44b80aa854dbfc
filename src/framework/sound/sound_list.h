#pragma once
// The game's sounds by index: three music tracks, the interface and battle effects and
// the count-down tick. Each index has one clip, a resource path under "Sound/" (the first
// eleven) or "sound/".
#include <array>
#include <cstdint>

namespace OrvSound {

enum class eSound : int32_t {
  None = -1,
  TitleBGM = 0, GameBGM = 1, GameBGM2 = 2, ButtonClick = 3, hero_attack1 = 4, hero_attack2 = 5,
  hero_rightrun = 6, hero_leftrun = 7, Monster_damage1 = 8, Monster_damage2 = 9, hero_die = 10,
  item_drop = 11, item_get = 12, gold_big = 13, gold_small = 14, gold_get = 15,
  achievement_complete = 16, reward_get = 17, SFX_Buff_01 = 18, SFX_Buff_02 = 19,
  SFX_Button_Press = 20, SFX_DaggerAttack_01 = 21, SFX_Explode_09 = 22, SFX_Hit_09 = 23,
  SFX_PickItem_03 = 24, SFX_Recovery_02 = 25, SFX_Song_02 = 26, SFX_Spawn_01 = 27,
  SFX_Buff_03 = 28, SFX_Charge_02 = 29, SFX_Explode_10 = 30, SFX_Explode_11 = 31,
  SFX_Boost_01 = 32, Count = 33,  // the tick of the next-wave count-down, a sound of its own
  Max = 34
};

inline constexpr int32_t kSoundCount = 34;

// Resource paths by index.
inline constexpr std::array<const char*, kSoundCount> kSoundFileName = {
    "Sound/title", "Sound/bgm1", "Sound/bgm2", "Sound/buttonclick", "Sound/hero_attack1",
    "Sound/hero_attack2", "Sound/hero_rightrun", "Sound/hero_leftrun", "Sound/Monster_damage1",
    "Sound/Monster_damage2", "Sound/hero_die", "sound/item_drop", "sound/item_get", "sound/gold_big",
    "sound/gold_small", "sound/gold_get", "sound/achievement_complete", "sound/reward_get",
    "sound/SFX_Buff_01", "sound/SFX_Buff_02", "sound/SFX_Button_Press", "sound/SFX_DaggerAttack_01",
    "sound/SFX_Explode_09", "sound/SFX_Hit_09", "sound/SFX_PickItem_03", "sound/SFX_Recovery_02",
    "sound/SFX_Song_02", "sound/SFX_Spawn_01", "sound/SFX_Buff_03", "sound/SFX_Charge_02",
    "sound/SFX_Explode_10", "sound/SFX_Explode_11", "sound/SFX_Boost_01", "sound/Count"};

// The number a sound goes by where sounds are passed as plain numbers (the sound ports).
inline constexpr int32_t ToIndex(eSound s) { return static_cast<int32_t>(s); }

// An index with a clip (0 to 33).
inline constexpr bool IsSoundIndex(eSound s) {
  return static_cast<int32_t>(s) >= 0 && static_cast<int32_t>(s) < kSoundCount;
}

}  // namespace OrvSound
