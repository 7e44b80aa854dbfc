#pragma once
// HeroObject: the player's one fighter, on the object made from "Prefab/Object/Hero01".
//
// For now it is the smallest hero that plays a wave for real: it runs while no monster is
// at it, and once a monster touches it (a trigger contact with a body tagged "Monster") it
// strikes the head of DataManager::MonsterAttackList through DataManager::AttackOneMonster
// on its cool-down. A hero at 0 HP dies and loses the wave. Animations, criticals, skills,
// poison, stun and the fairy's revival come with the hero's own feature.
#include <memory>

#include "data/orv_status.h"
#include "data/ports/fighters.h"
#include "data/ports/stats_display.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/widget.h"  // before the slider, which needs it whole
#include "engine/ui/slider.h"

class DataManager;

namespace battle {

class HeroObject : public engine::Component, public data::IHero, public data::IHeroGear {
  QB_COMPONENT(HeroObject)
 public:
  HeroObject();
  HeroObject(const HeroObject& o);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::GameObject* other) override;

  // Running, with HP left: the world scrolls while this holds.
  bool isMoving() const;
  bool OnePunchRunningFlag() const { return false; }
  void SetGaugeBar(engine::GameObject* HpbarObject);
  engine::GameObject* HpBar() const { return m_HpBar.get(); }

  // data::IHero
  void AnimationPlayRun() override;
  void Pause(bool flag) override;
  OrvStatus& Stat() override { return *m_Stat; }
  engine::GameObject* HeroTransform() override { return gameObject(); }
  // data::IHeroGear
  void EquipmentEffect(DefineEnum::EquipmentType type, bool on) override;
  void ClearPoisonFlag() override {}

  const OrvStatus& stat() const { return *m_Stat; }
  // Blows struck (for the logs and tests).
  int32_t m_nStrikeCount = 0;

 private:
  void StrikeWhenReady(float gameTime);
  void ShowDeath();

  std::unique_ptr<OrvStatus> m_Stat;
  DataManager* DM = nullptr;
  engine::Handle<engine::GameObject> m_HpBar;
  engine::Handle<engine::ui::Slider> m_GaugeBar;
};

}  // namespace battle
