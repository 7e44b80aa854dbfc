#pragma once
// Every state field of the game-state object with its construction value. DataManager
// inherits this, so the fields are its own (DataManager::instance()->m_nGold). The
// creation step, the full reset and the per-run reset change them from there; the rules
// of gold, upgrades, combat, drops and saving change them in place.
//
// Shared state records are held through std::shared_ptr: every container that lists one
// points at the same object (see data/define_struct.h). The read-only tables and the
// state containers their readers fill are in data::DataTables, which DataManager also
// inherits.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/coupon_object.h"
#include "data/date_time.h"
#include "data/define_enum.h"
#include "data/define_struct.h"
#include "data/ports/battle_controller.h"
#include "data/ports/fighters.h"
#include "data/ports/pools.h"
#include "data/tables/table_records.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class CommonHeader;

namespace data {

// 1970-01-01 00:00:00 UTC, where the factory's dates start.
inline constexpr OrvModel::DateTime kUnixEpochDate{OrvModel::kUnixEpochTicks};

inline constexpr int32_t kStoreBuffCount = DefineEnum::ToInt(DefineEnum::StoreBuffType::Max);
inline constexpr int32_t kTutorialStepCount = 13;
inline constexpr int32_t kFairyAbilitySlotCount = DefineEnum::ToInt(DefineEnum::FairyAbilityType::Max);
inline constexpr int32_t kFairyTipTypeCount = DefineEnum::ToInt(DefineEnum::FairyTipType::Max);
inline constexpr int32_t kMonsterLaneCount = 5;

inline constexpr std::array<DefineEnum::EquipmentType, 4> kEquipmentSlots{
    DefineEnum::EquipmentType::Weapon, DefineEnum::EquipmentType::Armor, DefineEnum::EquipmentType::Shield,
    DefineEnum::EquipmentType::Helmet};
inline constexpr std::array<DefineEnum::RuneType, 5> kRuneTypes{
    DefineEnum::RuneType::Speed, DefineEnum::RuneType::Critical, DefineEnum::RuneType::Escape,
    DefineEnum::RuneType::Attack, DefineEnum::RuneType::Heal};

// The live entries of a weak list, taken before calling out so that a call may change the list.
template <class T>
std::vector<std::shared_ptr<T>> LiveEntries(const std::vector<std::weak_ptr<T>>& list) {
  std::vector<std::shared_ptr<T>> live;
  live.reserve(list.size());
  for (const auto& weak : list)
    if (auto strong = weak.lock()) live.push_back(std::move(strong));
  return live;
}

struct DataManagerFields {
  template <class T>
  using Shared = std::shared_ptr<T>;
  using ObjectRef = engine::Handle<engine::GameObject>;

  // ---- Progress, clocks and wave bookkeeping ----
  int32_t m_nNowWave = 1;
  int32_t m_nLastPlayWave = 1;  // furthest wave reached
  int32_t m_nTotalLevel = 1;    // tier of m_nNowWave
  float LocalTime = 0.f;
  float TotalPlayTime = 0.f;
  float PlayRewardTime = 0.f;
  float m_fWaveStartTime = 0.f;  // the wave clock
  float CreateTicketTime = 0.f;
  int32_t m_nMonsterKillScore = 0;
  int32_t m_nMonsterCreatedIndex = 0;
  int32_t m_nMonsterAddCreatedCount = 0;
  int32_t m_nWaveInMaxMonsterCount = 0;
  int32_t m_nWaveinDieMonsterCount = 0;
  int32_t m_nWaveInMaxGoldCount = 0;
  int32_t m_nWaveInMinGoldCount = 0;
  std::vector<DefineStruct::WaveData> vGameWaveData;  // spawn list of the current wave
  DefineEnum::GameState m_eGameState = DefineEnum::GameState::NONE;
  DefineEnum::GameResultType m_eGameResultType = DefineEnum::GameResultType::NONE;
  DefineEnum::GameMode eGameMode = DefineEnum::GameMode::Single;
  bool PerfectClearFlag = true;
  bool GameLoseTreasureBoxFlag = false;
  bool m_bHeroRevivalFlag = false;
  int32_t BossStageIndex = 0;
  int32_t BossStageStep = 0;
  int64_t BossStageScore = 0;
  bool BossClearFlag = false;
  int32_t BossTicket = 0;
  // Design-space points; the hero stands at the first.
  std::array<engine::Vec2, 4> HeroCurrentPosition{engine::Vec2{150, 880}, engine::Vec2{150, 900},
                                                  engine::Vec2{150, 900}, engine::Vec2{150, 900}};
  // Depth of a monster by ground lane 1 to 5.
  std::array<float, kMonsterLaneCount> MonsterZlayer{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};

  // ---- Currencies, levels and counters ----
  int64_t m_nGold = 0;
  int64_t m_nAccGold = 0;
  int32_t m_nMagicStone = 0;
  int32_t m_nAccMagicStone = 0;
  int32_t m_nFreeRevivalCount = 0;
  int32_t PosionUseMagicGold = 3;
  int32_t m_nHeroAttLevel = 0;
  int32_t m_nHeroSwordLevel = 0;
  int32_t m_nHeroHpLevel = 0;
  int32_t m_nHeroDefLevel = 0;
  int32_t m_nHeroCriticalLevel = 0;
  int32_t m_nHeroRecoveryLevel = 0;
  // Counters of the achievement conditions of the same names.
  int32_t m_nDeathAfterLiveCount = 0;
  int32_t m_nTouchHealCount = 0;
  int32_t m_nDeathCount = 0;
  int32_t m_nSkillUseCount = 0;
  int32_t m_nCharacterUpgradeCount = 0;
  int32_t m_nSkillUpgradeCount = 0;
  int32_t m_nMonsterKillCount = 0;
  int32_t m_nGetItemCount = 0;
  int32_t m_nTreasureBoxGetCount = 0;
  int32_t m_nWatchAdCount = 0;
  int32_t m_nEquipmentUpgradeCount = 0;
  int32_t m_nAchievementCompleteCount = 0;
  float m_fStoryGoldBonus = 0.f;

  // ---- Speed, pause and input ----
  float GameSpeed = 1.2f;  // 0 while paused, 2.0 under the speed buff
  float GameSpeedBackup = 1.2f;
  bool m_bGamePause = false;
  DefineEnum::GameTouchType m_eGameTouchType = DefineEnum::GameTouchType::Push;
  DefineEnum::GameTouchState m_eGameTouchState = DefineEnum::GameTouchState::None;
  bool m_bAttackButtonFlag = false;
  bool m_bHealButtonFlag = false;
  bool AutoSkillCheckFlag = false;
  bool AutoCharacterStatUpgradeFlag = false;
  DefineEnum::StoreBuffType m_eNowBuffType = DefineEnum::StoreBuffType::AutoSkill;

  // ---- Player-state collections (those the table readers fill are in DataTables) ----
  std::map<DefineEnum::EquipmentType, int32_t> m_vEquipStorage;
  std::vector<Shared<DefineStruct::StoryInfo>> m_vStoryData;
  std::map<int32_t, Shared<DefineStruct::SkillUsedInfo>> vSkillUsedInfo;
  std::map<DefineEnum::RuneType, Shared<DefineStruct::RuneInfo>> m_vRuneInfoList;
  // Indexed by FairyAbilityType number 1 to 3; entry 0 stays 0. Not saved.
  std::array<float, kFairyAbilitySlotCount> fFairyAttacker{};
  std::array<float, kFairyAbilitySlotCount> fFairyHeal{};
  // By StoreBuffType.
  std::array<Shared<DefineStruct::StoreBuffData>, kStoreBuffCount> m_vStoreBuffData{};
  std::array<int32_t, kStoreBuffCount> m_vStoreBuffAddData{};
  std::array<bool, kStoreBuffCount> m_vStoreBuffActiveFlag{};
  int32_t nNowMissionIndex = 0;
  int32_t nNowMissionCompleteValue = 0;
  bool CompleteMessageFlag = false;
  bool CompleteSpecialMission50Flag = false;
  std::array<bool, kTutorialStepCount> m_bTutorialProgress{};  // by TutorialType
  std::array<OrvModel::DateTime, kStoreBuffCount> AdLimitTimeDate{};
  OrvModel::DateTime FreeHeartFactoryDate = kUnixEpochDate;
  OrvModel::DateTime FreeHeartFactoryWaitDate = kUnixEpochDate;
  int32_t sFreeHeartFactoryTodayCount = 0;

  // ---- Live battle lists (not saved); the hero list has one entry ----
  std::vector<std::weak_ptr<IHero>> HeroManager;
  std::vector<std::weak_ptr<IMonster>> MonsterManager;
  // In order of first contact; the head takes the hero's blows.
  std::vector<std::weak_ptr<IMonster>> MonsterAttackList;
  std::vector<ObjectRef> m_vItemObjectList;
  std::vector<ObjectRef> m_vRuneObjectList;
  std::vector<ObjectRef> m_vTicketObjectList;
  // Ring pools; each hand-out advances its index first.
  std::vector<std::weak_ptr<IPooledObject>> vBonusMissileStorage;
  std::vector<std::weak_ptr<IPooledObject>> vSwordMissile;
  std::vector<std::weak_ptr<IPooledCoin>> vCoinStorage;
  std::vector<std::weak_ptr<IPooledCoin>> vBonusCoinStorage;
  std::vector<std::weak_ptr<IPooledCoin>> vUICoinStorage;
  int32_t BonusMissileNowIndex = 0;
  int32_t SwordMissileNowIndex = 0;
  int32_t CoinNowIndex = 0;
  int32_t BonusCoinNowIndex = 0;
  int32_t UICoinNowIndex = 0;

  // ---- Settings, identity and sign-in state ----
  bool m_bBGMFlag = true;
  bool m_bSoundFlag = true;
  bool m_bPushNotificationFlag = true;
  bool m_bFirstPlayFlag = true;
  int32_t nReviewPopupActiveCount = 0;
  bool bReviewPopupCompleteFlag = false;
  std::string UniqueID;
  DefineEnum::OrvCountryCode m_eCountryCode = DefineEnum::OrvCountryCode::None;
  std::string mCountryCode;              // reported by the Android side
  std::string m_strToken;                // push token
  bool m_PushTokenCallbackFlag = false;  // the Android side reported a push token
  bool PurchaseFlag = false;
  bool bSignFlag = false;
  std::string marketURL;
  DefineEnum::NextEnum eNextState = DefineEnum::NextEnum::None;
  std::string DataPath;                 // external folder the save loaders look in
  OrvModel::DateTime ServerRealTime{};  // network time at which the player left
  bool ComebackRewardFlag = false;
  bool AdsBackgroundFlag = false;
  bool m_bMarketGoFlag = false;

  // ---- Save bookkeeping ----
  bool NotSaveFlag = false;
  bool m_bNowSavingFlag = false;
  bool LoadDataFileCompleteFlag = false;
  int32_t SaveBackupDataCount = 0;
  bool m_bBackupFileLoadFlag = false;

  // ---- Interface state and references of the battle scene ----
  const CommonHeader* CH = nullptr;
  std::weak_ptr<IBattleController> GM;
  ObjectRef CoinParent;
  std::array<ObjectRef, DefineEnum::ToInt(DefineEnum::GameCountUIType::MAX)> CountUILabel{};
  std::array<ObjectRef, DefineEnum::ToInt(DefineEnum::GameNewButtonUIType::MAX)> NewButtonObject{};
  std::array<ObjectRef, 6> CharacterCellObjects{};
  ObjectRef StoryGrid;
  ObjectRef AchievementGrid;
  ObjectRef SkillGrid;
  DefineEnum::ActiveTabType m_eActiveTabType = DefineEnum::ActiveTabType::Story;
  bool m_bHideFlag = false;
  bool m_bStoryShowFlag = false;
  bool AchievementPopFlag = false;
  bool GaugeOnOffFlag = false;
  bool GoldBuyCompleteFlag = false;
  bool PlayRewardGetFlag = false;
  bool m_bPlayRewardWaitingFlag = false;
  bool AdPlayFlag = false;
  bool PlayRewardAllCompleteFlag = false;
  int32_t NowPlayRewardIndex = 0;
  float fStoryNewButtonTime = 0.f;
  std::array<float, kFairyTipTypeCount> FairyTipTime{};
  int32_t m_nFairyTipOrderIndex = 0;
  float m_fFiaryTipOpenTime = 0.f;
  int32_t BuffPopupDepth = 7;
  std::string buffStringFormat = "30초 남았습니다.\n지금광고를 보면\n{0}분 추가";
  std::string GoldFormat = "{0:#,##0}";
  bool m_bChangeCharacterStatRefreshFlag = false;
  bool m_bEquipCharacterStatRefreshFlag = false;
  bool m_bEquipStatRefreshFlag = false;

  // ---- Coupons kept on the device ----
  std::map<int32_t, std::string> vCouponUseData;  // codes used, keyed 0, 1, 2, ...
  std::vector<Shared<DefineStruct::couponObject>> vCouponLocalData;
};

}  // namespace data
