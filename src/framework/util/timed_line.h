#pragma once
// The straight-line routine behind every timed move of the helpers: place at each step,
// on real time, while the fraction computed one step earlier is below 1 (a fraction that
// is not a number ends it), then the end step and the end's notice.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace framework {

engine::Routine TimedLine(engine::Handle<engine::GameObject> target, float mTime,
                          std::function<void(engine::GameObject*, float)> place,
                          std::function<void(engine::GameObject*)> finish, std::function<void()> ended);

// A move in the parent's plane from start to end (z becomes 0).
engine::Routine MoveInPlane(engine::Handle<engine::GameObject> target, engine::Vec2 startPosition,
                            engine::Vec2 endPosition, float mTime, std::function<void()> ended);

}  // namespace framework
