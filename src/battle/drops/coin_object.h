#pragma once
// CoinObject: a pooled gold coin. Battle coins lie in the world on their lane and are
// collected at the pick-up line (or once they fall below the drop layer); interface coins
// (achievement and store rewards) are thrown inside the interface root and leave 0.3 s
// later. Every coin flies 0.7 s to the gold counter, a magic-stone coin to the magic-stone
// counter, and credits its value by its kind on arrival, then hides, which returns it to
// its ring.
//
// Coins do their ground work in the fixed step. Magic-stone coins come only from the
// interface streams, so they lie and fly in interface space like the other interface coins.
#include <cstdint>

#include "battle/drops/drop_object.h"
#include "data/define_enum.h"
#include "data/ports/pools.h"

namespace battle {

class CoinObject : public DropObject, public data::IPooledCoin {
  QB_COMPONENT(CoinObject)

 public:
  static constexpr float kFlightSeconds = 0.7f;
  // An interface coin leaves this long after its throw.
  static constexpr float kInterfaceCoinWait = 0.3f;
  // After this long on the field the coin stops falling and bouncing.
  static constexpr float kKinematicAfter = 2.5f;
  static constexpr float kPickUpVolume = 0.2f;

  void FixedUpdate() override;

  // ---- data::IPooledCoin ----
  engine::GameObject* gameObject() override { return Component::gameObject(); }
  // `boos`: the boss variant of a battle coin's throw.
  void Init(DefineEnum::CoinGetType type, bool boos) override;
  DefineEnum::CoinGetType Kind() const override { return eType; }
  float Gold() const override { return m_fGold; }
  void SetGold(float gold) override { m_fGold = gold; }
  void FastGetCoin() override;

  // Seconds since Init, counted in fixed steps.
  float time = 0.f;
  float m_fGold = 0.f;
  bool AchievementFlag = false;
  bool m_bMagicStoneFlag = false;
  DefineEnum::CoinGetType eType = DefineEnum::CoinGetType::None;

 protected:
  Space FlightSpace() const override;
  engine::Vec3 FlightTarget(engine::Vec3 asked) const override;
  void Credit(DataManager& dm, bool arrived) override;
  void Retire() override;
  void RetireRemoved() override;

 private:
  // The flags and the throw of a kind; false for a value that names no kind.
  bool SetUpKind(DefineEnum::CoinGetType type, bool boss, engine::Vec2& force);
};

}  // namespace battle
