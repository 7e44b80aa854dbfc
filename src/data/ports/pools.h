#pragma once
// The pooled battle objects (coins, bonus coins, interface coins, bonus and sword missiles)
// and the battle-scene factory that makes them from their templates. The objects belong to
// the battle scene (the engine owns them); the game-state object's ring pools list them by
// weak reference only, so a pool reads empty entries once the scene is gone.
#include <memory>

#include "data/define_enum.h"

namespace engine {
class GameObject;
}

namespace data {

class IPooledObject {
 public:
  virtual ~IPooledObject() = default;

  // The pooled engine object; its users activate, place and hide it.
  virtual engine::GameObject* gameObject() = 0;
};

// A coin: flies to its counter and credits its value on arrival through
// DataManager::CreditCoin, then deactivates itself. A coin that is deactivated, destroyed
// or given a new Init while its value is owed (collected and flying, or an interface coin)
// credits what it still carries at that moment; one carrying 0 credits nothing.
class IPooledCoin : public IPooledObject {
 public:
  // Resets the timer and collected state and throws the coin with a push by kind.
  virtual void Init(DefineEnum::CoinGetType kind, bool boss) = 0;
  virtual DefineEnum::CoinGetType Kind() const = 0;
  // m_fGold: what the coin credits on arrival, truncated.
  virtual float Gold() const = 0;
  virtual void SetGold(float gold) = 0;
  // Collects an active coin at once unless it is already being collected.
  virtual void FastGetCoin() = 0;
};

class IPoolFactory {
 public:
  virtual ~IPoolFactory() = default;

  // Each makes one object from its template at the origin; the caller places and hides it.
  virtual std::shared_ptr<IPooledObject> MakeBonusMissile() = 0;
  virtual std::shared_ptr<IPooledObject> MakeSwordMissile() = 0;
  virtual std::shared_ptr<IPooledCoin> MakeCoin() = 0;
  virtual std::shared_ptr<IPooledCoin> MakeBonusCoin() = 0;
  virtual std::shared_ptr<IPooledCoin> MakeUICoin() = 0;

  // The battle screen's layers for missiles and for interface coins.
  virtual engine::GameObject* CharacterParent() = 0;
  virtual engine::GameObject* UICoinParent() = 0;
  // The coin's 2D body stops colliding with every ground collider of the battle screen.
  virtual void IgnoreGroundCollisions(IPooledCoin& coin) = 0;
};

}  // namespace data
