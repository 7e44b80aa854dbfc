#include "battle/drops/drop_flight.h"

#include <algorithm>
#include <cmath>

namespace battle {

DropFlight::DropFlight(engine::Vec3 start, engine::Vec3 target, float duration, double startTime)
    : m_vStart(start), m_vGap(target - start), m_fDuration(duration), m_dStartTime(startTime) {}

float DropFlight::Offset(float gap, float progress) {
  if (gap == 0.f) return 0.f;
  const float magnitude = std::pow(std::fabs(gap), std::clamp(progress, 0.f, 1.f));
  return gap > 0.f ? magnitude : -magnitude;
}

engine::Vec3 DropFlight::Step(double now) {
  const double elapsed = std::max(0.0, now - m_dStartTime);
  // A flight of no length lands on this step.
  m_fProgress = m_fDuration > 0.f ? static_cast<float>(elapsed / m_fDuration) : 1.f;
  if (m_bFirstStep) {
    m_bFirstStep = false;
    return m_vStart;
  }
  return {m_vStart.x + Offset(m_vGap.x, m_fProgress), m_vStart.y + Offset(m_vGap.y, m_fProgress), m_vStart.z};
}

}  // namespace battle
