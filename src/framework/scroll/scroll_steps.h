#pragma once
// The time steps of the recycling scroll view's fling and of the spring, on the frame's
// real time: both decay per whole millisecond, so they come out alike at any frame rate.
#include "engine/core/math.h"

// The distance a fling moves in dt seconds at dampening strength s; momentum decays in
// place. dt is capped at 1 s.
engine::Vec2 FlingStep(engine::Vec2& momentum, float strength, float dt);

// How much of the remaining way a spring of the given strength covers in dt seconds:
// 1 - (1 - 0.001 strength) ^ milliseconds. dt is capped at 1 s.
float SpringStep(float strength, float dt);
