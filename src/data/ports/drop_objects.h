#pragma once
// What the game-state object asks of the battle's pick-ups (materials, runes, tickets) and
// bonus missiles besides what the pools know of them. Each is a component of its object;
// the state object finds it with GetComponent, so the battle's class derives from
// engine::Component and the interface here.
#include <cstdint>
#include <memory>

#include "data/define_enum.h"

namespace data {

class IMonster;

// A material, rune or ticket lying on the field.
class IPickUp {
 public:
  virtual ~IPickUp() = default;

  // Collects it at once unless it is already on its way.
  virtual void FastGetItem() = 0;
};

class IItemObject : public IPickUp {
 public:
  // Material 0-3; the monster-table row whose material drop is credited on arrival.
  virtual void Init(int32_t material, int32_t monsterRow, bool boss) = 0;
};

class IRuneObject : public IPickUp {
 public:
  virtual void Init(DefineEnum::RuneType type, int32_t count, bool boss) = 0;
};

class ITicketObject : public IPickUp {
 public:
  virtual void Init(int32_t count, bool boss) = 0;
};

class IBonusMissile {
 public:
  virtual ~IBonusMissile() = default;

  // Shows the missile and flies it at the target; it must notice the target's end.
  virtual void ShootMissile(const std::shared_ptr<IMonster>& target) = 0;
};

}  // namespace data
