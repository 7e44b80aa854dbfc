#pragma once
// DropObject: what the battle's drops (coins, materials, runes, tickets) share. A drop is
// thrown once onto its lane by a force on its dynamic body, drifts left with the world
// while the hero runs, is collected once (Complete), flies to its counter on the heads-up
// display and is credited there.
//
// A collected drop owes its value until it is credited. Whatever removes it before the
// arrival (a field clear, a pool slot taken again, the end of the scene) triggers OnDisable,
// which credits what it owes: loot the player has picked up is never lost.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

class DataManager;

namespace engine {
class Rigidbody2D;
}

namespace battle {

class DropObject : public engine::Component {
 public:
  // Design-space targets on the heads-up display.
  static constexpr engine::Vec3 kGoldCounter{100.f, 1250.f, 0.f};
  static constexpr engine::Vec3 kMagicStoneCounter{300.f, 1250.f, 0.f};
  static constexpr engine::Vec3 kItemCounter{130.f, 950.f, 0.f};
  static constexpr engine::Vec3 kTicketCounter{90.f, 1100.f, 0.f};
  // The pick-up line in design space: drops left of x 200 and below y 1000 are collected.
  static constexpr float kPickUpDesignX = 200.f;
  static constexpr float kPickUpDesignY = 1000.f;
  // A fast collection flies for a random time in this range.
  static constexpr float kFastFlightMin = 0.5f;
  static constexpr float kFastFlightMax = 1.0f;

  // Drops live on the "Coin" layer, which the battle keeps from touching monsters and
  // other coins.
  void Awake() override;
  // Credits what a collected drop still owes.
  void OnDisable() override;

  // The flight of CompleteTime seconds to the design position ArrivalPos, then the arrival.
  // rndValue is not read.
  engine::Routine ObjectiveRewardEffect(float rndValue, float CompleteTime, engine::Vec3 ArrivalPos);

  // Collected (its flight has started); set once per throw.
  bool Complete = false;
  // World x of the pick-up line and world y below which it applies, set by the throw.
  float getPosition = 0.f;
  float getPositionY = 0.f;

  // The value is owed: collected (or thrown as an interface coin) and not yet credited.
  bool creditDue() const { return m_bCreditDue; }

 protected:
  enum class Space { World, Interface };

  // A uniform whole number of force units from min to max, both included.
  static float RollForce(int min, int max);
  // The throw of a drop of the field: x 15..59 and y 70..179, or for a boss drop x 50..99
  // and y 70..229 (force units, both ends included).
  static engine::Vec2 FieldThrowForce(bool boss);
  // Pushes the body once by the force and sets the pick-up line.
  void Throw(engine::Vec2 force);
  void SetPickUpLine();
  // Moves left with the world by dt seconds of step time while the hero runs.
  void Drift(float dt);
  bool PastPickUpLine() const;
  engine::Rigidbody2D* Body() const;
  void MakeKinematic();
  // Collects the drop: Complete, body stopped, flight of `seconds` to `target` started.
  void Collect(float seconds, engine::Vec3 target);
  // Collects it at once on a flight of 0.5 to 1 s, unless it is already collected.
  void FastCollect(engine::Vec3 target);
  // Credits what is owed now, without the arrival's show; true when it was owed.
  bool CreditIfDue();

  // The space the drop lies and flies in.
  virtual Space FlightSpace() const { return Space::World; }
  // Where a flight asked to reach `asked` really goes.
  virtual engine::Vec3 FlightTarget(engine::Vec3 asked) const { return asked; }
  // Credits the drop's value; `arrived` false when it is removed before its arrival (the
  // value only, no icon or sound).
  virtual void Credit(DataManager& dm, bool arrived) = 0;
  // After the arrival's credit: back to the pool, or destroyed.
  virtual void Retire() = 0;
  // After a credit made because the drop was removed mid-flight.
  virtual void RetireRemoved() {}

  // The game-state object if it exists; never creates one (the scene may be ending).
  DataManager* State();

  bool m_bCreditDue = false;

 private:
  void Arrive();

  engine::Handle<DataManager> m_DM;
};

}  // namespace battle
