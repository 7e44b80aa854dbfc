#pragma once
// HeroObject: the player's one fighter, a component on the object made from
// "Prefab/Object/Hero01" when the battle scene is set up, and the only entry of
// DataManager::HeroManager. It runs while no monster is at it, swings on its cool-down
// once a monster touches it, lands its hits on the animation events (payloads 2 and 3)
// and hands each to the game-state object, and suffers poison, stun, death and the healer
// fairy's revival. Every hero clock is game time (frame time x GameSpeed).
//
// Its references to other objects (bar, glows, the game-state object) are weak handles.
#include <cstdint>
#include <memory>
#include <string>

#include "data/orv_status.h"
#include "data/ports/fighters.h"
#include "data/ports/stats_display.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class DataManager;

namespace engine {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
namespace ui {
class Slider;
}
}  // namespace engine

namespace battle {

class HeroObject : public engine::Component, public data::IHero, public data::IHeroGear {
  QB_COMPONENT(HeroObject)

 public:
  using CharacterState = DefineEnum::CharacterState;

  // Seconds the stuck guard lets a swing play before it gives up on its completion.
  static constexpr float kAttackBugTime = 3.f;
  // Animation speeds of the run and of the death.
  static constexpr float kRunSpeed = 1.5f;
  static constexpr float kDeadSpeed = 0.2f;

  // ---- Engine callbacks ----
  // The creation step; also clears the revival cool-down flag, since the routine that
  // would clear it belonged to the hero of an earlier battle scene.
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::GameObject* other) override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // ---- What the game-state object asks (data::IHero, data::IHeroGear) ----
  void AnimationPlayRun() override;
  void Pause(bool flag) override;
  OrvStatus& Stat() override { return m_Stat; }
  const OrvStatus& stat() const { return m_Stat; }
  engine::GameObject* HeroTransform() override { return gameObject(); }
  void EquipmentEffect(DefineEnum::EquipmentType eType, bool on) override;
  void ClearPoisonFlag() override { m_bPoisonFlag = false; }

  // ---- For the battle and the monsters (data::IHero) ----
  // Running with HP left: the world scrolls.
  bool isMoving() const override;
  // The first hit after a run is killing its target at once: the world scrolls on.
  bool OnePunchRunningFlag() const override { return OnpunchFlag && FirstAttackFlag; }
  bool isFirstAttack() const override { return FirstAttackFlag; }
  void SetHeroPoison() override;
  void SetHeroStun() override;
  void SetGaugeBar(engine::GameObject* HpbarObject);
  void HeroDataReset();

  // ---- Animation listeners and the hit ----
  void CompleteListener(const engine::TrackEntry& entry);
  void RunEvent(const engine::TrackEntry& entry, const engine::SkeletonEvent& e);
  void AttackFromEvent();

  // ---- Routines, run on the hero by name ----
  engine::Routine DieMotion();
  engine::Routine HeroPoison();
  engine::Routine HeroStun();
  engine::Routine FairyRevival();

  // ---- Fields ----
  engine::Handle<engine::SkeletonAnimation> AnimationObject;
  engine::Handle<engine::SkeletonAnimation> AnimationRenderer;
  engine::Handle<engine::ui::Slider> GaugeBar;
  engine::Handle<engine::GameObject> HpBar;
  float CoolTime = 0.f;
  bool m_bMoveAfterAttackFlag = true;
  float RunTime = 0.f;
  bool m_bPoisonFlag = false;
  int32_t nPoisonTime = 0;
  bool FirstAttackFlag = false;
  bool OnpunchFlag = false;
  float AttackBugTime = 0.f;
  bool m_bisCritical = false;
  engine::Handle<engine::GameObject> SwordEffect1;
  engine::Handle<engine::GameObject> SwordEffect2;
  engine::Handle<engine::GameObject> HeadEffect;
  engine::Handle<engine::GameObject> BodyEffect;
  engine::Handle<engine::GameObject> ShieldEffect;

 private:
  DataManager* DM() const;
  CharacterState State() const { return m_Stat.CharacterState(); }
  void SetState(CharacterState state) { m_Stat.SetCharacterState(state); }
  float GameTime() const;

  // The cool-down of the next swing.
  float NextCoolTime() const;
  void StartSwing();
  // After a swing or the stuck guard: on to the engaged monster, or running again.
  void EndSwing();
  void ShowDeath();
  bool TryFairyRevival();
  void PlayAnimation(const char* name, bool loop, float timeScale);
  void SetGreenTint(float green);

  OrvStatus m_Stat;
  engine::Handle<DataManager> m_DM;
  engine::EventOf<const engine::TrackEntry&>::Id m_nCompleteListener = 0;
  engine::EventOf<const engine::TrackEntry&, const engine::SkeletonEvent&>::Id m_nEventListener = 0;
};

}  // namespace battle
