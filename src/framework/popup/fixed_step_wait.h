#pragma once
// The wait of popup animations: a clock that gains the engine's fixed time step once per
// rendered frame, whatever the frame's length, so a wait takes the same number of frames
// at any frame rate and runs on while the game is paused.
//
//   co_await framework::FixedStepWait(AnimationPlayTime());
//
// The first check is made when the wait is reached; the wait ends at the first check that
// finds the clock at or above the waiting time (at once for 0).
#include <memory>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace framework {

inline engine::WaitUntil FixedStepWait(float seconds) {
  struct Clock {
    float elapsed = 0;
    long lastFrame = -1;
  };
  auto clock = std::make_shared<Clock>();
  return engine::WaitUntil([clock, seconds] {
    // A routine started before the routine phase is checked twice in its first frame.
    const long frame = engine::Time::frameCount();
    if (frame == clock->lastFrame) return false;
    clock->lastFrame = frame;
    if (clock->elapsed >= seconds) return true;
    clock->elapsed += engine::Time::fixedDeltaTime();
    return false;
  });
}

}  // namespace framework
