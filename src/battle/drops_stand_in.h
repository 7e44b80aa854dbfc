#pragma once
// Stand-in for the battle's drops until they land: pooled coins that, once thrown, lie for
// a moment of game time and then credit what they carry through DataManager::CreditCoin,
// and plain pooled objects for the bonus and sword missiles. The factory makes them on the
// battle scene's layers.
#include <memory>

#include "data/ports/pools.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace battle {

class StandInCoin : public engine::Component, public data::IPooledCoin {
  QB_COMPONENT(StandInCoin)
 public:
  // Game seconds between the throw and the credit.
  static constexpr float kArriveSeconds = 0.6f;

  void Update() override;
  void OnDisable() override { m_bFlying = false; }

  engine::GameObject* gameObject() override { return Component::gameObject(); }
  void Init(DefineEnum::CoinGetType kind, bool boss) override;
  DefineEnum::CoinGetType Kind() const override { return m_eKind; }
  float Gold() const override { return m_fGold; }
  void SetGold(float gold) override { m_fGold = gold; }
  void FastGetCoin() override;

 private:
  void Credit();

  DefineEnum::CoinGetType m_eKind = DefineEnum::CoinGetType::None;
  float m_fGold = 0.f;
  float m_fTime = 0.f;
  bool m_bFlying = false;
};

class StandInPooled : public engine::Component, public data::IPooledObject {
  QB_COMPONENT(StandInPooled)
 public:
  engine::GameObject* gameObject() override { return Component::gameObject(); }
};

class StandInPoolFactory : public data::IPoolFactory {
 public:
  StandInPoolFactory(engine::Handle<engine::GameObject> characterParent, engine::Handle<engine::GameObject> uiCoinParent)
      : m_characterParent(std::move(characterParent)), m_uiCoinParent(std::move(uiCoinParent)) {}

  std::shared_ptr<data::IPooledObject> MakeBonusMissile() override { return MakePooled("BonusMissile"); }
  std::shared_ptr<data::IPooledObject> MakeSwordMissile() override { return MakePooled("SwordEnergy"); }
  std::shared_ptr<data::IPooledCoin> MakeCoin() override { return MakeCoinNamed("CoinObject"); }
  std::shared_ptr<data::IPooledCoin> MakeBonusCoin() override { return MakeCoinNamed("CoinBonusObject"); }
  std::shared_ptr<data::IPooledCoin> MakeUICoin() override { return MakeCoinNamed("UICoinObject"); }
  engine::GameObject* CharacterParent() override { return m_characterParent.get(); }
  engine::GameObject* UICoinParent() override { return m_uiCoinParent.get(); }
  void IgnoreGroundCollisions(data::IPooledCoin&) override {}

 private:
  static std::shared_ptr<data::IPooledObject> MakePooled(const char* name);
  static std::shared_ptr<data::IPooledCoin> MakeCoinNamed(const char* name);

  engine::Handle<engine::GameObject> m_characterParent;
  engine::Handle<engine::GameObject> m_uiCoinParent;
};

}  // namespace battle
