#pragma once
// The clip of each sound number (data/sound_numbers.h): a resource path under "Sound/" (the
// first eleven) or "sound/".
#include <array>
#include <cstdint>

#include "data/sound_numbers.h"

namespace OrvSound {

inline constexpr int32_t kSoundCount = ToIndex(eSound::Max);

// Resource paths by index.
inline constexpr std::array<const char*, kSoundCount> kSoundFileName = {"Sound/title",
                                                                        "Sound/bgm1",
                                                                        "Sound/bgm2",
                                                                        "Sound/buttonclick",
                                                                        "Sound/hero_attack1",
                                                                        "Sound/hero_attack2",
                                                                        "Sound/hero_rightrun",
                                                                        "Sound/hero_leftrun",
                                                                        "Sound/Monster_damage1",
                                                                        "Sound/Monster_damage2",
                                                                        "Sound/hero_die",
                                                                        "sound/item_drop",
                                                                        "sound/item_get",
                                                                        "sound/gold_big",
                                                                        "sound/gold_small",
                                                                        "sound/gold_get",
                                                                        "sound/achievement_complete",
                                                                        "sound/reward_get",
                                                                        "sound/SFX_Buff_01",
                                                                        "sound/SFX_Buff_02",
                                                                        "sound/SFX_Button_Press",
                                                                        "sound/SFX_DaggerAttack_01",
                                                                        "sound/SFX_Explode_09",
                                                                        "sound/SFX_Hit_09",
                                                                        "sound/SFX_PickItem_03",
                                                                        "sound/SFX_Recovery_02",
                                                                        "sound/SFX_Song_02",
                                                                        "sound/SFX_Spawn_01",
                                                                        "sound/SFX_Buff_03",
                                                                        "sound/SFX_Charge_02",
                                                                        "sound/SFX_Explode_10",
                                                                        "sound/SFX_Explode_11",
                                                                        "sound/SFX_Boost_01",
                                                                        "sound/Count"};

// An index with a clip (0 to 33).
inline constexpr bool IsSoundIndex(eSound s) { return ToIndex(s) >= 0 && ToIndex(s) < kSoundCount; }

}  // namespace OrvSound
