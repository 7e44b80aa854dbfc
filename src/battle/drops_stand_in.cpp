#include "battle/drops_stand_in.h"

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace battle {

void StandInCoin::Init(DefineEnum::CoinGetType kind, bool /*boss*/) {
  m_eKind = kind;
  m_fTime = 0.f;
  m_bFlying = true;
}

void StandInCoin::Update() {
  if (!m_bFlying) return;
  const DataManager* dm = DataManager::instance();
  m_fTime += engine::Time::deltaTime() * (dm ? dm->GameSpeed : 1.f);
  if (m_fTime >= kArriveSeconds) Credit();
}

void StandInCoin::FastGetCoin() {
  if (m_bFlying && Component::gameObject()->activeSelf()) Credit();
}

void StandInCoin::Credit() {
  m_bFlying = false;
  const float gold = m_fGold;
  m_fGold = 0.f;
  if (DataManager* dm = DataManager::instance()) dm->CreditCoin(m_eKind, gold);
  Component::gameObject()->SetActive(false);
}

std::shared_ptr<data::IPooledObject> StandInPoolFactory::MakePooled(const char* name) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  return std::static_pointer_cast<StandInPooled>(obj->AddComponent<StandInPooled>()->shared_from_this());
}

std::shared_ptr<data::IPooledCoin> StandInPoolFactory::MakeCoinNamed(const char* name) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  return std::static_pointer_cast<StandInCoin>(obj->AddComponent<StandInCoin>()->shared_from_this());
}

}  // namespace battle
