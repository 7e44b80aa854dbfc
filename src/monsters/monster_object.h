#pragma once
// MonsterObject: the component of one battle monster. The spawner makes the object from
// its template, numbers it, rolls its rage (CrazySetting), binds its HP bar and hands it
// one monster-table row (SetUpStat), which also places it on a lane. From its first frame
// on it runs the per-frame routine of its kind until it dies or the wave is reset.
//
// Every reference it keeps to another object (its bar and the bar's widgets, its boss
// marks, its freeze effect, its missiles) is a weak handle: a part destroyed elsewhere
// reads empty and is skipped. The game-state object lists the monster by weak reference.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/orv_status.h"
#include "data/ports/fighters.h"
#include "data/tables/table_records.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "monsters/monster_kinds.h"

class DataManager;
class Util;

namespace engine {
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
namespace templates {
class Template;
}
namespace ui {
class Label;
class Slider;
class Sprite;
}  // namespace ui
}  // namespace engine

class MonsterObject : public engine::Component, public data::IMonster {
  QB_COMPONENT(MonsterObject)

 public:
  using CharacterState = DefineEnum::CharacterState;
  using MonsterType = DefineEnum::MonsterType;

  // The hero-blow, projectile and area intakes share one path; see DamageMonster.
  enum class HitPath { HeroBlow, Projectile, Area };

  // Each kind's one home: its per-frame routine, where it appears, and its answers to its
  // own blow, the stop line, a projectile and a hit. Empty hooks do nothing;
  // monster_kind_hooks.cpp holds the table.
  struct KindHooks {
    engine::Routine (MonsterObject::*routine)() = nullptr;
    // Where it appears once its lane is drawn; empty: its maker places it.
    void (MonsterObject::*place)(const Util& util) = &MonsterObject::WalkIn;
    void (MonsterObject::*chargeBlow)(float& damage) = nullptr;  // a melee blow starts its wind-up
    void (MonsterObject::*landBlow)(float& damage) = nullptr;    // a melee blow is about to land
    void (MonsterObject::*afterBlow)() = nullptr;                // its melee blow left the hero alive
    bool (MonsterObject::*atStopLine)() = nullptr;               // reached the hero: true leaves the fight
    bool (MonsterObject::*turnsAway)() = nullptr;                // a projectile is about to land: true turns it away
    void (MonsterObject::*reactToHit)(HitPath) = nullptr;        // after a hit and its death step
  };
  // The hooks of a kind; a kind the tables do not know gets the Normal kind's.
  static const KindHooks& HooksOf(MonsterType kind);
  // The kinds' hooks (monster_kind_hooks.cpp), by kind.
  void WalkIn(const Util& util);
  void RiseFromGround(const Util& util);
  void DropFromSky(const Util& util);
  void EarthQuakeBlow(float& damage);
  void SuperAttackBlow(float& damage);
  void AngryBlow(float& damage);
  void StunHero();
  void PoisonHero();
  bool Escape();
  bool AbsorbProjectile();
  bool PassWhileFadingOut();
  void ReviveReaction(HitPath path);
  void InvincibleReaction(HitPath path);
  void SuperInvincibleReaction(HitPath path);
  void BombReaction(HitPath path);

  // ---- Engine callbacks ----
  // The creation step: fresh stats in MOVE, speed factors 1, parts cached, listener bound.
  void Awake() override;
  // The first run: starts the kind's routine.
  void Start() override;
  // HP bar value and position.
  void LateUpdate() override;
  // Contact with the hero.
  void OnTriggerEnter2D(engine::GameObject* other) override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // ---- What the game-state object asks (data::IMonster) ----
  int32_t UnitCreateNumber() const override { return m_nUnitCreateNumber; }
  void Pause(bool flag) override;
  void DeleteObject() override;
  OrvStatus& Stat() override { return m_Stat; }
  bool isTrigger() const override { return m_bTrigger; }
  engine::GameObject* Monstertransform() const override { return gameObject(); }
  void DamageMonster(float fAttackDamage, bool isCritical, bool OnshotFlag, bool FairyCritical) override;
  void MissileDamageMonster(float fAttackDamage, bool isCritical, bool BonusMissile) override;
  void AllAttackDamageMonster(float fAttackDamage) override;
  void Freeze() override;
  void SkillAttack() override;
  void MonsterStop() override;
  void SetGaugeDepths(const data::MonsterGaugeDepths& depths) override;

  // ---- Set-up by the spawner (data::IMonster) ----
  void SetUnitCreateNumber(int32_t number) override { m_nUnitCreateNumber = number; }
  void SetBossMonsterFlag(bool boss) override { bBossMonsterFlag = boss; }
  void CrazySetting() override;
  // Binds the bar; WaveDataCount rows in the wave's spawn list, MonsterCount this spawn's
  // place among them (from 0), so that earlier spawns draw above later ones.
  void SetGaugeBar(engine::GameObject* HpbarObject, int32_t WaveDataCount, int32_t MonsterCount) override;
  void SetUpStat(const DefineStruct::MonsterStat& row) override;
  // The set-up of a copy split off by a SmallDevil; its maker places it.
  void AddCharacterSetUpStat(const DefineStruct::MonsterStat& row);
  void SetupStartPosition();
  void BossSpriteOn() override;
  // The developer switch of the bar's HP and attack labels.
  void GaugeOnOff(bool flag) override;

  // ---- States ----
  void AttackSpeedSet();
  void RevivalStateReset() override;
  void EndFreeze();
  void CompleteListener(const engine::TrackEntry& entry);

  // The routines, each run on this monster and ended with it.
  engine::Routine NormalAttackMonster();
  engine::Routine LongAttackMonster();
  engine::Routine GroundUpAttackMonster();
  engine::Routine SkyDownAttackMonster();
  engine::Routine DieWithFriendHealMonster();
  engine::Routine HideNShowMonster();
  engine::Routine RunnerMonster();
  engine::Routine HealMonster();
  engine::Routine SmallDevilMonster();
  engine::Routine SwordClearMonster();
  // One throw at the hero, and the words of a sword lock by one of this monster's missiles.
  void MonsterMissileAttack(DefineEnum::MonsterMissileType MissileType);
  void FairyFreeze();
  engine::Routine MoreMove();
  engine::Routine DieMotion();
  engine::Routine AttackProcess();
  engine::Routine HpGaugeHide();
  // The self-destruction of the SuicideBombing kind, started by its reaction to a hit.
  engine::Routine SuicideBombing();
  // The hit flash of a hero blow: the tint turns orange and back.
  engine::Routine DamageEffect();
  // A short push back and return; offered, nothing in the battle starts it.
  engine::Routine AttackNuckBackAnimation();

  // The companion gold of a projectile hit of `Damage` points.
  void FairyDamageBonusGold(float Damage);
  void EndInvinchible();

  // The routine a kind runs (by name); a kind the tables do not know runs the melee routine.
  std::string KindRoutineName() const;
  monster_kind::Routine KindRoutine() const;
  // This monster as the game-state object lists it.
  std::shared_ptr<data::IMonster> SharedMonster();

  // ---- Identity and kind ----
  int32_t m_nUnitCreateNumber = 0;  // set by the spawner before the set-up
  int32_t m_nIndex = 0;
  MonsterType m_eMonsterType = MonsterType::Normal;
  DefineStruct::MonsterStat sMonsterStat;
  bool CrazyMonster = false;
  bool bBossMonsterFlag = false;

  // ---- Placement ----
  int32_t CreateGround = 0;
  int32_t ShowMin = 0;
  int32_t ShowMax = 0;
  float scaleY = 0.f;
  float m_fConstGap = 0.f;
  float SpriteHeight = 0.f;

  // ---- Timing and motion ----
  float fCoolTime = 0.f;
  float RunAnimationSpeed = 1.f;
  float fFreezeMoveSpeedAnimationBackup = 1.f;  // the animation speed factor
  float fFreezeMoveSpeedBackup = 0.f;
  float fFreezeAnimationTimeBackup = 0.f;
  bool bFreezeFlag = false;
  CharacterState BackupStat = CharacterState::NONE;

  // ---- Flags of the blows, reactions and kinds ----
  bool isInvinchible = false;
  bool isAngryAttack = false;
  bool isSuicideBombingFlag = false;
  bool isRevival = false;
  bool bDamagingFlag = false;  // while set the bar stays where it is
  int32_t nFairyDamageTotalAcc = 0;
  float fFairyDamageAcc = 0.f;
  bool m_bHideNShow = false;
  bool MissileAttackFlag = false;

  // What the special kinds' routines keep, set at their first step.
  struct KindState {
    float ShowTime = 0.f;   // the fade: game seconds in the current span
    float HealTime = 0.f;   // the heal: game seconds walked since the last roll
    float ClearTime = 0.f;  // the sword clear: likewise
    bool isRunnerFlag = false;
    float RunnerTime = 0.f;  // the sprint's seconds, or the split's clock
    bool isRunnerEffectFlag = false;
    bool SmallDevilFlag = false;
    DefineStruct::MonsterStat mStat;  // the row a split copy is made from
  };
  KindState m_Kind;
  float fHpRefreshTime = 0.f;

  // ---- Parts (set on the template; found on the object when left empty) ----
  engine::Handle<engine::SkeletonAnimation> AnimationObject;
  engine::Handle<engine::ui::Label> MonsterIndexLabel;

  // ---- HP bar and marks ----
  engine::Handle<engine::GameObject> HpBar;
  engine::Handle<engine::ui::Slider> GaugeBar;
  engine::Handle<engine::ui::Sprite> GaugeBakcground;
  engine::Handle<engine::ui::Sprite> GaugeForground;
  engine::Handle<engine::ui::Label> GaugeLabel;
  engine::Handle<engine::ui::Label> AttackLabel;
  engine::Handle<engine::GameObject> BossSpriteObject;
  engine::Handle<engine::GameObject> CrazySpriteObject;
  engine::Handle<engine::GameObject> BossEffect1;
  engine::Handle<engine::GameObject> BossEffect2;
  engine::Handle<engine::GameObject> FreezeEffectObject;

  // ---- Missiles ----
  std::shared_ptr<const engine::templates::Template> MissileObject;
  std::vector<engine::Handle<engine::GameObject>> MissileList;

 private:
  DataManager* DM() const;
  // This frame's game time: frame time x game speed (none without the game-state object).
  float GameFrame() const;
  data::IHero* Hero() const;
  // The hero's node; null without a hero.
  engine::GameObject* HeroNode() const;
  bool HeroRuns() const;
  CharacterState State() const { return m_Stat.CharacterState(); }
  void SetState(CharacterState state) { m_Stat.SetCharacterState(state); }

  // How a routine's step by state differs from the melee one.
  struct StepRules {
    void (MonsterObject::*attack)(float gameTime);
    void (MonsterObject::*move)(float gameTime);
    bool dyingFromAttack;                               // ATTACK sets DYING when HP is below 0
    bool gameClockElsewhere;                            // the states not named advance the cool-down by game time
    bool bossDeadSlow;                                  // a boss plays "dead" at speed 1
    void (MonsterObject::*everyFrame)(float gameTime);  // before the state's step; may be null
    void (MonsterObject::*afterDying)();                // after the DYING step; may be null
  };
  static const StepRules kMeleeRules;
  static const StepRules kThrowerRules;
  static const StepRules kCeremonyRules;
  static const StepRules kFriendHealRules;
  static const StepRules kFadeRules;
  static const StepRules kRunnerRules;
  static const StepRules kHealerRules;
  static const StepRules kSplitRules;
  static const StepRules kClearRules;
  // One step of a routine, by state.
  void SharedStep(const StepRules& rules);
  void AttackStep(float gameTime);
  // The blow once the cool-down is full: "attack", ATTACKING and the blow routine.
  void StrikeWhenReady();
  void WalkStep(float gameTime);
  // The monster's own walk in a frame of that much game time (the scroll not included).
  float WalkAmount(float gameTime) const;
  void MoveLeft(float distance, bool clamp);
  void DyingStep(float deadSpeed);
  // The throwers' steps and their throw once the cool-down is full.
  void ThrowerAttackStep(float gameTime);
  void ThrowerMoveStep(float gameTime);
  void ThrowWhenReady();
  // The entry ceremony: the growth or fall on real time, and the end of the wait.
  engine::Routine CeremonyMonster();
  void StartEntryMotion();
  void EndCeremony();
  // The six special kinds: one routine on the shared step, with the steps of their kinds.
  engine::Routine SpecialRoutine(const StepRules& rules);
  void BeginKindState();
  void FadeStep(float gameTime);
  void RunnerAttackStep(float gameTime);
  void SprintStep(float gameTime);
  void HealWalkStep(float gameTime);
  void FriendHeal();
  void SplitWalkStep(float gameTime);
  void Split();
  void ClearWalkStep(float gameTime);
  // The coins (normal mode) and ticket of a monster going out.
  void DropGoldAndTicket();

  // Plays an animation on track 0 at a time scale; nothing without a skeleton.
  void PlayAnimation(const char* name, bool loop, float timeScale);
  void ApplyStatRow(const DefineStruct::MonsterStat& row);
  void LoadMissileTemplate();
  void LeaveMonsterLists();
  void DestroyParts(bool bar);
  engine::Routine FreezeTimer();

  void TakeHit(HitPath path, float damage, bool critical, bool oneShot, bool bonusMissile);
  // The damage text and effects of a hero blow that landed for `taken` points.
  void ShowHeroBlow(int32_t taken, bool critical, bool oneShot);
  void DeathStep();
  bool Revive(HitPath path);
  void BecomeInvincible(DefineEnum::EffectType effect, float seconds);
  // The rest of a finished explosion: out of the lists, coins, ticket, counts, gone.
  void EndByExplosion();

  // Presentation through the battle's effect manager; skipped while it is absent.
  void Words(const char* textKey);
  void AttachEffect(DefineEnum::EffectType type);

  OrvStatus m_Stat;
  bool m_bTrigger = false;
  engine::Handle<engine::Collider2D> m_BoxCollider;
  engine::EventOf<const engine::TrackEntry&>::Id m_nCompleteListener = 0;
  double m_fFreezeEndTime = 0;  // real time at which the running freeze ends
};
