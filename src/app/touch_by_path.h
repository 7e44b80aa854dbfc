#pragma once
// A touch on an interface object named by its path, where the test driver taps it: the
// centre of its touch area (its collider, else its widget).
#include <optional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/math.h"

namespace app {

// The object's centre in window pixels; nullopt when it is missing or has no touch area.
std::optional<engine::Vec2> ScreenPointOf(std::string_view path);
// Its centre lies in the design space, where a touch can reach it (not yet flown in, say).
bool InView(std::string_view path);

// Adds a touch at `screen` to this frame's input.
void TouchAt(engine::Engine& engine, engine::Vec2 screen, engine::PointerPhase phase);

// The pointer is free for a new touch: nothing held, nothing else touched this frame.
bool PointerFree(engine::Engine& engine);

}  // namespace app
