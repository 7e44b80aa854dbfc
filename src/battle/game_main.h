#pragma once
// GameMain: the controller of the battle scene "Main". It links itself and the game-state
// object both ways (DM and DataManager::GM), loads the tables and the save when the scene
// is created, places the hero, and then drives the battle: every fixed step it advances the
// game clocks, every frame it runs the wave state machine of the current mode, the back
// key, the automatic skills and the 10-second autosave.
//
// Its operations are spread over files by concern: game_main.cpp (creation and first
// step), game_main_loop.cpp (fixed and frame step), game_main_wave_init.cpp (wave set-up
// and unlocks), game_main_single.cpp (normal-mode update, clear animation, wave title and
// buttons), game_main_wave_end.cpp (the wave-end routine), game_main_spawn.cpp (spawning),
// game_main_revival.cpp (revival and buff buttons, curtains), game_main_touch.cpp,
// game_main_buffs.cpp and game_main_ai.cpp (touch and automatic combat, the automatic
// player), game_main_skills.cpp (the skill buttons), game_main_hud.cpp (heads-up texts and
// the tabs), game_main_actions.cpp (potion, buffs, automatic achievements, skill reset),
// game_main_side.cpp (side routines), game_main_pause.cpp (pause, quit, developer hooks),
// game_main_treasure.cpp (the chest) and game_main_pending.cpp (what the
// neighbouring battle features will fill).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/main_scene_refs.h"
#include "battle/ports/controller_services.h"
#include "data/date_time.h"
#include "data/define_enum.h"
#include "data/ports/battle_controller.h"
#include "data/ports/fairy_stage.h"
#include "data/ports/pools.h"
#include "data/ports/progress_ports.h"
#include "data/ports/skill_buttons.h"
#include "data/ports/stats_display.h"
#include "data/tables/table_records.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/sound/sound_list.h"

class DataManager;

namespace data {
class IMonster;
}

namespace engine {
class TrackEntry;
}

namespace battle {

class BackgroundManager;
class HeroObject;

// Why the battle could not start; empty while it runs.
struct StartFailure {
  std::string strMessage;
};

class GameMain : public engine::Component,
                 public data::IBattleController,
                 public data::IFairyStage,
                 public data::ISkillButtons,
                 public data::IBattleHud,
                 public data::IProgressHud,
                 public data::IDeveloperTools {
 public:
  const char* TypeName() const override { return "GameMain"; }

  // The scene's objects and the services; given before the object is activated.
  void Bind(MainSceneRefs refs, BattleServices services);
  static GameMain* Current();

  // ---- Engine callbacks ----
  void Awake() override;  // creation step
  void Start() override;  // first step
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  // Quitting saves, with the loot still in flight credited first.
  void OnApplicationQuit() override;

  // ---- Scene set-up, wave set-up and unlocks ----
  void WaveInit(bool FirstFlag);
  void WaveLimitProcess(bool FirstFlag);
  // Gives each skill button its name and its locked or unlocked look, and shows it.
  void SkillButtonInitialize();
  // Each skill button resumes the saved state of its skill.
  void ResumeSkills();
  void WaveButton();
  void EndMoveAnimation();
  // World of a wave, 1 to 10.
  static int32_t WorldOfWave(int32_t wave);
  // Music of a wave: the second track from wave 499 on.
  static int32_t MusicOfWave(int32_t wave);

  // ---- Normal mode ----
  void SingleUpdate();
  void StartGameReset(bool First);
  void StartWaveClearAnimation(bool perfect);
  void StartTitlePlay();
  void ReTryButtonProcess();
  void NextWaveButtonProcess();
  void PrevButtonProcess();
  // The wave after a won wave: +2 after a perfect clear once the highest wave passed 20,
  // except from a wave whose number ends in 9.
  static int32_t NextWaveStep(int32_t nowWave, int32_t lastPlayWave, bool perfectClear);
  // The wave replayed after a loss: one back, never below the start of its ten-wave group.
  static int32_t WaveAfterLoss(int32_t nowWave);

  // ---- Spawning ----
  void MonsterCreateProcess();

  // ---- Revival, buffs and curtains ----
  void RevivalToAdWatchButtonClick();
  void RevivalToMagicStoneButtonClick();
  void FreeRevival();
  void OnBuffAdsShowResultCallBack(bool finished);
  void BuffButtonProcess(DefineEnum::StoreBuffType type);
  // Spends gold on the cheapest hero stat levels until none is affordable.
  void AutoUpgradeButtonClick();

  // ---- Heads-up texts and the bottom tabs (game_main_hud.cpp) ----
  void GameTextSetting();
  engine::Routine TabLoadProcess();
  void ClickStoryButton();
  void ClickCharacterStatButton();
  void ClickSkillStatButton();
  void ClickEquipmentButton();
  void ClickStoreButton();
  // The store tab scrolled back to its first row and every shown row redrawn.
  void ShowStoreFromTop();
  void ClickAchievementButton();
  void ClickHideTab();
  void PreferencesOpen();
  void ClickComebackGoldButton();
  void ClickFreeMagicStone();
  void callbackBanner();
  void BannerProcess() {}
  void HideAfterMethod() {}

  // ---- Potion, automatic achievements, skill reset (game_main_actions.cpp) ----
  void MagicPosionClick();
  void BuffButtonClick0();
  void BuffButtonClick1();
  void BuffButtonClick2();
  void BuffButtonClick3();
  void BuffButtonClick4();
  void AutoAchievementButtonClick();
  void SkillTimeReset();

  // The free magic-stone factory's day: on a network date other than the saved one, ten
  // claims and a first wait of 60 s from today's midnight; nothing on an unsynchronised clock.
  void SetFactoryDay();

  // ---- Treasure chest (game_main_treasure.cpp) ----
  void CreateTreasureBox();

  // ---- Side routines (game_main_side.cpp) ----
  engine::Routine PlayReward();
  void PlayRewardButtonClick();
  engine::Routine AchievementPopRoutine(std::string comment);
  engine::Routine SpeechBubbleProcess();
  engine::Routine FairyMovement();
  engine::Routine WelcomePopup(bool isStoryPopup);
  void GameClearAfterTutorial();
  void StartWelcome(bool isStoryPopup);
  void StartSpeechBubble();
  void StartSideRoutines();
  // Minutes and seconds of a remaining time, minutes in total ("62:05" for 3,725 s).
  static std::string CountdownText(float seconds);
  // Frame time in game time: stands still while paused.
  float GameFrameTime() const;

  // ---- Pause, quit and developer hooks (game_main_pause.cpp) ----
  void OnApplicationPause(bool paused) override;
  void ContinueEndProcess();
  void CheetButtonClick();
  void GameInitButton() override;
  void GameMoney1000Button() override;
  void GameWaveResetButton() override;
  void AutoSkillCheck() override;
  void AutoAchievementCheck() override;
  void AutoStatUpgradeCheck() override;
  void GameMoneyResetButton();
  void GameSpeedResetButton();
  void MapInitialize() {}
  void CommunityPageClick() {}

  // ---- Touch and automatic combat (game_main_touch.cpp, game_main_ai.cpp) ----
  // One attack tick (sword energy) and one heal tick, each at most once per 0.1 s of game
  // time with one tick's carry.
  void AttackTouchProcess();
  void HealTouchProcess();
  // The bonus missiles of a press of the attack button: 2 under the speed buff, else 1.
  void PressBonusMissiles();
  // One bonus missile from the attacker fairy at the nearest monster, when the hero fights
  // a wave with monsters on the field; false (nothing thrown) otherwise.
  bool LaunchBonusMissile();
  // The automatic player: upgrades, achievements, and attack or heal by the hero's HP.
  void AIProcess();
  // The on-screen auto buttons: a press switches on, or spends 0.1 of the switch-off budget.
  void AutoAttackButton();
  void AutoHealButton();
  // Normal, Push, Limit, Normal...: only under Push do the held buttons act.
  void ChangeTouchType();
  void AttackerFairyAnimationCompleteListener(const engine::TrackEntry& entry);
  void HealerFairyAnimationCompleteListener(const engine::TrackEntry& entry);
  // Heals in ticks of 0.1 s for one second of frame time.
  engine::Routine Heal();
  // Plays "attack1" once at speed 1 on the hero.
  void CompleteListener();

  // ---- Skill buttons (game_main_skills.cpp) ----
  // The button of that skill is shown and idle.
  bool SkillButtonIsComplete(int32_t skill) const;
  void SkillButtonUseSkill(int32_t skill);

  // ---- Boss mode and loading curtains (game_main_boss.cpp) ----
  // The boss-mode state machine, once per frame while the mode is Boss.
  void BossUpdate();
  // Creates the boss of the stage BossStageIndex (set-up step 3).
  void BossModeMonsterCreate();
  // The warning of a boss (and of a normal wave's strong monster): after 0.5 s of real time
  // over the game speed the battle stands still for 1 s of real time while the two warning
  // sprites sweep across, then BossReset 0.5 s later.
  engine::Routine BossSpriteReset();
  // Both warning sweeps back to their beginning.
  void BossReset();
  // Opens the curtains after 1 s of engine time.
  engine::Routine FadeOutLoadingPage();
  // The heads-up boss button: the boss stage list above wave 20, else the lock toast.
  void ClickBossStageButton();
  // The boss's stat record from its monster-table row and its stage row (HP 5,000,000).
  static DefineStruct::MonsterStat BossStat(const DefineStruct::MonsterStat& base,
                                            const DefineStruct::WorldBossMonsterInfo& stage);
  // One step-up's growth: att + trunc(stepAttack x att), the product in single precision.
  static int64_t GrownBossAttack(int64_t att, float stepAttack);

  // ---- data::IBattleController ----
  void LoadingPageStart() override;
  void SetHeldButtonSprite(std::string_view spriteName) override;
  void SetHeldButtonSprites(std::string_view healSprite, std::string_view attackSprite) override;
  engine::GameObject* camTransform() override { return refs.BattleCamera.get(); }
  void SetSwordNoToMonsterFlag(bool flag) override { SwordNoToMonsterFlag = flag; }
  std::vector<engine::Collider2D*> GroundCollider2D() override;
  void SetBossStageTicketLabel(std::string_view text) override;

  // ---- data::IFairyStage ----
  engine::Handle<engine::SkeletonAnimation> FairyAnimation(DefineEnum::FairyType type) override;
  engine::Handle<engine::GameObject> FairyBackgroundEffect(DefineEnum::FairyType type) override;
  void AutoHealBuff(bool flag) override;
  void AutoAttackBuff(bool flag) override;

  // ---- data::IProgressHud (buff effects and labels, rewards, achievements) ----
  void AccSpeedBuff(bool flag) override;
  bool SetBuffButtonTimeLabel(DefineEnum::StoreBuffType type, std::string_view text) override;
  void ShowBuffAddPopup(DefineEnum::StoreBuffType type, int32_t depth, std::string_view text) override;
  void HideBuffAddPopup(DefineEnum::StoreBuffType type) override;
  void PlayRewardNextProcess() override;
  void HideComebackGoldButton() override;
  void GotoAchievement() override;
  void GotoStore() override;
  void StartAchievementPop(std::string_view text) override;

  // ---- data::ISkillButtons, data::IBattleHud ----
  bool isSkillButtonActiveAndEnabled(int32_t skill) const override;
  void ShowPosionButtonX(bool shown) override;

  // ---- State ----
  DataManager* DM = nullptr;
  MainSceneRefs refs;
  BattleServices services;
  engine::Handle<HeroObject> Hero;
  std::optional<StartFailure> startFailure;

  float TickTime = 0.f;
  float TouchAttackTime = 0.f;
  float TouchHealTime = 0.f;
  float bossStagePlayTime = 0.f;
  // Boss fight: the score on the label, the boss clock's next step and last step-up, the boss.
  int64_t BossScore = 0;
  int32_t bossStageUpStepLimitTime = 0;
  float bossPlayBackupTime = 0.f;
  std::weak_ptr<data::IMonster> BossMonsterObject;
  bool AutoAttackFlag = false;
  bool AutoHealFlag = false;
  float AutoAttackTime = 1.f;
  float AutoHealTime = 1.f;
  float AutoBonusMissileTime = 0.f;
  float AutoUpgradeTickTime = 0.f;
  float AutoAchievementTickTime = 0.f;
  float AutoEquipemntTickTime = 0.f;
  float AIAttackHealHpPercent = 0.f;
  float HeroDeathAfterLiveNowTime = 0.f;
  float m_fDataSaveTime = 0.f;
  float GameWaitTime = 0.f;
  float loadingTime = 0.f;
  // The scene starts with the automatic next wave on.
  bool AutoNextFlag = true;
  bool RevivalButtonClickFlag = false;
  bool FirstPlayFlag = false;
  bool LoadingFinishFlag = false;
  bool ReviewPopupFlag = false;
  bool BannerPopupFlag = false;
  int32_t LoseBackUpNowStage = 0;
  int32_t WorldNumber = 1;
  bool SwordNoToMonsterFlag = false;
  ObjectRef TreasureBackupObject;
  ObjectRef SpeechBubble;
  std::string TimeFormat = "{0:d2}:{1:d2}";
  std::string GoldFormat = "{0:#,##0}";

  // Autosaves made by the frame step (counted for the logs and tests).
  int32_t m_nAutoSaveCount = 0;
  // Rows of the current spawn list that have been handled (spawned or skipped).
  std::vector<bool> m_vRowHandled;
  size_t m_nFirstOpenRow = 0;
  // Waves lost in this scene (the ones not saved by a revival).
  int32_t m_nLostWaves = 0;
  // 1 once the tab panels have been prepared.
  int32_t InitTickCount = 0;
  // The scrolling background of the battle world.
  engine::Handle<BackgroundManager> BM;

 private:
  // Wave-end routine, wave-clear animation and wave title.
  engine::Routine GameReset(bool First);
  engine::Routine WaveClearAnimationPlay(bool perfect);
  engine::Routine TitlePlay();
  // One frame of a fade of the black-out; true once the fade is over.
  bool FadeStep(bool toBlack, float& percent, float fadeTime);
  engine::Routine MoveFlowHero(engine::Vec3 from, engine::Vec3 to, float seconds);

  // The hero has HP left and is neither dying nor dead.
  bool HeroFighting() const;
  // Sets a fairy's animation by name (asking again for the last name changes nothing).
  void SetFairyAnimation(DefineEnum::FairyType type, std::string_view name);
  // Listens to the fairies' animation ends.
  void SubscribeFairyListeners();
  // The fairy's look when its tick did not act: running outside play, dead by a fallen hero.
  void FairyWithoutTick(DefineEnum::FairyType type);
  // Adds HP up to the maximum; a heal below it counts one TouchHeal achievement.
  void HealHero(HeroObject& hero, int64_t amount);

  // Creation-step parts.
  bool LoadTablesAndSave();
  void CreateHero();
  void SetUpPhysicsLayers();
  // First-step parts.
  void ShowStartPanel();

  // Frame-step parts.
  void CheckBackKey(bool* skipRest);
  void UseAutomaticSkills();
  void Autosave();

  // Wave-end parts.
  void ShowNextWavePanel();
  void NextWaveCountdown(int32_t& WaitTimeBackup, int32_t WaveMissionPercent);
  void AdvanceAfterWin();
  void HideRevivalButtons();
  void ShowTouchHints(bool left, bool right);
  void SetNextButtonSprite(std::string_view sprite);

  // The two loading curtains start from just off screen: -w and w + 1, w their widths.
  void ArmCurtains();
  // Re-armed and played back: the curtains open.
  void OpenCurtains();
  // The closing curtain's duration and a second of real time have passed since loadingTime.
  bool CurtainDelayPassed() const;
  // Boss mode's set-up (its INIT) and fight step (its PLAY).
  void BossStageSetUp();
  void BossFightStep();

  // Revival.
  void CommonRevival();
  bool RevivalWindowOpen() const;

  // Spawning.
  void SpawnRow(size_t u, const DefineStruct::WaveData& row);
  void DecideTreasureChest();

  // Opens a popup over the battle; a refused one (not built yet, or busy) is logged.
  bool OpenPopup(DefineEnum::PopupType type);
  // Brings the hidden tab panel back, as a tab button does first.
  void ShowTabPanel();
  // A tab's tutorial step and the saved flag that marks it done.
  struct TutorialStep {
    DefineEnum::TutorialType type;
    size_t savedFlag;
  };
  // What every tab button does before its own refresh.
  void TabButtonPressed(DefineEnum::ActiveTabType type, std::optional<TutorialStep> step);

  // Network time, only from a synchronised clock.
  std::optional<OrvModel::DateTime> NetworkNow() const;

  // Helpers.
  std::string Text(std::string_view key) const;
  void SetLabel(const LabelRef& label, const std::string& text) const;
  void PlaySound(OrvSound::eSound sound, float volume = 0.6f) const;
  float Now() const;
  void UnlockShow(engine::GameObject* anchor, bool FirstFlag);

  std::shared_ptr<data::ILabelWriter> m_labelWriter;
  std::shared_ptr<data::IPoolFactory> m_poolFactory;
  engine::Event::Id m_skillRefreshId = 0;
  engine::Event::Id m_waveButtonId = 0;
  std::optional<DefineEnum::PopupType> m_pausedForPopup;
  // The speech bubble's size as the scene made it; its growth is relative to it.
  std::optional<engine::Vec3> m_bubbleScale;
};

}  // namespace battle
