#pragma once
// Util: the one utility component of the game, persistent. Each concern keeps its members
// in its own section below and its code in a file of its own:
//   files: framework/files/util_files.h (the base UtilFiles);
//   timed movement and delayed callbacks: util_timing.cpp (real time since start-up, so
//   neither the game speed nor a paused game stretches them).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/files/util_files.h"
#include "services/date_time.h"

class Util : public engine::Component, public UtilFiles {
 public:
  const char* TypeName() const override { return "Util"; }
  // The cached component; else the scene's; else a new persistent object "Util".
  static Util* instance();

  // ==== Design space and coordinates (keep additions inside) ====

  // ==== end design space ====

  // ==== Timed movement and delayed callbacks (util_timing.cpp) ====

  using CompleteDelegate = std::function<void()>;
  using WaitCompleteDelegate = std::function<void()>;
  static constexpr int32_t WaitDelegateCount = 100;

  // Seconds from startTime to the current universal time, divided by endTime; not clamped.
  static double GetTimePercent(OrvModel::DateTime startTime, double endTime);
  // (real time since start-up - startTime) / endTime; not clamped.
  static double GetTimePercent(float startTime, double endTime);

  // Routines that move (or scale) an object in a straight line over mTime real seconds,
  // in its parent's space, then raise Complete. The caller starts them on its own
  // component: StartCoroutine(Util::instance()->MoveToPosition(...)). The end step comes
  // the frame after the fraction first reaches 1, so the frame before may overshoot a
  // little; z (the z scale) becomes 0. A duration of 0 ends within the starting call.
  engine::Routine MoveToPosition(engine::GameObject* MoveObject, engine::Vec2 startPosition, engine::Vec2 endPosition,
                                 float mTime);
  engine::Routine ScaleToScale(engine::GameObject* MoveObject, engine::Vec2 startScale, engine::Vec2 endScale, float mTime);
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
