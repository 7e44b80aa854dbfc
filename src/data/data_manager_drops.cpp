// Drops on the battlefield: gold coins from the ring pools, the boss coin bursts, materials,
// runes and tickets made from their templates, and clearing or collecting them all.
#include <array>
#include <memory>
#include <vector>

#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/ledger_log.h"
#include "data/ports/drop_objects.h"
#include "data/sound_numbers.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

using namespace DefineEnum;

namespace {

// Sound numbers and volume of the drops.
constexpr float kDropSoundVolume = 0.2f;

constexpr engine::Vec3 kCoinScale{0.18f, 0.18f, 0.f};
constexpr engine::Vec3 kPickUpScale{0.13f, 0.13f, 0.f};
constexpr float kBossBurstGap = 0.05f;
constexpr int32_t kBossBurstLast = 20;  // bursts are counted from 0

void PlaySound(const DataManager& dm, int32_t sound, float volume) {
  if (auto player = dm.BattlePorts.sound.lock()) player->PlaySound(sound, false, volume, 1.f);
}

// The drop collides with the ground of its own lane only. With `ownLaneOn` the collision
// with its own lane is also switched on explicitly.
void SetLaneCollisions(const DataManager& dm, engine::GameObject& drop, int32_t lane, bool ownLaneOn) {
  const auto gm = dm.GM.lock();
  auto* collider = drop.GetComponent<engine::Collider2D>();
  if (!gm || !collider) return;
  const std::vector<engine::Collider2D*> grounds = gm->GroundCollider2D();
  for (size_t i = 0; i < grounds.size(); ++i) {
    if (!grounds[i]) continue;
    const bool own = static_cast<int64_t>(i) + 1 == lane;
    if (!own) engine::Physics2D::IgnoreCollision(collider, grounds[i], true);
    else if (ownLaneOn) engine::Physics2D::IgnoreCollision(collider, grounds[i], false);
  }
}

// Parents a drop to the drop layer at (x, y, 0) with its scale.
void PlaceDrop(const DataManager& dm, engine::GameObject& drop, float x, float y, engine::Vec3 scale) {
  drop.SetParent(dm.CoinParent.get(), false);
  drop.SetLocalScale(scale);
  drop.SetLocalPosition({x, y, 0.f});
}

struct CoinDrop {
  float x = 0.f;
  float y = 0.f;
  int32_t gold = 0;
  int32_t lane = 0;
  bool bonusPool = false;
  CoinGetType kind = CoinGetType::None;
  bool boss = false;
};

void DropCoins(DataManager& dm, const CoinDrop& drop) {
  const OrvSound::eSound sound =
      drop.bonusPool || drop.boss ? OrvSound::eSound::gold_small : OrvSound::eSound::gold_big;
  PlaySound(dm, OrvSound::ToIndex(sound), kDropSoundVolume);
  const data::CoinSplit split = data::SplitCoins(drop.gold);
  for (int32_t i = 0; i < split.count; ++i) {
    const auto coin = drop.bonusPool ? dm.GetNowBonusCoin() : dm.GetNowCoin();
    engine::GameObject* obj = coin ? coin->gameObject() : nullptr;
    if (!obj) continue;
    obj->SetActive(true);
    coin->Init(drop.kind, drop.boss);
    coin->SetGold(split.value);
    data::ledger::CoinThrown(engine::SaturateCast<int32_t>(split.value), drop.kind);
    PlaceDrop(dm, *obj, drop.x, drop.y, kCoinScale);
    SetLaneCollisions(dm, *obj, drop.lane, drop.boss);
  }
}

engine::Routine BossCreateCoinCo(DataManager& dm, CoinDrop drop) {
  float timer = 0.f;
  int32_t bursts = 0;
  while (bursts <= kBossBurstLast) {
    timer += engine::Time::fixedDeltaTime();
    if (timer > kBossBurstGap) {
      DropCoins(dm, drop);
      timer = 0.f;
      ++bursts;
    }
    co_await engine::NextFrame();
  }
}

template <class Visit>
void ForEachPickUp(const std::vector<DataManager::ObjectRef>& list, Visit visit) {
  // The pick-ups leave their lists only when their flight ends, but a copy keeps the pass
  // safe whatever a call does.
  const std::vector<DataManager::ObjectRef> snapshot = list;
  for (const auto& ref : snapshot)
    if (engine::GameObject* obj = ref.get()) visit(*obj);
}

engine::Routine CoinFastGetAllCo(DataManager& dm, float delay) {
  co_await engine::WaitForSeconds(delay);
  const auto collect = [](const std::vector<std::weak_ptr<data::IPooledCoin>>& pool, size_t i) {
    if (i >= pool.size()) return;
    const auto coin = pool[i].lock();
    const engine::GameObject* obj = coin ? coin->gameObject() : nullptr;
    if (obj && obj->activeSelf()) coin->FastGetCoin();
  };
  for (size_t i = 0; i < dm.vCoinStorage.size(); ++i) {
    collect(dm.vCoinStorage, i);
    collect(dm.vBonusCoinStorage, i);
  }
}

engine::Routine ItemFastGetAllCo(DataManager& dm, float delay) {
  co_await engine::WaitForSeconds(delay);
  const auto collect = [](engine::GameObject& obj) {
    if (auto* pickUp = obj.GetComponent<data::IPickUp>()) pickUp->FastGetItem();
  };
  ForEachPickUp(dm.m_vItemObjectList, collect);
  ForEachPickUp(dm.m_vRuneObjectList, collect);
  ForEachPickUp(dm.m_vTicketObjectList, collect);
}

// A pick-up made from its template at the origin with this object's rotation; null when
// the template is missing.
engine::GameObject* MakePickUp(const DataManager& dm, data::PickUpTemplate kind) {
  const auto templates = dm.BattlePorts.pickUps.lock();
  const engine::GameObject* original = templates ? templates->PickUpObject(kind) : nullptr;
  if (!original) return nullptr;
  const engine::Vec3 rotation = dm.gameObject() ? dm.gameObject()->eulerAngles() : engine::Vec3{};
  return engine::GameObject::Instantiate(original, {0.f, 0.f, 0.f}, rotation);
}

// Places a set-up pick-up on its lane and lists it.
void Lay(DataManager& dm, engine::GameObject& obj, float x, float y, int32_t lane,
         std::vector<DataManager::ObjectRef>& list) {
  PlaceDrop(dm, obj, x, y, kPickUpScale);
  SetLaneCollisions(dm, obj, lane, false);
  list.emplace_back(&obj);
}

}  // namespace

void DataManager::CreateCoin(float x, float y, float /*z*/, int32_t gold, int32_t groundIndex, bool isBonusFlag) {
  DropCoins(*this, {x, y, gold, groundIndex, isBonusFlag, CoinGetType::None, false});
}

void DataManager::TreasureCreateCoin(float x, float y, float /*z*/, int32_t gold, int32_t groundIndex,
                                     bool isBonusFlag) {
  DropCoins(*this, {x, y, gold, groundIndex, isBonusFlag, CoinGetType::TreasureBox, false});
}

void DataManager::BossCreateCoin(float x, float y, float /*z*/, int32_t gold, int32_t groundIndex) {
  StartCoroutine(BossCreateCoinCo(*this, {x, y, gold, groundIndex, false, CoinGetType::None, true}),
                 "BossCreateCoinCo");
}

void DataManager::CreateItem(float x, float y, float /*z*/, int32_t Monsterindex, int32_t ItemIndex,
                             int32_t GroundIndex, bool boss) {
  // Only the four equipment materials have a pick-up; any other index drops nothing.
  if (ItemIndex < 0 || ItemIndex >= static_cast<int32_t>(data::kEquipmentSlots.size())) return;
  engine::GameObject* obj = MakePickUp(*this, static_cast<data::PickUpTemplate>(ItemIndex));
  if (!obj) return;
  if (auto* item = obj->GetComponent<data::IItemObject>()) item->Init(ItemIndex, Monsterindex, boss);
  Lay(*this, *obj, x, y, GroundIndex, m_vItemObjectList);
}

void DataManager::CreateRune(float x, float y, float /*z*/, RuneType type, int32_t count, int32_t GroundIndex,
                             bool boss) {
  const int32_t kind = ToInt(type);
  if (kind < 0 || kind >= data::kRuneTypeCount) return;
  engine::GameObject* obj =
      MakePickUp(*this, static_cast<data::PickUpTemplate>(ToInt(data::PickUpTemplate::SpeedRune) + kind));
  if (!obj) return;
  if (auto* rune = obj->GetComponent<data::IRuneObject>()) rune->Init(type, count, boss);
  Lay(*this, *obj, x, y, GroundIndex, m_vRuneObjectList);
}

void DataManager::CreateTicket(float x, float y, float /*z*/, int32_t Count, int32_t GroundIndex, bool boss) {
  if (TotalPlayTime - CreateTicketTime < static_cast<float>(CommonHeader::BossTicketCreateTime)) return;
  CreateTicketTime = TotalPlayTime;
  if (m_nLastPlayWave <= 20) return;
  engine::GameObject* obj = MakePickUp(*this, data::PickUpTemplate::Ticket);
  if (!obj) return;
  if (auto* ticket = obj->GetComponent<data::ITicketObject>()) ticket->Init(Count, boss);
  Lay(*this, *obj, x, y, GroundIndex, m_vTicketObjectList);
}

void DataManager::CoinAllDelete() {
  for (size_t i = 0; i < vCoinStorage.size(); ++i) {
    for (const auto* pool : {&vCoinStorage, &vBonusCoinStorage}) {
      if (i >= pool->size()) continue;
      const auto coin = (*pool)[i].lock();
      engine::GameObject* obj = coin ? coin->gameObject() : nullptr;
      if (!obj || !obj->activeSelf()) continue;
      obj->SetActive(false);
      // A coin in flight has just credited itself; one still lying on the field is lost.
      if (const int32_t left = engine::SaturateCast<int32_t>(coin->Gold()); left != 0)
        data::ledger::CoinForfeited(left, coin->Kind());
    }
  }
}

void DataManager::CoinFastGetAll(float delay) { StartCoroutine(CoinFastGetAllCo(*this, delay), "CoinFastGetAllCo"); }

void DataManager::ItemAllDelete() {
  for (auto* list : {&m_vItemObjectList, &m_vRuneObjectList, &m_vTicketObjectList}) {
    for (const auto& ref : *list)
      if (engine::GameObject* obj = ref.get()) engine::GameObject::Destroy(obj);
    list->clear();
  }
}

void DataManager::SettleLootInFlight() {
  for (const auto* pool : {&vCoinStorage, &vBonusCoinStorage, &vUICoinStorage})
    for (const auto& entry : *pool)
      if (const auto coin = entry.lock())
        if (engine::GameObject* obj = coin->gameObject()) obj->SetActive(false);
  for (const auto* list : {&m_vItemObjectList, &m_vRuneObjectList, &m_vTicketObjectList})
    for (const auto& ref : *list)
      if (engine::GameObject* obj = ref.get()) obj->SetActive(false);
}

void DataManager::ItemFastGetAll(float delay) { StartCoroutine(ItemFastGetAllCo(*this, delay), "ItemFastGetAllCo"); }
