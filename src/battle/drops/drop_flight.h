#pragma once
// The flight of a collected drop to its counter on the heads-up display, in design space.
// Per axis the offset from the start is sign(gap) x |gap|^p with p = elapsed / duration:
// the drop covers one design unit at once and the rest ever faster, and lies on the target
// once p passes 1. The first step keeps the start; the step after the one that reached the
// target reports the arrival.
//
// The clock is the caller's: the drops pass real time since start-up, which the device's
// clock settings cannot move, so a flight takes its duration whatever the clock does.
#include "engine/core/math.h"

namespace battle {

class DropFlight {
 public:
  DropFlight(engine::Vec3 start, engine::Vec3 target, float duration, double startTime);

  // The previous step placed the drop on the target: it arrives now.
  bool Arrived() const { return m_fProgress >= 1.f; }
  // The design position at `now` (seconds on the clock of startTime).
  engine::Vec3 Step(double now);
  float progress() const { return m_fProgress; }

  // The offset along one axis at progress p (taken as 1 beyond 1).
  static float Offset(float gap, float progress);

 private:
  engine::Vec3 m_vStart;
  engine::Vec3 m_vGap;
  float m_fDuration;
  double m_dStartTime;
  float m_fProgress = 0.f;
  bool m_bFirstStep = true;
};

}  // namespace battle
