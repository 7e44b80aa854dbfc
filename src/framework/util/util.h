#pragma once
// Util: the one utility component of the game, a persistent singleton on the object
// "Util". It holds the 720 x 1280 design space and converts between its three spaces:
//   design    x 0..720 from the left, y 0..1280 from the bottom (positions the code states)
//   world     y -1..1, x within +-(screen width / height), origin at the screen centre
//   interface the UI root: origin at the screen centre, 640 units per world unit
// A z value passes through every conversion unchanged. Arithmetic is single precision.
//
// Its other duties (timed moves and delayed callbacks, files and devices) have their own
// sections and source files.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class BoxCollider2D;
}  // namespace engine

class Util : public engine::Component {
  QB_COMPONENT(Util)

 public:
  // Four floats; as a rectangle (x, y, z, w) = (min x, min y, max x, max y) unless noted.
  struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
  };

  static constexpr float resolutionWidth = 720.0f;
  static constexpr float resolutionHeight = 1280.0f;
  static constexpr int32_t WaitDelegateCount = 100;

  // The held component, else the scene's, else a new one on an object "Util" that
  // survives scene loads. Null only when no engine runs.
  static Util* instance();

  // FixedRatio is taken from the screen size of this moment and never recomputed.
  Util();
  void Awake() override;

  // ==== Design space and coordinates ====

  // (screen width / screen height) / 0.5625; 1 on a 9:16 screen.
  float FixedRatio = 1.0f;
  float m_fResolutionRatio = 0.5625f;
  // The visible world, (-0.5625, -1, 0.5625, 1); its x bounds do not follow FixedRatio.
  Vector4 ScreenRect;

  // Design x to world x: (X x 0.0015625 - 0.5625) x FixedRatio.
  float getResolutionX(float X) const;
  // Design y to world y: Y x 0.0015625 - 1.
  float getResolutionY(float Y) const;
  // Local position from a design position; a null object is ignored.
  void setPosition(engine::GameObject* m_pObject, engine::Vec3 vt) const;
  // Local scale vt x FixedRatio; a null object is ignored.
  void setScale(engine::GameObject* m_pObject, engine::Vec3 vt) const;
  // Design to world, with the FixedRatio of the instance.
  static engine::Vec3 UserToWorldPosition(engine::Vec3 vt);
  engine::Vec3 UspToUbp(engine::Vec3 vt) const;
  // World to design, the inverse of UserToWorldPosition while the screen keeps the size
  // it had when the instance was made (the screen is read at each call).
  static engine::Vec3 WorldToUserPosition(engine::Vec3 vt);
  // World to interface units: the scale alone, no offset.
  static engine::Vec3 UbpToUsp(engine::Vec3 vt);
  // Design to interface: vt - (360, 640); and back.
  static engine::Vec3 UserToWidgetPosition(engine::Vec3 vt);
  static engine::Vec3 WidgetToUserPosition(engine::Vec3 vt);

  // Whether the box of the collider's world size centred on the object's local position
  // meets ScreenRect (touching counts). False for a null object or collider; the first
  // form uses the object's own BoxCollider2D.
  bool isObjectInScreen(const engine::GameObject* mObject) const;
  bool isObjectInScreen(const engine::GameObject* mObject, const engine::BoxCollider2D* box2d) const;
  // Rectangles as (min x, min y, max x, max y); touching edges overlap.
  static bool getRectCollisionCheckForWorld(Vector4 rect1, Vector4 rect2);
  // Rectangles as (x, y, width, height) covering x..x + width - 1 and y..y + height - 1.
  static bool getRectCollisionCheck(Vector4 rect1, Vector4 rect2);

  // A bob of amplitude fHeightRandSeed whose phase advances fHeightDegree degrees every
  // CycleTime seconds of real time since fStartTime.
  static double GetSin(float fHeightDegree, float fStartTime, float fHeightRandSeed, float CycleTime);
  // The per-frame factor that changes a value by Gap in Time seconds at 60 frames per
  // second: Gap ^ (1 / (Time x 60)).
  static float getAccelRate(float Gap, float Time);

  // ==== end design space ====

  // ==== Timed moves and delayed callbacks (keep additions inside) ====

  // ==== end timed moves ====

  // ==== Files, device and platform helpers (keep additions inside) ====

  // ==== end files ====
};
