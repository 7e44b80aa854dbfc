// The five ring pools of battle objects and the coin streams that fly rewards to a counter.
#include <cmath>
#include <memory>
#include <vector>

#include "data/data_manager.h"
#include "data/ledger_log.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"

using namespace DefineEnum;

namespace {

constexpr int32_t kMissilePoolSize = 30;
constexpr int32_t kCoinPoolSize = 80;
constexpr int32_t kUICoinPoolSize = 50;
constexpr float kStreamGap = 0.08f;

// Advances the ring index first, back to 0 after the last position; null for an empty
// pool or an object that is gone.
template <class T>
std::shared_ptr<T> NextInRing(const std::vector<std::weak_ptr<T>>& pool, int32_t& index) {
  if (pool.empty()) return nullptr;
  const int32_t last = static_cast<int32_t>(pool.size()) - 1;
  index = (index < 0 || index >= last) ? 0 : index + 1;
  return pool[static_cast<size_t>(index)].lock();
}

bool IsActive(const std::weak_ptr<data::IPooledCoin>& entry) {
  const auto coin = entry.lock();
  const engine::GameObject* obj = coin ? coin->gameObject() : nullptr;
  return obj && obj->activeSelf();
}

// Makes `count` objects with `make`, each hidden under `parent`, into `pool`.
template <class T, class Make>
void FillPool(std::vector<std::weak_ptr<T>>& pool, int32_t count, Make make, engine::GameObject* parent,
              const engine::Vec3* eulerAngles) {
  for (int32_t i = 0; i < count; ++i) {
    const std::shared_ptr<T> made = make();
    engine::GameObject* obj = made ? made->gameObject() : nullptr;
    if (!obj) continue;
    obj->SetPosition({0.f, 0.f, 0.f});
    if (eulerAngles) obj->SetEulerAngles(*eulerAngles);
    obj->SetParent(parent, true);
    obj->SetActive(false);
    pool.push_back(made);
  }
}

// Coins in a stream: a few for small amounts, more for large ones.
int32_t StreamCoinCount(int32_t gold) {
  if (gold <= 10) return 10;
  if (gold < 1000) return 5;
  if (gold <= 10000) return 7;
  return 10;
}

// The equal share of a stream as a float. Where float rounding would lift its whole part
// above the exact share, the share is taken just below, so that the shares never credit
// more than the gold and the remainder coin makes up the rest.
float StreamShare(int32_t gold, int32_t count) {
  float share = static_cast<float>(gold) / static_cast<float>(count);
  if (gold <= 0) return share;
  const int32_t exact = gold / count;
  while (engine::SaturateCast<int32_t>(share) > exact) share = std::nextafter(share, 0.f);
  return share;
}

}  // namespace

void DataManager::MakePools() {
  vBonusMissileStorage.clear();
  vSwordMissile.clear();
  vCoinStorage.clear();
  vBonusCoinStorage.clear();
  vUICoinStorage.clear();
  BonusMissileNowIndex = SwordMissileNowIndex = 0;
  CoinNowIndex = BonusCoinNowIndex = UICoinNowIndex = 0;

  const auto factory = StatsPorts.poolFactory.lock();
  if (!factory) return;
  const engine::Vec3 rotation = gameObject() ? gameObject()->eulerAngles() : engine::Vec3{};
  engine::GameObject* characterLayer = factory->CharacterParent();
  FillPool(
      vBonusMissileStorage, kMissilePoolSize, [&] { return factory->MakeBonusMissile(); }, characterLayer, &rotation);
  FillPool(
      vSwordMissile, kMissilePoolSize, [&] { return factory->MakeSwordMissile(); }, characterLayer, &rotation);
  // Coins and bonus coins are made in pairs, coin first.
  for (int32_t i = 0; i < kCoinPoolSize; ++i) {
    FillPool(
        vCoinStorage, 1, [&] { return factory->MakeCoin(); }, CoinParent.get(), nullptr);
    FillPool(
        vBonusCoinStorage, 1, [&] { return factory->MakeBonusCoin(); }, CoinParent.get(), nullptr);
  }
  FillPool(
      vUICoinStorage, kUICoinPoolSize, [&] { return factory->MakeUICoin(); }, factory->UICoinParent(), nullptr);
}

std::shared_ptr<data::IPooledCoin> DataManager::GetNowCoin() { return HandOutCoin(vCoinStorage, CoinNowIndex); }

std::shared_ptr<data::IPooledCoin> DataManager::GetNowBonusCoin() {
  return HandOutCoin(vBonusCoinStorage, BonusCoinNowIndex);
}

std::shared_ptr<data::IPooledCoin> DataManager::GetUICoin() { return HandOutCoin(vUICoinStorage, UICoinNowIndex); }

std::shared_ptr<data::IPooledObject> DataManager::GetNowBonusMissile() {
  return NextInRing(vBonusMissileStorage, BonusMissileNowIndex);
}

std::shared_ptr<data::IPooledObject> DataManager::GetNowSwordMissile() {
  return NextInRing(vSwordMissile, SwordMissileNowIndex);
}

std::shared_ptr<data::IPooledCoin> DataManager::HandOutCoin(const std::vector<std::weak_ptr<data::IPooledCoin>>& pool,
                                                            int32_t& index) {
  std::shared_ptr<data::IPooledCoin> coin = NextInRing(pool, index);
  engine::GameObject* obj = coin ? coin->gameObject() : nullptr;
  if (obj && obj->activeSelf()) {
    // The oldest coin is taken again while it is still out (flying or on the ground):
    // hiding it ends its flight, so what it carries is credited here instead.
    const float carried = coin->Gold();
    const CoinGetType kind = coin->Kind();
    coin->SetGold(0.f);
    obj->SetActive(false);
    CreditCoin(kind, carried);
  }
  return coin;
}

bool DataManager::AllCoinGotFlag() const {
  const size_t positions = std::max(vCoinStorage.size(), vBonusCoinStorage.size());
  for (size_t i = 0; i < positions; ++i) {
    if (i < vCoinStorage.size() && IsActive(vCoinStorage[i])) return false;
    if (i < vBonusCoinStorage.size() && IsActive(vBonusCoinStorage[i])) return false;
  }
  return true;
}

engine::Routine DataManager::TimeGapCreateCoin(float time, int32_t gold,
                                               engine::Handle<engine::GameObject> parentObject, CoinGetType type,
                                               bool credit) {
  int32_t remainder = gold;
  const int32_t count = StreamCoinCount(gold);
  const float share = StreamShare(gold, count);
  // A showing stream flies the same coins with nothing in them.
  const auto carried = [credit](float value) { return credit ? value : 0.f; };
  for (int32_t i = 0; i < count; ++i) {
    EmitStreamCoin(carried(share), parentObject, type, remainder);
    if (!credit) remainder = engine::SaturateNarrow<int32_t>(int64_t{remainder} - engine::SaturateCast<int32_t>(share));
    co_await engine::WaitForSeconds(time);
  }
  if (remainder > 0) EmitStreamCoin(carried(static_cast<float>(remainder)), parentObject, type, remainder);
}

void DataManager::EmitStreamCoin(float value, const engine::Handle<engine::GameObject>& parentObject, CoinGetType type,
                                 int32_t& remainder) {
  remainder = engine::SaturateNarrow<int32_t>(int64_t{remainder} - engine::SaturateCast<int32_t>(value));
  const std::shared_ptr<data::IPooledCoin> coin = GetUICoin();
  engine::GameObject* obj = coin ? coin->gameObject() : nullptr;
  if (!obj) {
    // No interface coin to fly (no battle scene): the value is credited at once.
    CreditCoin(type, value);
    return;
  }
  const auto factory = StatsPorts.poolFactory.lock();
  obj->SetActive(true);
  // Leaves from the parent's place on screen, then flies on the interface-coin layer.
  if (engine::GameObject* from = parentObject.get()) {
    obj->SetParent(from, false);
    obj->SetLocalPosition({0.f, 0.f, 0.f});
  }
  obj->SetParent(factory ? factory->UICoinParent() : nullptr, true);
  obj->SetLocalScale({1.f, 1.f, 0.f});
  coin->Init(type, false);
  coin->SetGold(value);
  data::ledger::CoinThrown(engine::SaturateCast<int32_t>(value), type);
  if (factory) factory->IgnoreGroundCollisions(*coin);
}

void DataManager::CreateCoin(int32_t gold, engine::GameObject* parentObject, CoinGetType type) {
  StartCoroutine(TimeGapCreateCoin(kStreamGap, gold, parentObject, type), "TimeGapCreateCoin");
}

engine::Routine DataManager::PlayRewardTimeGapCreateCoin(float time, int32_t gold,
                                                         engine::Handle<engine::GameObject> parentObject,
                                                         CoinGetType type, bool credit) {
  m_bPlayRewardWaitingFlag = true;
  // The popup holds the game paused; its coins need engine time to run.
  engine::Time::SetTimeScale(1.f);
  const engine::RoutineHandle stream = StartCoroutine(TimeGapCreateCoin(time, gold, parentObject, type, credit));
  co_await stream;
  co_await engine::WaitForSeconds(1.0);
  engine::Time::SetTimeScale(0.f);
  m_bPlayRewardWaitingFlag = false;
}

void DataManager::PlayRewardCrateCoin(int32_t gold, engine::GameObject* parentObject, CoinGetType type) {
  StartCoroutine(PlayRewardTimeGapCreateCoin(kStreamGap, gold, parentObject, type), "PlayRewardTimeGapCreateCoin");
}

void DataManager::ShowCoinStream(int64_t gold, engine::GameObject* parentObject) {
  StartCoroutine(TimeGapCreateCoin(kStreamGap, engine::SaturateNarrow<int32_t>(gold), parentObject, CoinGetType::Store,
                                   false),
                 "TimeGapCreateCoin");
}

void DataManager::PlayRewardShowCoins(int64_t gold, engine::GameObject* parentObject) {
  StartCoroutine(PlayRewardTimeGapCreateCoin(kStreamGap, engine::SaturateNarrow<int32_t>(gold), parentObject,
                                             CoinGetType::Store, false),
                 "PlayRewardTimeGapCreateCoin");
}
