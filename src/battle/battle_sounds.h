#pragma once
// Sound numbers of the fighters, as the sound player knows them, and the one way they are
// played: once, through the battle's sound port, skipped while it is absent.
#include <cstdint>

class DataManager;

namespace battle_sound {

inline constexpr int32_t hero_attack1 = 4;
inline constexpr int32_t hero_attack2 = 5;
inline constexpr int32_t hero_rightrun = 6;
inline constexpr int32_t hero_leftrun = 7;
inline constexpr int32_t hero_die = 10;

void Play(const DataManager& dm, int32_t sound, float volume, float pitch = 1.f);

}  // namespace battle_sound
