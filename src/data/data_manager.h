#pragma once
// The game-state object: one component on the persistent object "DataManager", found or
// created by the first DataManager::instance() and kept across scene loads. It holds the
// whole state of the player and of the running battle (data::DataManagerFields), the
// read-only tables (data::DataTables) and the five events (data::DataManagerEvents);
// every other part of the game reads and changes player state through it.
//
// Everything runs on the main thread. Calls into the battle scene and the interface
// framework go through the weak references GM and Ports and are skipped while their
// object is absent.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "data/data_manager_events.h"
#include "data/data_manager_fields.h"
#include "data/data_manager_stats_fields.h"
#include "data/define_enum.h"
#include "data/ports/battle_ports.h"
#include "data/ports/interface_services.h"
#include "data/ports/network_clock.h"
#include "data/ports/platform_services.h"
#include "data/ports/progress_ports.h"
#include "data/ports/upgrade_ports.h"
#include "data/tables/data_tables.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace data {

enum class SaveOutcome;
struct StartupLoadReport;

// The interface framework's services, set when they come up.
struct DataManagerPorts {
  std::weak_ptr<IPopupService> popupService;
  std::weak_ptr<IListRefresher> listRefresher;
  std::weak_ptr<IBusyIndicator> busyIndicator;
};

// Tier of a wave: ceil(wave / 1000) in float arithmetic, as the tier rules count it.
int32_t TierOfWave(int32_t wave);
// Row of the wave table a wave plays: (wave - 1) mod 1000 + 1.
int32_t WaveTableWave(int32_t wave);

}  // namespace data

class DataManager : public engine::Component,
                    public data::DataTables,
                    public data::DataManagerFields,
                    public data::DataManagerStatsFields,
                    public data::DataManagerEvents {
 public:
  // The one game-state object, made on first use with its creation step run inside this
  // call. Null only when no engine is running.
  static DataManager* instance();

  // The creation step's network-clock synchronisation (blocking). Tests replace it so that
  // no time server is asked; null puts back the default.
  using ClockSync = std::function<void()>;
  static void SetNetworkClockSync(ClockSync sync);
  // Synchronises the network clock once.
  static void SynchroniseNetworkClock();
  // The clock app installs; null puts back the one that never synchronises and counts the
  // real time since start-up from the zero date.
  static void SetNetworkClock(std::shared_ptr<data::INetworkClock> clock);
  static data::INetworkClock& NetworkClock();

  const char* TypeName() const override { return "DataManager"; }
  // The creation step.
  void Awake() override;

  // Initial values of the accessor fields (first step of the creation).
  void InitStateValues();

  // Fairy ability slots by FairyAbilityType number; a number outside 0-3 reads 0 and is
  // not written.
  float FairyAttacker(int32_t type) const;
  void FairyAttacker(int32_t type, float value);
  void addFairyAttacker(int32_t type, float value);
  float FairyHealer(int32_t type) const;
  void FairyHealer(int32_t type, float value);
  void addFairyHealer(int32_t type, float value);

  // Full reset, once per battle-scene creation, before the tables and the save are read.
  void DataAllReset();
  // Per-run reset at each wave set-up (normal mode) and each boss-run start.
  void GameResetDataInit();

  // Pauses (true) or resumes (false) game time and engine time together. Repeating the
  // current state does nothing.
  void GamePause(bool flag);
  // Ends the current wave and continues at `wave`; ignored while a jump is pending.
  void GoGameWave(int32_t wave);
  // Back to normal waves through the loading curtain; only Single does anything.
  void StartGameMode(DefineEnum::GameMode mode);
  // Into the boss stage stored in BossStageIndex; the argument is not used.
  void GoBossWave(int32_t stage);
  // Shows the busy indicator and loads "Main" asynchronously from this persistent object.
  void TouchNextScene();

  // (Re)starts the story new-mark timer from the value fStoryNewButtonTime holds.
  void StartStoryNewButtonTimer();

  // ---- Rules of the neighbouring concerns that the steps above call ----
  // Appends the monster-table blocks for the tier of m_nLastPlayWave.
  void NextLevelMonsterStatDataSetting();
  // Shows or hides one tab new-mark, as far as the tab is open.
  void SetNewButtonActive(DefineEnum::GameNewButtonUIType type, bool flag);
  // Some achievement step can be claimed.
  bool GetIsPossibleAchievementReward() const;
  // Gold covers the next level of some hero or companion stat.
  bool isUpgradePossible() const;
  // The rune kind can be levelled with the runes held.
  bool isPossibleRuneLevelup(DefineEnum::RuneType type) const;
  // Some unlocked skill can be upgraded with the gold held.
  bool isSkillUpgradePossible() const;
  // Some equipment slot has the materials for its next item.
  bool isEquipUpgradePossible() const;
  // The story timer has run out and a chapter before the last is unfinished.
  bool isStoryPossible() const;
  // Makes the five ring pools anew under the battle scene's layers.
  void MakePools();

  // ==== Stats, tiers, boss stages, currencies and pools (keep additions inside) ====
  // Gold is signed 64-bit and saturates; magic stones are signed 32-bit and saturate.

  // Battle gold: the gold-up skill (normal mode only), the story bonus and the gold buff.
  void AddGold(int32_t gold);
  // Gold from the store, rewards and coupons, without bonuses.
  void StoreAndAchievAddGold(int64_t gold);
  // Spends gold without a test of the balance (callers test first).
  void UseGold(int64_t gold);
  // AchievementFlag 1 also counts the stones as bought.
  void AddMagicStone(int32_t stone, int32_t AchievementFlag);
  // Spends stones only when enough are held; a refusal is silent.
  void UseMagicStone(int32_t stone);
  // Credits what an arriving coin carries, truncated, by its kind: stones, gold without
  // bonus (achievement, store and treasure coins) or battle gold.
  void CreditCoin(DefineEnum::CoinGetType type, float value);
  // The character tab's new-mark: a stat or a rune kind can be raised.
  bool isCharacterNewMarkWanted() const;
  // Writes gold, magic stones and the wave into the three counter labels.
  void GameUICountLabelInit();

  // Ring pools: each hand-out advances the index first (element 1 comes first after a
  // reset). A coin still out is credited and hidden before it is handed out again. Null
  // when the pool is empty.
  std::shared_ptr<data::IPooledCoin> GetNowCoin();
  std::shared_ptr<data::IPooledCoin> GetNowBonusCoin();
  std::shared_ptr<data::IPooledCoin> GetUICoin();
  std::shared_ptr<data::IPooledObject> GetNowBonusMissile();
  std::shared_ptr<data::IPooledObject> GetNowSwordMissile();
  // No coin of the two battle coin pools is active.
  bool AllCoinGotFlag() const;
  // Streams gold to its counter as interface coins leaving parentObject, one every `time`
  // seconds of engine time, crediting exactly `gold` in all. The caller starts it.
  engine::Routine TimeGapCreateCoin(float time, int32_t gold, engine::Handle<engine::GameObject> parentObject,
                                    DefineEnum::CoinGetType type, bool credit = true);
  // Starts a stream with 0.08 s between coins.
  void CreateCoin(int32_t gold, engine::GameObject* parentObject, DefineEnum::CoinGetType type);
  // The stream of the play-reward popup: runs engine time while the game is paused and
  // holds m_bPlayRewardWaitingFlag until a second after its last coin.
  engine::Routine PlayRewardTimeGapCreateCoin(float time, int32_t gold, engine::Handle<engine::GameObject> parentObject,
                                              DefineEnum::CoinGetType type, bool credit = true);
  void PlayRewardCrateCoin(int32_t gold, engine::GameObject* parentObject, DefineEnum::CoinGetType type);
  // Streams for gold already credited (and saved) by a claim or purchase: the coins fly as
  // a crediting stream of that amount would, carrying nothing, so a quit mid-stream loses
  // nothing. The play-reward form holds m_bPlayRewardWaitingFlag as PlayRewardCrateCoin.
  void ShowCoinStream(int64_t gold, engine::GameObject* parentObject);
  void PlayRewardShowCoins(int64_t gold, engine::GameObject* parentObject);

  // Hero stats: six levelled stats (Att, SwordAtt, Hp, Def, CtPower, Heal); the others are
  // fixed values of the hero table. A stat without a level gives 0 value and price.
  // The level field of a levelled stat (null for the others), and its level (0).
  int32_t* HeroStatLevel(DefineEnum::HeroStatType type);
  int32_t HeroStatLevel(DefineEnum::HeroStatType type) const;
  int64_t GetHeroStatToLevel(DefineEnum::HeroStatType type) const;
  // Critical power at the current level, not truncated.
  float GetHeroStatToLevel() const;
  float GetHeroAttTimeToLevel(DefineEnum::HeroStatType type) const;
  // The value after one more level.
  float GetHeroStatToUpgradeData(DefineEnum::HeroStatType type) const;
  // Gold to go from level (current + extra) to the next.
  int32_t GetHeroStatToUpgradeCostData(DefineEnum::HeroStatType type, int32_t extra) const;
  // Pays and applies one level; callers check the price first. Always 0.
  int32_t CharacterStatLevelUp(DefineEnum::HeroStatType type);
  // How many successive levels of the stat the amount buys.
  int32_t GetHowManyStatUpgradeToGold(DefineEnum::HeroStatType type, int32_t gold) const;
  // The stat whose next level is cheapest; ties keep the earlier stat.
  DefineEnum::HeroStatType GetUpgradePossibleLowCostStat() const;
  // Buys levels of the cheapest stat while any is affordable; false when none was.
  bool HeroStatAutoUpgrade();
  float GetRuneAbillityValue(DefineEnum::RuneType type, int32_t extra) const;
  // Bonus of the held item of a slot as a fraction; 0 when the item has no row.
  float GetEquipAbility(DefineEnum::EquipmentType type) const;
  // Rebuilds the hero's stat record from the levels, runes and equipment. With refresh the
  // hit points stay; without it (wave set-up, revival) they refill after a wave not won.
  void GameHeroDataInit(bool refresh);

  // Monster tiers: each tier past the first appends a block of rows grown from the first.
  int64_t MonsterAttCalulate(int32_t index) const;
  int32_t GetWaveMaxMonsterCount() const;
  // The boss-class monster of the current ten-wave block, or an all-zero row.
  DefineStruct::MonsterStat GetNowWorldBossInfo() const;
  void UseMonsterSkeletonDataLoad();

  // Boss stages: the stage row is BossStageIndex - 1; the step sums cover steps 0 to
  // BossStageStep. A stage without a row gives zeros and empty rows.
  int32_t GetBossStageUpStepTime() const;
  float GetBossStageUpStepAttack() const;
  float GetBossStageUpStepReward() const;
  DefineStruct::MonsterStat GetBossMonsterBasicStat() const;
  DefineStruct::WorldBossMonsterInfo GetBossMonsterStat() const;
  void WaveButtonHide();

  // Rules of the achievement, mission and tip families that the rules above call
  // (data_manager_achievements.cpp, data_manager_missions.cpp, data_manager_fairy_tips.cpp).
  void UpAddAchievementCount(DefineEnum::AchievementConditionType type);
  bool GetAchievementCompleteFlag(DefineEnum::AchievementConditionType type) const;
  void AddSpecialMissionValue(DefineEnum::SpecialMissionType type, int32_t value);
  void FairyTipTimeReset(DefineEnum::FairyTipType type);

 private:
  // After gold moved: the gold-checking rows and the character and skill new-marks.
  void RefreshAfterGoldChange();
  // The next coin of a coin pool, its carried value credited first when it is still out.
  std::shared_ptr<data::IPooledCoin> HandOutCoin(const std::vector<std::weak_ptr<data::IPooledCoin>>& pool,
                                                 int32_t& index);
  // One coin of a stream: from parentObject to the interface-coin layer, worth value;
  // remainder loses the value's whole part.
  void EmitStreamCoin(float value, const engine::Handle<engine::GameObject>& parentObject, DefineEnum::CoinGetType type,
                      int32_t& remainder);
  // The stage row, or null when BossStageIndex names none.
  const DefineStruct::WorldBossMonsterInfo* BossStageRow() const;

 public:
  // ==== end stats ====

  // ==== Combat resolution and drops (keep additions inside) ====
  // Blows between the hero and the monsters, the wave's win, drops and boss tickets. The
  // battle scene's own objects are reached through GM, BattlePorts and the fighter ports.
  data::BattlePorts BattlePorts;

  // -- Hero blows (on the head of MonsterAttackList), missiles and area skills --
  // Some monster attacks, is about to, or has touched the hero.
  bool GetAttackPossibleMonster() const;
  // The blow would leave the head of the attack list below 0 HP (defence not counted).
  bool AttackOnePunchMonster(float attackDamage) const;
  void AttackOneMonster(float attackDamage, bool isCritical, bool OneShotFlag);
  // A sword-energy shot / a bonus missile hits the monster.
  void AttackMonster(const std::shared_ptr<data::IMonster>& monster);
  void AttackBonusMissileMonster(const std::shared_ptr<data::IMonster>& monster);
  void AttackOneMonsters(float attackDamage, const std::shared_ptr<data::IMonster>& mObject, bool isCritical,
                         bool BonusMissile);
  void AttackAllMonsterInScreen();
  // The automatic area skill is worth using: enough monsters on screen.
  bool isPossibleAllMonsterAttackInScreen() const;
  void FreezeAllMonsterInScreen();

  // -- Monster blows on the hero --
  void AttackHeroToMonster(float attackDamage, const std::shared_ptr<data::IMonster>& MObject, bool CriticalFlag);
  void AttackHeroToMonsterMissile(float attackDamage);
  // A hero hit of `damage` taken by a monster: the boss score grows in boss mode, the
  // monster's HP falls otherwise. Gives what was taken (see data::MonsterDamageTaken).
  int32_t ApplyHitToMonster(OrvStatus& monsterStat, float damage);

  // -- The wave's end --
  // One monster of the wave has finished dying; the last one wins the wave (normal mode).
  void GameClearCheck();
  bool GetGameClearFlag() const;
  void SetGameResult(DefineEnum::GameResultType type);
  // Lifts the gauge of the head of the attack list above the other monsters'.
  void ViewUpMonster();
  void MonsterAllStop();

  float GetFairyAbility(DefineEnum::FairyType type, DefineEnum::FairyAbilityType ability) const;

  // -- Timed effects of combat. The two shakes are run by the caller on one of its own
  // objects; the sword lock runs on this object. --
  engine::Routine CameraShake(float duration, float strength);
  engine::Routine ObjectShake(engine::GameObject* trans, float EndTime, float Shake);
  void SwordLockMonster();
  void AttackHealActiveSetting(bool flag);

  // -- Bonus missiles and the nearest monster --
  void CreateBonusMissile(float sx, float sy, float sz, float ex, float ey, float ez);
  std::shared_ptr<data::IMonster> GetNearMonsterObject() const;
  engine::Vec3 GetNearMonsterPosition() const;

  // -- Drops. z is not used: every drop lies at z 0 on the drop layer CoinParent, and
  // collides only with the ground of its lane (1-5). --
  void CreateCoin(float x, float y, float z, int32_t gold, int32_t groundIndex, bool isBonusFlag);
  void TreasureCreateCoin(float x, float y, float z, int32_t gold, int32_t groundIndex, bool isBonusFlag);
  // 21 bursts of the full gold, one each time more than 0.05 s of fixed steps has passed.
  void BossCreateCoin(float x, float y, float z, int32_t gold, int32_t groundIndex);
  // Material 0-3 of the monster-table row; anything else makes nothing.
  void CreateItem(float x, float y, float z, int32_t Monsterindex, int32_t ItemIndex, int32_t GroundIndex, bool boss);
  void CreateRune(float x, float y, float z, DefineEnum::RuneType type, int32_t count, int32_t GroundIndex, bool boss);
  // At most one ticket chance per 35 s of play; it yields a ticket only past wave 20.
  void CreateTicket(float x, float y, float z, int32_t Count, int32_t GroundIndex, bool boss);
  // The drop rolls of a killed monster: its rune stones (inside the rune window) and its
  // material by chance; a boss drops all four materials.
  void CreateKillDrops(float x, float y, int32_t monsterRow, int32_t material, float dropItemPercent,
                       int32_t groundIndex, bool boss);
  // Rune stones drop while the current wave lies in the ten-wave block of the furthest wave.
  bool isCreatePossibleRune() const;

  void CoinAllDelete();
  void CoinFastGetAll(float delay);
  void ItemAllDelete();
  // Hides every coin and pick-up at once, so that loot on its way to a counter is credited
  // now (before a save at quit) and not when the objects go down with the engine.
  void SettleLootInFlight();
  void ItemFastGetAll(float delay);

  // -- Boss tickets. The cap is twice the ticket price of the furthest wave's stage. --
  void AddTicket(int32_t count, bool coupon);
  void UseTicket(int32_t count);
  int32_t GetTicketCap() const;

  // ==== end combat ====

  // ==== Skills, equipment, fairies, runes (keep additions inside) ====
  // Skills (data_manager_skills.cpp). A skill's table level is nSkillLevel + 1; its last
  // level is SkillUpgradeMax of the skill, and a level at or past it counts as the last.
  // Derives every skill's values from its level and its unlock flag from the stat levels,
  // without the unlock event.
  void SetSkillInitialize();
  // The Skill_Upgrade row of that skill and table level; without one, the skill's nearest
  // lower row; an all-zero record when the skill has none below.
  DefineStruct::HeroSkillUpgradeInfo GetSkillUpgradeInfoToLevel(int32_t skill, int32_t level) const;
  // The raw ability of that skill and table level; -1 without a row or for a skill outside 0-9.
  float GetSkillAbilityNow(int32_t skill, int32_t level) const;
  // Unlocks, with one refresh event each, every locked skill whose stat level has reached
  // its unlock count.
  void CheckSkillUnlock();
  void setSkillUpCheckCommonMethod(int32_t skill);
  // Raises a skill one level (the caller passes nSkillLevel + 1 and has paid): 1 when more
  // levels follow, 0 when it has just reached its last level or the upgrade was refused
  // (no row, or already at the last level), in which case nothing changed.
  int32_t SkillUpgrade(int32_t skill, int32_t level);
  // Buys skill upgrades, the cheapest first (ties keep the earlier skill), while any is possible.
  void SkillAutoUpgrade();
  // Raises SuperAttackSkillCallback once and drops every handler, also those added meanwhile.
  void SuperSkillAttack();
  // Some unlocked, unused skill with its button shown could be used now (normal mode, wave 5 on).
  bool isSkillUsePossible() const;

  // Equipment and materials (data_manager_equipment.cpp). Material i is spent on slot i.
  DefineStruct::EquipmentData GetEquipToIndex(DefineEnum::EquipmentType type) const;
  DefineStruct::EquipmentData GetEquipLocalData(DefineEnum::EquipmentType type, int32_t item) const;
  int32_t GetEquipDataCount(DefineEnum::EquipmentType type) const;
  std::string GetEquipDataSpriteName(DefineEnum::EquipmentType type, int32_t item) const;
  // An item number of that slot and grade drawn at random; -1 when the slot has none.
  int32_t GetEquipLocalDataToGade(DefineEnum::EquipmentType type, int32_t grade) const;
  // Puts the pictures of the four held items on the hero.
  void EquipmentInitialize();
  // Sets a slot's held item and its picture; false (nothing changed) for an item the slot
  // does not have.
  bool SetEquip(DefineEnum::EquipmentType type, int32_t item);
  // Moves a slot one item up its chain (the caller has paid) and saves; false, with nothing
  // changed, when the held item is the chain's last.
  bool UpgradeEquip(DefineEnum::EquipmentType type);
  int32_t GetHighEquipmentLevel() const;
  // One step for every slot whose material covers its next item.
  void EquipmentAutoUpgrade();
  // The material's record; a new empty one for an index that names no material.
  std::shared_ptr<DefineStruct::DropItemInfo> GetDropItemInfo(int32_t material) const;
  // Credits the material drop of a monster-table row; the count credited (0 for none).
  int32_t GetDropItem(int32_t index);
  // Credits a reward of material; ignored for an index that names no material or a
  // negative count.
  void AddDropItem(int32_t material, int32_t count);
  // Held count; -1 for an index that names no material.
  int32_t GetDroptItemCount(int32_t material) const;
  // Spends material; false, with nothing changed or saved, beyond the stock, for a
  // negative count or an index that names no material.
  bool UseItem(int32_t material, int32_t count);

  // Fairies (data_manager_fairies.cpp). A fairy is named by its kind and its position in
  // that kind's list; its level rows and level state by its kind and nFairyIndex (the key).
  // Puts the fairy at that position in use and shows its pet, then saves; refused (nothing
  // changed or saved) for another type or a position outside the list.
  void FairyChange(DefineEnum::FairyType type, int32_t index);
  // Recomputes the six ability slots from every owned fairy and shows the fairies in use.
  void FairyAbilityInitialize();
  // Ability of the fairy at its level plus extra levels, as a fraction; 0 without a row.
  float GetFairyLevelAbility(DefineEnum::FairyType type, int32_t key, int32_t extra) const;
  // Marks the fairy owned and puts it in use (the caller has paid); refused for another
  // type or a position outside the list.
  void FairyBuy(DefineEnum::FairyType type, int32_t index);
  bool GetFairyPossibleUpgrade(DefineEnum::FairyType type, int32_t key) const;
  // Price of the next level; 0 when there is none.
  int32_t GetFairyUpgradePrice(DefineEnum::FairyType type, int32_t key) const;
  // One level more (the caller has paid); refused at the highest level of its rows.
  void LevelupFairy(DefineEnum::FairyType type, int32_t key);
  int32_t GetFairyNowLevel(DefineEnum::FairyType type, int32_t key) const;
  // Running, Wait and Dead loop on both pets; the type is not read.
  void PetAnimation(DefineEnum::FairyType type, DefineEnum::FairyAnimationType animation);

  // Runes (data_manager_runes.cpp).
  // The level row of a kind; past its last row the kind's last row; an all-zero record for
  // a kind without rows or below level 0.
  DefineStruct::RuneData GetRuneData(DefineEnum::RuneType type, int32_t level) const;
  // At the kind's last level or past it.
  bool isCompleteRuneLevelUp(DefineEnum::RuneType type) const;
  // Pays the stones and raises the level when isPossibleRuneLevelup holds.
  void RuneLevelup(DefineEnum::RuneType type);
  // Credits stones; a negative count is ignored.
  void AddRune(DefineEnum::RuneType type, int32_t count);
  // (The drop window, isCreatePossibleRune, is with the kill drops.)
  // An index drawn with chances proportional to the weights (negative weights count as 0);
  // 0 for no weights or when all are 0.
  int32_t GetLottery(std::span<const int32_t> per) const;

  data::UpgradePorts UpgradePorts;
  // ==== end upgrades ====

  // ==== Buffs, rewards, stories, achievements (keep additions inside) ====
  // The screens and services these rules report to.
  data::ProgressPorts ProgressPorts;

  // -- Timed buffs (data_manager_buffs.cpp). Each running buff has one countdown routine,
  // on engine time: it stops while the game is paused and ignores the game speed. --
  // Grants seconds of a buff; adFlag marks a grant by advertisement, which adds the
  // buff's extra time from the second advertisement of a run on.
  void UseBuffItem(DefineEnum::StoreBuffType type, int32_t time, bool adFlag);
  // The buff advertisement's reward: AdBuffTime seconds of m_eNowBuffType, by advertisement.
  void UseBuffItem();
  // The countdown of one buff, resumed once per frame; a second start replaces the first.
  engine::Routine BuffItemActive(int32_t type);
  // Switches on and restarts every running buff (battle scene start, after the load).
  void BuffItemActiveInitialize();

  // -- Play-time rewards, hurdle rewards, the last wave's gold and advertisement waits
  // (data_manager_rewards.cpp, data_manager_ad_waits.cpp). --
  // Finds the first reward not yet taken; sets PlayRewardAllCompleteFlag when none is left.
  void PlayRewardInitialize();
  // A copy of the reward at NowPlayRewardIndex + offset; an empty record outside the list.
  DefineStruct::PlayRewardData NowPlayRewardData(int32_t offset) const;
  bool NextPlayRewardBeFlag(int32_t offset) const;
  // Grants the current reward, moves on, zeroes the play-reward clock and saves.
  void GetPlayReward();
  // The same without the grant: the caller streams the gold.
  void GetPlayRewardGold();
  // Hands out the first due hurdle reward through its popup: granted, marked and saved
  // together, only when the popup opened. False when none is due or the popup was refused.
  bool HudleReward();
  // Gold of the rewards of one hurdle, by reward type.
  void GrantHudleRewards(const std::vector<DefineStruct::HudleRewardInfo>& rewards);
  // Sum of the maximum gold of the monsters of the furthest wave's table wave.
  int32_t GetLastWaveTotalGold() const;
  // The gold pack bought with magic stones: GetLastWaveTotalGold() times the store's
  // factor, in 64 bits (32 bits overflow past a wave gold of 10,737,418). The store row
  // advertises and the gold-buy popup credits this one amount.
  int64_t GetStoreBuyGold() const;
  // Advertisement wait slots by StoreBuffType number, in device local time.
  void setAdLimitTime(int32_t slot);
  OrvModel::DateTime getAdLimitTime(int32_t slot) const;
  bool getAdViewPossibleFlag() const;
  bool getAdViewPossibleFlag(int32_t slot) const;
  // 300 s minus the seconds since the slot's last view; negative once the wait is over,
  // 0 for a slot outside 0-4.
  double getAdWaitMinTime() const;
  double getAdWaitMinTime(int32_t slot) const;

  // -- Stories, hunts and tips (data_manager_stories.cpp, data_manager_fairy_tips.cpp). --
  // Appends the chapters the furthest wave has reached.
  void Storyinitialize();
  // Counts the kill of a monster-table row towards the hunt of the current block.
  void AddMonsterKill(int32_t index);
  // Kill progress of chapter k in percent, rounded up; 0 past the list.
  int32_t GetStoryMissionPercent(int32_t index) const;
  int32_t GetStoryMissionCount(int32_t index) const;
  void CompeleteStory(int32_t index);
  // Completes every chapter before the current block.
  void CouponStoryComplete();
  void SetStoryGoldBonus();
  // The completed chapters' gold bonus in percent.
  float StoryGoldBonus() const;
  // The scenario to play after the wave that just ended, or -1.
  int32_t GetShowStoryFlag();
  std::vector<DefineStruct::StoryStepData> GetStorySetpData(int32_t scenario) const;
  int32_t GetMonsterKill(int32_t index) const;
  int32_t GetAllMonsterKillCount() const;
  int32_t GetAllItemGetCount() const;
  // The fairy's next tip, in the current language.
  std::string GetFairyTipText();

  // -- Achievements, titles, online achievements and special missions
  // (data_manager_achievements.cpp, data_manager_online_achievements.cpp,
  // data_manager_missions.cpp). Counts and targets of a chain are 64-bit. --
  int64_t GetAchievementNowCount(DefineEnum::AchievementConditionType type) const;
  // Some chain's current count has reached its step's target.
  bool isCompleteAchievement() const;
  // Claims the step of one chain (its row's button), when it is claimable.
  void GetAchievementReward(DefineEnum::AchievementConditionType type);
  // Claims the first claimable step: gold to pay, 0 for magic stones (streamed from
  // parentObject with the fly flag, credited at once without it).
  int32_t GetAchievementReward(engine::GameObject* parentObject, bool flyFlag);
  // Claims every claimable step and pays their gold, then saves.
  void GetCompleteAchievement(engine::GameObject* parentObject, bool flyFlag);
  void AchievementCreateCoin(int32_t gold, engine::GameObject* parentObject);
  void AchievementCreateMagicStone(int32_t magicStone, engine::GameObject* parentObject);
  // Moves a chain to a copy of its next step's row, or marks it finished.
  void SetNextAchievement(DefineEnum::AchievementConditionType type);
  // Refreshes the open steps from the table after the load, keeping their recorded counts.
  void AchievementInitialize();
  // The title being worked toward; an empty record once every title is reached.
  DefineStruct::AchievementTitleInfo GetAchievementTitle() const;
  std::string GetAchievementTitleString() const;
  void StartAchievementPop(const std::string& text);
  // Unlocks online rows first to end - 1 whose threshold the value has reached.
  void OnlineAchievementCheck(int32_t first, int32_t end, int32_t value);
  // Reports every unlocked online achievement not yet reported in this run, while signed
  // in; the online service adapter calls it after each sign-in.
  void ReportOnlineAchievements();
  bool GetPossibleSpecialMission() const;
  // The active mission's row, row 0 when none is left.
  DefineStruct::SpecialMissionInfo GetNowSpecialMissionData() const;

 private:
  // The identifiers reported to the online service in this run.
  std::set<std::string> m_vReportedOnlineAchievement;

  void SwitchBuffEffect(DefineEnum::StoreBuffType type, bool on);
  void StartBuffCountdown(int32_t type);
  void EndBuff(int32_t type);
  void ShowBuffOfferBubble(int32_t type);
  std::string Text(const std::string& key) const;
  // The open step of a condition, or null.
  DefineStruct::AchievementInfo* AchievementSlot(DefineEnum::AchievementConditionType type) const;
  bool isClaimableAchievement(DefineEnum::AchievementConditionType type) const;
  // The claimed step's end: next step, tip timer and new-mark.
  void FinishAchievementClaim(DefineEnum::AchievementConditionType type);
  void ShowMissionToast(DefineEnum::SpecialMissionType type, int32_t percent);

 public:
  // ==== end progress ====

  // ==== Save file (keep additions inside) ====
  // Writes the whole player state (data/save/save_writer.h). Dropped while another save
  // runs, before the start-up load has ended and while NotSaveFlag is set; a failure is
  // logged and leaves the previous save current.
  data::SaveOutcome SaveDataFile();
  // The start-up load with its fallbacks (data/save/save_loader.h), once per battle scene
  // after the full reset and the tables; ends with LoadDataFileCompleteFlag set.
  data::StartupLoadReport ReadDataFile();
  // A cloud snapshot body over the running state. True only when it was read whole and
  // applied; on false nothing changed, so nothing local may be replaced.
  bool ReadCloudSaveDataFile(DefineEnum::CloudDataType type, std::span<const uint8_t> DataBytes);
  // MD5 of "SaveData2.Data" in the temporary cache folder as 32 lower-case hexadecimal
  // digits, or "" without that file.
  std::string getCouponDataHashData() const;

  // Coupons kept on the device. ReadCounponData appends the table of "Data/Coupon" whole,
  // or nothing (false, with the reason) when it cannot be read.
  bool ReadCounponData(std::string* error = nullptr);
  std::shared_ptr<DefineStruct::couponObject> GetLocalCouponData(const std::string& code) const;
  bool isUsedCoupon(const std::string& code) const;
  // False when the code was used before; else marks it used, saves and answers true.
  bool useCoupon(const std::string& code);

  std::string m_strCouponDataMD5;  // from the older save format; nothing reads it
  // ==== end save ====

  // The hero of the battle scene runs (data::HeroRuns); false outside it.
  bool HeroRuns() const;

  data::DataManagerPorts Ports;
  // Advertising and the web API for the menus, popups and scenes, filled by app.
  data::PlatformPorts PlatformPorts;

 private:
  static constexpr std::string_view kStoryTimerName = "StoryNewButtonTimeProcess";
  static constexpr std::string_view kReleasedButtonSprite = "ui_skill_19";

  engine::Routine StoryNewButtonTimeProcess();
  engine::Routine LoadMainScene();

  // The eleven achievement counters other than m_nAchievementCompleteCount.
  void ZeroAchievementCounters();
  // Every equipment slot at level 0.
  void ResetEquipStorage();
  // The hero, first entry of HeroManager; null outside the battle scene.
  std::shared_ptr<data::IHero> FirstHero() const;
  // Per-run reset steps.
  void ResetRunCounters();
  void RebuildSpawnList();
  void DestroyLiveMonsters();
  void SetTabNewMarks();
  void HeroRun();
  void ShowHeldButtonsReleased();
};
