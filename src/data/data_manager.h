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
#include <span>
#include <string>
#include <string_view>

#include "data/data_manager_events.h"
#include "data/data_manager_fields.h"
#include "data/define_enum.h"
#include "data/ports/interface_services.h"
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

  // ==== end combat ====

  // ==== Skills, equipment, fairies, runes (keep additions inside) ====

  // ==== end upgrades ====

  // ==== Buffs, rewards, stories, achievements (keep additions inside) ====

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
