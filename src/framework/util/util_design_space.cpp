// Util's design space: the ratio and screen rectangle it takes when made, the conversions,
// the on-screen and overlap tests and the motion formulas.
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "framework/util/design_screen.h"
#include "framework/util/util.h"

using engine::Vec3;

namespace {

// 1/640 as the single-precision constant the conversions multiply by.
constexpr float kPerDesignUnit = 0.0015625f;
constexpr float kHalfWidth = Util::resolutionWidth / 2;
constexpr float kHalfHeight = Util::resolutionHeight / 2;
constexpr double kPi = 3.141592653589793;

// The ratio of the instance, or the one a 9:16 screen gives when no engine runs.
float CurrentFixedRatio() {
  const Util* u = Util::instance();
  return u ? u->FixedRatio : 1.0f;
}

}  // namespace

Util::Util()
    : FixedRatio(framework::ScreenAspect() / framework::kDesignAspect), m_fResolutionRatio(framework::kDesignAspect) {}

void Util::Awake() { ScreenRect = {-0.5625f, -1.0f, 0.5625f, 1.0f}; }

float Util::getResolutionX(float X) const { return (X * kPerDesignUnit - 0.5625f) * FixedRatio; }

float Util::getResolutionY(float Y) const { return Y * kPerDesignUnit - 1.0f; }

void Util::setPosition(engine::GameObject* m_pObject, Vec3 vt) const {
  if (m_pObject) m_pObject->SetLocalPosition({getResolutionX(vt.x), getResolutionY(vt.y), vt.z});
}

void Util::setScale(engine::GameObject* m_pObject, Vec3 vt) const {
  if (m_pObject) m_pObject->SetLocalScale({vt.x * FixedRatio, vt.y * FixedRatio, vt.z * FixedRatio});
}

Vec3 Util::UserToWorldPosition(Vec3 vt) {
  const float ratio = CurrentFixedRatio();
  return {(vt.x * kPerDesignUnit - 0.5625f) * ratio, vt.y * kPerDesignUnit - 1.0f, vt.z};
}

Vec3 Util::UspToUbp(Vec3 vt) const { return {getResolutionX(vt.x), getResolutionY(vt.y), vt.z}; }

Vec3 Util::WorldToUserPosition(Vec3 vt) {
  const float a = framework::ScreenAspect();
  return {(1.0f + vt.x / a) * kHalfWidth, (vt.y + 1.0f) * kHalfHeight, vt.z};
}

Vec3 Util::UbpToUsp(Vec3 vt) { return {vt.x / 0.5625f * kHalfWidth, vt.y * kHalfHeight, vt.z}; }

Vec3 Util::UserToWidgetPosition(Vec3 vt) { return {vt.x - kHalfWidth, vt.y - kHalfHeight, vt.z}; }

Vec3 Util::WidgetToUserPosition(Vec3 vt) { return {vt.x + kHalfWidth, vt.y + kHalfHeight, vt.z}; }

bool Util::isObjectInScreen(const engine::GameObject* mObject) const {
  return mObject && isObjectInScreen(mObject, mObject->GetComponent<engine::BoxCollider2D>());
}

bool Util::isObjectInScreen(const engine::GameObject* mObject, const engine::BoxCollider2D* box2d) const {
  if (!mObject || !box2d) return false;
  const Vec3 p = mObject->localPosition();
  const engine::Vec2 s = box2d->bounds().size();
  const Vector4 r{p.x - s.x * 0.5f, p.y - s.y * 0.5f, p.x + s.x * 0.5f, p.y + s.y * 0.5f};
  if (ScreenRect.w < r.y) return false;
  return ScreenRect.z >= r.x && ScreenRect.y <= r.w && ScreenRect.x <= r.z;
}

bool Util::getRectCollisionCheckForWorld(Vector4 rect1, Vector4 rect2) {
  if (rect1.w < rect2.y || rect1.y > rect2.w || rect1.z < rect2.x) return false;
  return rect1.x <= rect2.z;
}

bool Util::getRectCollisionCheck(Vector4 rect1, Vector4 rect2) {
  if (rect1.y + rect1.w - 1 < rect2.y || rect2.y + rect2.w - 1 < rect1.y || rect1.x + rect1.z - 1 < rect2.x)
    return false;
  return rect2.x + rect2.z - 1 >= rect1.x;
}

double Util::GetSin(float fHeightDegree, float fStartTime, float fHeightRandSeed, float CycleTime) {
  const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
  const float q = (now - fStartTime) / CycleTime * fHeightDegree;
  return std::sin(static_cast<double>(q) / 180.0 * kPi) * static_cast<double>(fHeightRandSeed);
}

float Util::getAccelRate(float Gap, float Time) { return std::pow(Gap, 1.0f / (Time * 60.0f)); }
