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
#include <string_view>

#include "data/data_manager_events.h"
#include "data/data_manager_fields.h"
#include "data/define_enum.h"
#include "data/ports/battle_services.h"
#include "data/ports/interface_services.h"
#include "data/tables/data_tables.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace data {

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
                    public data::DataManagerEvents {
 public:
  // The one game-state object, made on first use with its creation step run inside this
  // call. Null only when no engine is running.
  static DataManager* instance();

  // The creation step's network-clock synchronisation (blocking). Tests replace it so that
  // no time server is asked; null puts back the default.
  using ClockSync = std::function<void()>;
  static void SetNetworkClockSync(ClockSync sync);
  // Points the network clock at the configured time servers and the engine's real time,
  // then synchronises it once.
  static void SynchroniseNetworkClock();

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
  void ItemFastGetAll(float delay);

  // -- Boss tickets. The cap is twice the ticket price of the furthest wave's stage. --
  void AddTicket(int32_t count, bool coupon);
  void UseTicket(int32_t count);
  int32_t GetTicketCap() const;

  // ==== end combat ====

  // ==== Skills, equipment, fairies, runes (keep additions inside) ====

  // ==== end upgrades ====

  // ==== Buffs, rewards, stories, achievements (keep additions inside) ====

  // ==== end progress ====

  // ==== Save file (keep additions inside) ====

  // ==== end save ====

  data::DataManagerPorts Ports;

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
