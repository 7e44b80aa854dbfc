#pragma once
// MonsterObject: one battle monster, on an object made from its template under
// "Prefab/Object/Monster/". The spawner binds its HP bar and hands it one monster-table row.
//
// For now it is the smallest monster that plays a wave for real: it walks in on one of
// five lanes, joins DataManager::MonsterAttackList at its first contact with the hero,
// walks on to its lane's stop line, strikes the hero through
// DataManager::AttackHeroToMonster on its cool-down, takes hits through
// DataManager::ApplyHitToMonster and, at 0 HP, leaves the lists, drops its gold and counts
// itself dead for the wave. The twenty-five kinds, animations, freezing, missiles and the
// kind reactions come with the monsters' own feature.
#include <cstdint>
#include <memory>

#include "data/tables/table_records.h"
#include "data/orv_status.h"
#include "data/ports/fighters.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/widget.h"  // before the slider, which needs it whole
#include "engine/ui/slider.h"

class DataManager;

class MonsterObject : public engine::Component, public data::IMonster {
  QB_COMPONENT(MonsterObject)
 public:
  MonsterObject();
  MonsterObject(const MonsterObject& o);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::GameObject* other) override;

  // Spawner's set-up, in this order.
  void CrazySetting();
  void SetGaugeBar(engine::GameObject* HpbarObject, int32_t WaveDataCount, int32_t MonsterCount);
  void SetUpStat(const DefineStruct::MonsterStat& row);
  void SetupStartPosition();
  void RevivalStateReset();

  // data::IMonster
  int32_t UnitCreateNumber() const override { return m_nUnitCreateNumber; }
  void Pause(bool /*flag*/) override {}
  void DeleteObject() override;
  OrvStatus& Stat() override { return *m_Stat; }
  bool isTrigger() const override { return m_bTrigger; }
  engine::GameObject* Monstertransform() const override { return gameObject(); }
  void DamageMonster(float damage, bool critical, bool oneShot, bool fairyCritical) override;
  void MissileDamageMonster(float damage, bool critical, bool bonusMissile) override;
  void AllAttackDamageMonster(float damage) override;
  void Freeze() override {}
  void SkillAttack() override {}
  void MonsterStop() override;
  void SetGaugeDepths(const data::MonsterGaugeDepths& /*depths*/) override {}

  int32_t m_nUnitCreateNumber = 0;
  int32_t m_nIndex = 0;
  bool bBossMonsterFlag = false;
  bool CrazyMonster = false;
  int32_t CreateGround = 1;
  DefineEnum::MonsterType m_eMonsterType = DefineEnum::MonsterType::Normal;
  DefineStruct::MonsterStat sMonsterStat;
  float fCoolTime = 0.f;

 private:
  void TakeHit(float damage);
  void Walk(float gameTime);
  void DyingStep();
  engine::Routine DieMotion();
  std::shared_ptr<data::IMonster> Self();
  float StopLineX() const;

  std::unique_ptr<OrvStatus> m_Stat;
  DataManager* DM = nullptr;
  bool m_bTrigger = false;
  DefineEnum::CharacterState BackupStat = DefineEnum::CharacterState::MOVE;
  engine::Handle<engine::GameObject> HpBar;
  engine::Handle<engine::ui::Slider> GaugeBar;
};
