// Finding or creating the game-state object, its creation step and the fairy slots.
#include "data/data_manager.h"

#include <cmath>
#include <utility>

#include "data/common_header.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace data {

int32_t TierOfWave(int32_t wave) {
  return engine::SaturateCast<int32_t>(std::ceil(static_cast<float>(wave) / 1000.0f));
}

int32_t WaveTableWave(int32_t wave) { return static_cast<int32_t>((static_cast<int64_t>(wave) - 1) % 1000 + 1); }

}  // namespace data

using namespace DefineEnum;

namespace {

DataManager::ClockSync& ClockSyncHook() {
  static DataManager::ClockSync hook;
  return hook;
}

// The clock while app has installed none: never synchronised.
class UnsynchronisedClock final : public data::INetworkClock {
 public:
  void Synchronise() override {}
  bool IsLoaded() const override { return false; }
  OrvModel::DateTime CurrentTime() const override {
    const float fElapsedTicks = static_cast<float>(engine::Time::realtimeSinceStartup()) * 10'000'000.0f;
    return OrvModel::DateTime{engine::SaturateCast<int64_t>(fElapsedTicks)};
  }
};

std::shared_ptr<data::INetworkClock>& InstalledClock() {
  static std::shared_ptr<data::INetworkClock> clock;
  return clock;
}

engine::Handle<DataManager>& StoredInstance() {
  static engine::Handle<DataManager> stored;
  return stored;
}

DataManager* FindInLoadedScenes() {
  const engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  for (const auto& root : world->roots())
    if (DataManager* found = root->GetComponentInChildren<DataManager>()) return found;
  return nullptr;
}

bool ValidAbilitySlot(int32_t type) { return type >= 0 && type < data::kFairyAbilitySlotCount; }

}  // namespace

DataManager* DataManager::instance() {
  engine::Handle<DataManager>& stored = StoredInstance();
  if (DataManager* dm = stored.get()) return dm;
  if (DataManager* found = FindInLoadedScenes()) {
    stored = engine::MakeHandle(found);
    return found;
  }
  if (!engine::World::Current()) return nullptr;
  engine::GameObject* obj = engine::GameObject::Create("DataManager");
  engine::GameObject::DontDestroyOnLoad(obj);
  DataManager* created = obj->AddComponent<DataManager>();
  stored = engine::MakeHandle(created);
  return created;
}

void DataManager::SetNetworkClockSync(ClockSync sync) { ClockSyncHook() = std::move(sync); }

void DataManager::SynchroniseNetworkClock() { NetworkClock().Synchronise(); }

void DataManager::SetNetworkClock(std::shared_ptr<data::INetworkClock> clock) { InstalledClock() = std::move(clock); }

data::INetworkClock& DataManager::NetworkClock() {
  static UnsynchronisedClock unsynchronised;
  if (const auto& clock = InstalledClock()) return *clock;
  return unsynchronised;
}

void DataManager::InitStateValues() {
  m_nNowWave = 1;
  m_nLastPlayWave = 1;
  m_nTotalLevel = 1;
  GameSpeed = 1.2f;
  GameSpeedBackup = 1.2f;
  PosionUseMagicGold = 3;

  LocalTime = TotalPlayTime = PlayRewardTime = m_fWaveStartTime = 0.f;
  CreateTicketTime = 0.f;
  m_nMonsterKillScore = m_nMonsterCreatedIndex = m_nMonsterAddCreatedCount = 0;
  m_nWaveInMaxMonsterCount = m_nWaveinDieMonsterCount = 0;
  m_nWaveInMaxGoldCount = m_nWaveInMinGoldCount = 0;
  ZeroAchievementCounters();
  m_nAchievementCompleteCount = 0;
  m_fStoryGoldBonus = 0.f;
  BossTicket = BossStageStep = 0;
  BossStageScore = 0;
  m_nHeroAttLevel = m_nHeroSwordLevel = m_nHeroHpLevel = 0;
  m_nHeroDefLevel = m_nHeroCriticalLevel = m_nHeroRecoveryLevel = 0;
  m_nGold = m_nAccGold = 0;
  m_nMagicStone = m_nAccMagicStone = m_nFreeRevivalCount = 0;
  fFairyAttacker.fill(0.f);
  fFairyHeal.fill(0.f);
}

void DataManager::Awake() {
  InitStateValues();
  CH = &CommonHeader::GetInstance();

  HeroManager.clear();
  MonsterManager.clear();
  MonsterAttackList.clear();
  m_vEquipStorage.clear();
  m_vStoryData.clear();
  m_vItemObjectList.clear();
  m_vRuneObjectList.clear();
  m_vTicketObjectList.clear();
  vSkillUsedInfo.clear();
  vCouponUseData.clear();

  LocalTime = 0.f;
  m_nMonsterCreatedIndex = 0;
  m_nMonsterAddCreatedCount = 0;
  HeroCurrentPosition = {engine::Vec2{150, 880}, engine::Vec2{150, 900}, engine::Vec2{150, 900},
                         engine::Vec2{150, 900}};

  // Every table container, with the state containers their readers fill.
  ClearTables();
  m_vRuneInfoList.clear();
  vCouponLocalData.clear();
  vGameWaveData.clear();

  m_eGameState = GameState::NONE;
  m_nTotalLevel = 1;
  m_eGameResultType = GameResultType::NONE;
  ResetEquipStorage();
  m_nAchievementCompleteCount = 0;
  m_bStoryShowFlag = false;
  for (auto& buff : m_vStoreBuffData) buff = std::make_shared<DefineStruct::StoreBuffData>();

  StartStoryNewButtonTimer();

  m_vStoreBuffAddData.fill(0);
  m_vStoreBuffActiveFlag.fill(false);
  for (int32_t skill = 0; skill < data::kSkillCount; ++skill)
    vSkillUsedInfo[skill] = std::make_shared<DefineStruct::SkillUsedInfo>();
  // The buff time of an advertisement follows the language by itself (CommonHeader::AdBuffTime).

  vBonusMissileStorage.clear();
  vSwordMissile.clear();
  vCoinStorage.clear();
  vBonusCoinStorage.clear();
  vUICoinStorage.clear();

  if (const ClockSync& sync = ClockSyncHook()) sync();
  else SynchroniseNetworkClock();

  PurchaseFlag = false;
  FreeHeartFactoryDate = data::kUnixEpochDate;
  sFreeHeartFactoryTodayCount = 0;
  FreeHeartFactoryWaitDate = data::kUnixEpochDate;
}

void DataManager::ZeroAchievementCounters() {
  m_nDeathAfterLiveCount = m_nTouchHealCount = m_nDeathCount = m_nSkillUseCount = 0;
  m_nCharacterUpgradeCount = m_nSkillUpgradeCount = m_nMonsterKillCount = m_nGetItemCount = 0;
  m_nTreasureBoxGetCount = m_nWatchAdCount = m_nEquipmentUpgradeCount = 0;
}

void DataManager::ResetEquipStorage() {
  for (const EquipmentType slot : data::kEquipmentSlots) m_vEquipStorage[slot] = 0;
}

float DataManager::FairyAttacker(int32_t type) const { return ValidAbilitySlot(type) ? fFairyAttacker[type] : 0.f; }

void DataManager::FairyAttacker(int32_t type, float value) {
  if (ValidAbilitySlot(type)) fFairyAttacker[type] = value;
}

void DataManager::addFairyAttacker(int32_t type, float value) {
  if (ValidAbilitySlot(type)) fFairyAttacker[type] += value;
}

float DataManager::FairyHealer(int32_t type) const { return ValidAbilitySlot(type) ? fFairyHeal[type] : 0.f; }

void DataManager::FairyHealer(int32_t type, float value) {
  if (ValidAbilitySlot(type)) fFairyHeal[type] = value;
}

void DataManager::addFairyHealer(int32_t type, float value) {
  if (ValidAbilitySlot(type)) fFairyHeal[type] += value;
}
