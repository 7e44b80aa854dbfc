#include "battle/drops/coin_object.h"

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/sound/battle_sounds.h"

using DefineEnum::CoinGetType;

namespace battle {

void CoinObject::Init(CoinGetType type, bool boos) {
  // A coin thrown again while it still owes a value credits it first; its old flight ends.
  CreditIfDue();
  StopAllCoroutines();
  time = 0.f;
  eType = type;
  Complete = false;
  if (engine::Rigidbody2D* body = Body()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  engine::Vec2 force;
  if (SetUpKind(type, boos, force)) Throw(force);
  else SetPickUpLine();
  // Nothing stops an interface coin from reaching its counter: it is owed from its throw.
  m_bCreditDue = AchievementFlag;
}

bool CoinObject::SetUpKind(CoinGetType type, bool boss, engine::Vec2& force) {
  switch (type) {
    case CoinGetType::None:
      AchievementFlag = m_bMagicStoneFlag = false;
      force = FieldThrowForce(boss);
      return true;
    case CoinGetType::Achievement:
      AchievementFlag = true;
      m_bMagicStoneFlag = false;
      force = {RollForce(0, 9), RollForce(80, 99)};
      return true;
    case CoinGetType::MagicStone:
      AchievementFlag = false;
      m_bMagicStoneFlag = true;
      force = FieldThrowForce(false);
      return true;
    case CoinGetType::Store: {
      AchievementFlag = true;
      m_bMagicStoneFlag = false;
      float x = RollForce(0, 19);
      if (engine::Random::Range(0, 2) == 0) x = -x;
      force = {x, RollForce(80, 99)};
      return true;
    }
    case CoinGetType::TreasureBox:
      AchievementFlag = m_bMagicStoneFlag = false;
      force = FieldThrowForce(false);
      return true;
  }
  return false;  // the flags stay as they were, and no throw
}

void CoinObject::FixedUpdate() {
  const float dt = engine::Time::deltaTime();
  time += dt;
  Drift(dt);
  if (!Complete) {
    if (AchievementFlag) {
      if (time > kInterfaceCoinWait) Collect(kFlightSeconds, kGoldCounter);
    } else if (PastPickUpLine()) {
      if (DataManager* dm = State()) battle_sound::Play(*dm, OrvSound::eSound::gold_get, kPickUpVolume);
      Collect(kFlightSeconds, kGoldCounter);
    } else if (Component::gameObject()->localPosition().y < 0.f) {
      // Fell past its ground: collected at once, silently.
      Collect(kFlightSeconds, kGoldCounter);
    }
  }
  if (time > kKinematicAfter) MakeKinematic();
}

void CoinObject::FastGetCoin() { FastCollect(kGoldCounter); }

DropObject::Space CoinObject::FlightSpace() const {
  return AchievementFlag || m_bMagicStoneFlag ? Space::Interface : Space::World;
}

engine::Vec3 CoinObject::FlightTarget(engine::Vec3 asked) const {
  if (!m_bMagicStoneFlag) return asked;
  return {kMagicStoneCounter.x, kMagicStoneCounter.y, asked.z};
}

void CoinObject::Credit(DataManager& dm, bool arrived) {
  const float gold = m_fGold;
  m_fGold = 0.f;
  // A coin removed with nothing to credit (a ring slot whose value was taken) asks nothing.
  if (!arrived && engine::SaturateCast<int32_t>(gold) == 0) return;
  dm.CreditCoin(eType, gold);
}

void CoinObject::Retire() { Component::gameObject()->SetActive(false); }

void CoinObject::RetireRemoved() {
  // Hidden with its layer: the coin goes back to its ring too, so that it no longer counts
  // as a coin on the field.
  engine::GameObject* self = Component::gameObject();
  if (!self->destroyRequested() && self->activeSelf()) self->SetActive(false);
}

}  // namespace battle
