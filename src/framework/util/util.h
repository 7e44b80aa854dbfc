#pragma once
// Util: the one utility component of the game, persistent. Each concern keeps its members
// in its own section below and its code in a file of its own:
//   files: framework/files/util_files.h (the base UtilFiles);
//   the design space and its coordinates: util_design_space.cpp;
//   timed movement and delayed callbacks: util_timing.cpp (real time since start-up, so
//   neither the game speed nor a paused game stretches them).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/date_time.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/files/util_files.h"

namespace engine {
class SkeletonAnimation;
class BoxCollider2D;
}  // namespace engine

class Util : public engine::Component, public UtilFiles {
 public:
  const char* TypeName() const override { return "Util"; }
  // The cached component; else the scene's; else a new persistent object "Util".
  static Util* instance();

  // ==== Design space and coordinates (keep additions inside) ====
  //   design    x 0..720 from the left, y 0..1280 from the bottom (positions the code states)
  //   world     y -1..1, x within +-(screen width / height), origin at the screen centre
  //   interface the UI root: origin at the screen centre, 640 units per world unit
  // A z value passes through every conversion unchanged. Arithmetic is single precision.

  // Four floats; as a rectangle (x, y, z, w) = (min x, min y, max x, max y) unless noted.
  struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
  };

  static constexpr float resolutionWidth = 720.0f;
  static constexpr float resolutionHeight = 1280.0f;

  // FixedRatio is taken from the screen size of this moment and never recomputed.
  Util();
  // Sets ScreenRect.
  void Awake() override;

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

  // ==== Timed movement and delayed callbacks (util_timing.cpp) ====

  using CompleteDelegate = std::function<void()>;
  using WaitCompleteDelegate = std::function<void()>;
  static constexpr int32_t WaitDelegateCount = 100;

  // Seconds from startTime to the current universal time, divided by endTime; not clamped.
  static double GetTimePercent(OrvModel::DateTime startTime, double endTime);
  // (real time since start-up - startTime) / endTime; not clamped.
  static double GetTimePercent(float startTime, double endTime);

  // Plays AniName afresh on track 0 with the loop flag, then sets the time scale; nothing
  // for a missing component.
  static void PlaySkeletonAnimation(engine::SkeletonAnimation* SAni, const std::string& AniName, bool loop, float time);
  // The skin by name, then every slot back to the setup pose; nothing for a missing component.
  static void SkeletonSkinChange(engine::SkeletonAnimation* SAni, const std::string& skinName);

  // Routines that move (or scale) an object in a straight line over mTime real seconds,
  // in its parent's space, then raise Complete. The caller starts them on its own
  // component: StartCoroutine(Util::instance()->MoveToPosition(...)). The end step comes
  // the frame after the fraction first reaches 1, so the frame before may overshoot a
  // little; z (the z scale) becomes 0. A duration of 0 ends within the starting call.
  engine::Routine MoveToPosition(engine::GameObject* MoveObject, engine::Vec2 startPosition, engine::Vec2 endPosition,
                                 float mTime);
  engine::Routine ScaleToScale(engine::GameObject* MoveObject, engine::Vec2 startScale, engine::Vec2 endScale,
                               float mTime);
  // z held at the start's while moving, the end's at the end.
  engine::Routine MoveToPositionZ(engine::GameObject* MoveObject, engine::Vec3 startPosition, engine::Vec3 endPosition,
                                  float mTime);
  // Shared by every move: the first to end invokes and drops all its subscribers.
  engine::Event Complete;

  // Calls del once waitTime real seconds have passed (at once, inside this call, for 0 or
  // less). Slots of the ring are taken in turn; a slot whose callback is still pending is
  // never overwritten: the next free one is taken, and beyond 100 outstanding the ring
  // grows (logged).
  void WaitAfterCallback(float waitTime, WaitCompleteDelegate del);
  // The same for a callback that belongs to owner: it is skipped when owner has been
  // destroyed by then.
  void WaitAfterCallback(float waitTime, engine::Component* owner, WaitCompleteDelegate del);
  // Callbacks still waiting.
  int32_t PendingWaitCallbacks() const;

  struct WaitSlot {
    WaitCompleteDelegate callback;
    engine::Handle<engine::Component> owner;
    bool owned = false;
    bool pending = false;
  };
  std::vector<WaitSlot> WaitComplete = std::vector<WaitSlot>(WaitDelegateCount);
  int32_t WaitDelegateTicketNumber = 0;  // the slot the next registration takes (100 means 0)

  // ==== end timed movement ====

 private:
  void RegisterWait(float waitTime, WaitSlot slotContent);
  engine::Routine WaitAfterCallbackRoutine(float waitTime, size_t ticketNumber);
  size_t TakeWaitSlot();
};
