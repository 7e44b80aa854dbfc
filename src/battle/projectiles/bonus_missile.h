#pragma once
// BonusMissile: the attacker fairy's homing missile, one of the 30 pooled objects of the
// game-state object's ring. ShootMissile(target) shows it and flies it in 0.5 s of game time
// along an accelerating, wobbling curve to the target, re-aiming every frame; the first
// monster it touches (the target or another) takes the bonus-missile hit and the missile
// hides. ShootMissile(position) flies it, unshown, to a fixed point on the monotonic clock.
//
// A flight is state of the component, stepped in Update, so a launch allocates nothing and
// a missile handed out again while it flies simply starts its new flight.
#include <memory>

#include "data/ports/drop_objects.h"
#include "data/ports/pools.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class DataManager;

namespace data {
class IMonster;
}

namespace battle {

// The curve of one flight in design space, shared by both flights. p = elapsed / duration.
class MissileCurve {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  // Start S (design), wobble side (0 or 1) and amplitude factor (1 to 3).
  void Begin(engine::Vec3 start, int side, float amplitude);
  // Progress of the step that is starting; the flight ends when it is 1 or more.
  float progress() const { return m_fProgress; }
  void SetProgress(float p) { m_fProgress = p; }
  // One step toward the aim point A (design): the design position of the missile.
  engine::Vec3 Step(engine::Vec3 aim);

 private:
  engine::Vec3 m_vStart{};
  float m_fRateX = 0.f, m_fRateY = 0.f;  // the previous step's per-axis factors
  float m_fProgress = 0.f;
  int m_nSide = 0;
  float m_fAmplitude = 1.f;
};

class BonusMissile : public engine::Component, public data::IPooledObject, public data::IBonusMissile {
  QB_COMPONENT(BonusMissile)

 public:
  void Update() override;
  // Hidden by anyone: the flight is over.
  void OnDisable() override;
  void OnTriggerEnter2D(engine::GameObject* other) override;

  // ---- data::IPooledObject, data::IBonusMissile ----
  engine::GameObject* gameObject() override { return Component::gameObject(); }
  void ShootMissile(const std::shared_ptr<data::IMonster>& ArriavalObject) override;
  // The flight to a fixed world position; the missile is not shown by it.
  void ShootMissile(engine::Vec3 ArrivalPos);

  bool flying() const { return m_eFlight != Flight::None; }
  const MissileCurve& curve() const { return m_curve; }

 private:
  enum class Flight { None, Homing, FixedPoint };

  DataManager* DM() const;
  void Begin(Flight flight);
  // One step of the flight; false once it has ended (the missile hidden).
  bool StepHoming();
  bool StepFixedPoint();
  // A physics step has run since the missile reached its aim point.
  bool ArrivalSeen() const;
  void End();

  Flight m_eFlight = Flight::None;
  MissileCurve m_curve;
  std::weak_ptr<data::IMonster> m_target;
  engine::Vec3 m_vFixedAim{};
  float m_fElapsed = 0.f;        // game seconds of the homing flight
  double m_dStartTime = 0.0;     // monotonic seconds at the start of the fixed-point flight
  long m_nLaunchFrame = -1;      // the launch made the first step already in this frame
  double m_dArrivalStep = -1.0;  // the physics time when the homing flight reached its aim
};

}  // namespace battle
