#include "battle/hero_object.h"

#include "framework/util/util.h"
#include "battle/hp_gauge.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/layers.h"
#include "engine/templates/component_registry.h"

using namespace DefineEnum;

namespace battle {

namespace {

bool Dead(CharacterState s) { return s == CharacterState::DIE || s == CharacterState::DYING; }

}  // namespace

HeroObject::HeroObject() : m_Stat(std::make_unique<OrvStatus>()) {}

// A copy gets a fresh stat record; the state object fills it at the wave set-up.
HeroObject::HeroObject(const HeroObject& o) : engine::Component(o), m_Stat(std::make_unique<OrvStatus>()) {}

void HeroObject::Awake() {
  DM = DataManager::instance();
  gameObject()->SetLayer(engine::Layers::NameToLayer("Hero"));
}

bool HeroObject::isMoving() const { return m_Stat->CharacterState() == CharacterState::MOVE && m_Stat->HP() > 0; }

void HeroObject::AnimationPlayRun() {
  m_Stat->SetCharacterState(CharacterState::MOVE);
  if (DM) DM->PetAnimation(FairyType::Healer, FairyAnimationType::Running);
}

void HeroObject::Pause(bool /*flag*/) {}

void HeroObject::EquipmentEffect(EquipmentType /*type*/, bool /*on*/) {}

void HeroObject::SetGaugeBar(engine::GameObject* HpbarObject) {
  m_HpBar = engine::MakeHandle(HpbarObject);
  m_GaugeBar = engine::MakeHandle(HpbarObject ? HpbarObject->GetComponentInChildren<engine::ui::Slider>(true) : nullptr);
}

void HeroObject::OnTriggerEnter2D(engine::GameObject* other) {
  if (!other || !other->CompareTag("Monster")) return;
  const CharacterState s = m_Stat->CharacterState();
  if (Dead(s) || s == CharacterState::ATTACKING || s == CharacterState::STUN) return;
  m_Stat->SetCharacterState(CharacterState::ATTACK);
  if (DM) DM->PetAnimation(FairyType::Healer, FairyAnimationType::Wait);
}

void HeroObject::Update() {
  if (!DM) return;
  const float gameTime = engine::Time::deltaTime() * DM->GameSpeed;
  switch (m_Stat->CharacterState()) {
    case CharacterState::DYING: ShowDeath(); break;
    case CharacterState::ATTACK: StrikeWhenReady(gameTime); break;
    case CharacterState::MOVE:
    case CharacterState::NONE: m_Stat->SetNowCoolTime(m_Stat->NowCoolTime() + gameTime); break;
    default: break;
  }
}

void HeroObject::StrikeWhenReady(float gameTime) {
  if (!DM->GetAttackPossibleMonster()) {
    // Nothing left at the hero: run on.
    m_Stat->SetNowCoolTime(0.f);
    AnimationPlayRun();
    return;
  }
  if (m_Stat->NowCoolTime() < m_Stat->CoolTime()) {
    m_Stat->SetNowCoolTime(m_Stat->NowCoolTime() + gameTime);
    return;
  }
  const float damage = static_cast<float>(m_Stat->Att());
  DM->AttackOneMonster(damage, false, false);
  m_Stat->SetNowCoolTime(0.f);
  ++m_nStrikeCount;
}

void HeroObject::ShowDeath() {
  m_Stat->SetCharacterState(CharacterState::DIE);
  DM->PetAnimation(FairyType::Healer, FairyAnimationType::Dead);
  DM->MonsterAllStop();
  DM->m_eGameState = GameState::LOSECEREMONY;
  engine::log::Debug("battle: the hero fell at wave " + std::to_string(DM->m_nNowWave));
  DM->SetGameResult(GameResultType::LOSE);
}

void HeroObject::LateUpdate() { UpdateHpGauge(m_GaugeBar.get(), m_HpBar.get(), *gameObject(), *m_Stat, 0.02f); }

}  // namespace battle

QB_REGISTER_COMPONENT(battle::HeroObject) {}
