// The full reset at the battle scene's creation and the per-run reset at each wave set-up.
#include <memory>
#include <vector>

#include "data/data_manager.h"
#include "data/orv_status.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"

using namespace DefineEnum;

namespace {

constexpr std::array<float, data::kMonsterLaneCount> kRunMonsterZlayer{-0.2f, -0.1f, 0.3f, 0.4f, 0.5f};

}  // namespace

void DataManager::DataAllReset() {
  NotSaveFlag = false;
  m_nMonsterCreatedIndex = m_nWaveInMaxMonsterCount = m_nWaveinDieMonsterCount = 0;
  m_eGameState = GameState::NONE;
  m_nTotalLevel = 1;
  m_eGameResultType = GameResultType::NONE;
  vGameWaveData.clear();

  LocalTime = TotalPlayTime = 0.f;
  m_nNowWave = m_nLastPlayWave = 1;
  m_nMonsterKillScore = m_nWaveInMaxGoldCount = m_nWaveInMinGoldCount = 0;
  m_fWaveStartTime = 0.f;

  // The tables with the state their readers fill (play rewards, rune levels, missions,
  // boss stages, achievements, skills, materials and kill counts among them).
  ClearTables();
  vCouponLocalData.clear();
  m_vItemObjectList.clear();
  m_vRuneObjectList.clear();
  m_vTicketObjectList.clear();

  m_vRuneInfoList.clear();
  for (const RuneType rune : data::kRuneTypes) m_vRuneInfoList[rune] = std::make_shared<DefineStruct::RuneInfo>();

  m_nGold = 0;
  m_nMagicStone = m_nAccMagicStone = m_nFreeRevivalCount = 0;
  CreateTicketTime = 0.f;
  m_nTotalLevel = 1;
  MonsterAttackList.clear();

  m_nHeroAttLevel = m_nHeroSwordLevel = m_nHeroHpLevel = 1;
  m_nHeroDefLevel = m_nHeroCriticalLevel = m_nHeroRecoveryLevel = 1;

  ResetEquipStorage();

  m_vStoryData.clear();

  if (auto popups = Ports.popupService.lock()) popups->PopupReset();

  m_nAchievementCompleteCount = 0;
  m_bStoryShowFlag = false;
  m_nAccGold = 0;

  ClearAllEvents();

  ZeroAchievementCounters();

  PlayRewardAllCompleteFlag = GameLoseTreasureBoxFlag = bReviewPopupCompleteFlag = false;
  nReviewPopupActiveCount = 0;

  m_vStoreBuffAddData.fill(0);
  m_vStoreBuffActiveFlag.fill(false);

  if (auto lists = Ports.listRefresher.lock()) lists->ClearList();

  m_bGamePause = false;

  for (auto& buff : m_vStoreBuffData) {
    if (!buff) buff = std::make_shared<DefineStruct::StoreBuffData>();
    buff->bUseFlag = false;
    buff->fTime = 0.f;
  }

  vCouponUseData.clear();
  m_nFairyTipOrderIndex = 0;
  m_fFiaryTipOpenTime = 0.f;
  FairyTipTime.fill(0.f);

  PosionUseMagicGold = 0;
  LoadDataFileCompleteFlag = false;
  BuffPopupDepth = 7;

  MakePools();

  nNowMissionIndex = nNowMissionCompleteValue = 0;
}

void DataManager::GameResetDataInit() {
  if (eGameMode != GameMode::Boss && eGameMode != GameMode::Single) return;
  ResetRunCounters();

  if (eGameMode == GameMode::Boss) {
    BossStageScore = 0;
    m_fWaveStartTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    HeroRun();
    DestroyLiveMonsters();
    if (const auto hero = FirstHero()) hero->Stat().SetHP(hero->Stat().HPMax());
    MonsterManager.clear();
    MonsterAttackList.clear();
    SetNewButtonActive(GameNewButtonUIType::ACHIEVEMENT, GetIsPossibleAchievementReward());
  } else {
    m_fWaveStartTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    NextLevelMonsterStatDataSetting();
    RebuildSpawnList();
    HeroRun();
    DestroyLiveMonsters();
    MonsterManager.clear();
    MonsterAttackList.clear();
    SetTabNewMarks();
  }
  MonsterZlayer = kRunMonsterZlayer;
  m_nTotalLevel = data::TierOfWave(m_nNowWave);
}

void DataManager::ResetRunCounters() {
  NotSaveFlag = false;
  m_nMonsterCreatedIndex = m_nWaveInMaxMonsterCount = m_nWaveinDieMonsterCount = 0;
  m_nWaveInMaxGoldCount = m_nWaveInMinGoldCount = 0;
  PosionUseMagicGold = 3;
}

void DataManager::RebuildSpawnList() {
  vGameWaveData.clear();
  const int32_t tableWave = data::WaveTableWave(m_nNowWave);
  const int64_t rowOffset = (static_cast<int64_t>(m_nNowWave) - 1) / 1000 * data::kMonsterRowsPerTier;
  for (const DefineStruct::WaveData& spawn : vWaveData) {
    if (spawn.nWave != tableWave) continue;
    vGameWaveData.push_back(spawn);
    // A row the monster table does not hold counts as an all-zero row.
    const int64_t row = spawn.nMonsterIndex + rowOffset;
    if (row >= 0 && row < static_cast<int64_t>(vMonsterStat.size())) {
      const DefineStruct::MonsterStat& monster = vMonsterStat[static_cast<size_t>(row)];
      m_nWaveInMaxGoldCount = engine::SaturateAdd32(m_nWaveInMaxGoldCount, monster.nGoldMax);
      m_nWaveInMinGoldCount = engine::SaturateAdd32(m_nWaveInMinGoldCount, monster.nGoldMin);
    }
    m_nWaveInMaxMonsterCount = engine::SaturateAdd32(m_nWaveInMaxMonsterCount, 1);
  }
}

std::shared_ptr<data::IHero> DataManager::FirstHero() const {
  return HeroManager.empty() ? nullptr : HeroManager.front().lock();
}

bool DataManager::HeroRuns() const { return data::HeroRuns(FirstHero().get()); }

void DataManager::HeroRun() {
  if (const auto hero = FirstHero()) hero->AnimationPlayRun();
}

void DataManager::DestroyLiveMonsters() {
  for (const auto& monster : data::LiveEntries(MonsterManager)) monster->DeleteObject();
}

void DataManager::SetTabNewMarks() {
  SetNewButtonActive(GameNewButtonUIType::ACHIEVEMENT, GetIsPossibleAchievementReward());
  SetNewButtonActive(GameNewButtonUIType::CHARACTER, isCharacterNewMarkWanted());
  SetNewButtonActive(GameNewButtonUIType::SKILL, isSkillUpgradePossible());
  SetNewButtonActive(GameNewButtonUIType::EQUIPMENT, isEquipUpgradePossible());
  SetNewButtonActive(GameNewButtonUIType::STORY, isStoryPossible());
}
