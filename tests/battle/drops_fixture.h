#pragma once
// The battle scene with the hero standing still (the world does not scroll until a test
// lets it run), no gold bonus, and a sound player that records what the drops play.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/drops/coin_object.h"
#include "battle/drops/pick_up_objects.h"
#include "battle_fixture.h"
#include "data/ports/battle_ports.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/util/util.h"

namespace battletest {

// Sounds of the battle's sound port, with their volumes.
class DropSounds : public battle::ISounds, public data::ISoundPlayer {
 public:
  void Initialize() override {}
  void PlaySound(int32_t sound, bool, float volume, float) override { played.push_back({sound, volume}); }
  void PlayBGM(int32_t) override {}
  int Count(int32_t sound, float volume) const {
    int n = 0;
    for (const auto& p : played)
      if (p.sound == sound && std::fabs(p.volume - volume) < 1e-6f) ++n;
    return n;
  }

  struct Played {
    int32_t sound;
    float volume;
  };
  std::vector<Played> played;
};

class DropsTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    services.sounds = sounds;
    StartScene();
    HeroRuns(false);
    dm->m_fStoryGoldBonus = 0.f;
  }
  void TearDown() override {
    engine::Random::Instance().ClearScript();
    engine::Time::SetWallClock(nullptr);
    BattleTest::TearDown();
  }

  void HeroRuns(bool runs) {
    Hero()->Stat().SetHP(1000);
    Hero()->Stat().SetCharacterState(runs ? DefineEnum::CharacterState::MOVE : DefineEnum::CharacterState::STOP);
  }

  // World position of a design point, and back.
  static engine::Vec3 World(float designX, float designY) { return Util::UserToWorldPosition({designX, designY, 0}); }
  static engine::Vec3 Design(const engine::GameObject& obj) { return Util::WorldToUserPosition(obj.localPosition()); }
  // Design y of a lane's walking height (the top of its ground).
  static float LaneY(int lane) { return 820.f + 22.f * static_cast<float>(lane); }

  // The last battle coin handed out.
  battle::CoinObject* LastCoin() const {
    const auto coin = dm->vCoinStorage[static_cast<size_t>(dm->CoinNowIndex)].lock();
    return dynamic_cast<battle::CoinObject*>(coin.get());
  }
  // One coin of `gold` thrown at a design x from a design height, to rest on `lane`.
  battle::CoinObject* ThrowCoin(float designX, int lane, int32_t gold, float designY = 0.f) {
    const engine::Vec3 at = World(designX, designY > 0.f ? designY : LaneY(lane) + 4.f);
    dm->CreateCoin(at.x, at.y, 0.f, gold, lane, false);
    return LastCoin();
  }
  // The last pick-up of a list.
  template <class T>
  T* LastOf(const std::vector<DataManager::ObjectRef>& list) const {
    if (list.empty()) return nullptr;
    engine::GameObject* obj = list.back().get();
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  // A monster-table row that drops a material.
  int32_t MaterialRow() const {
    for (const auto& row : dm->vMonsterStat)
      if (row.nDropItemIndex >= 0 && row.nDropItemIndex < 4 && row.nDropItemCount > 0) return row.nIndex;
    return -1;
  }
  // Lets the thrown drops come to rest (coins turn kinematic after 2.5 s).
  void Settle() { Frames(60 * 3); }
  // A fast collection whose flight takes `seconds`.
  void FastGetCoin(battle::CoinObject& coin, float seconds) {
    engine::Random::Instance().ScriptFloats({seconds});
    coin.FastGetCoin();
  }

  std::shared_ptr<DropSounds> sounds = std::make_shared<DropSounds>();
};

}  // namespace battletest
