#include "engine/core/time.h"

#include <chrono>
#include <ctime>

#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace engine {

namespace {
TimeState g_noEngine;
std::shared_ptr<WallClock> g_wall;
const SystemWallClock g_systemWall;
TimeState& S() {
  TimeState* s = Time::state();
  return s ? *s : g_noEngine;
}
}  // namespace

TimeState* Time::state() {
  Engine* e = Engine::Current();
  return e ? &e->time() : nullptr;
}

float Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
  if (step > 0) S().fixedDeltaTime = step;
}
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return S().time; }
double Time::unscaledTime() { return S().unscaledTime; }
double Time::fixedTime() { return S().fixedTime; }
double Time::realtimeSinceStartup() { return S().realtimeSinceStartup; }
long Time::frameCount() { return S().frameCount; }
int Time::targetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

const WallClock& Time::wallClock() { return g_wall ? *g_wall : static_cast<const WallClock&>(g_systemWall); }
void Time::SetWallClock(std::shared_ptr<WallClock> clock) { g_wall = std::move(clock); }
int64_t Time::UtcNowMillis() { return wallClock().UtcMillis(); }
int64_t Time::LocalNowMillis() {
  const WallClock& w = wallClock();
  return w.UtcMillis() + static_cast<int64_t>(w.LocalOffsetMinutes()) * 60000;
}

int64_t SystemWallClock::UtcMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::LocalOffsetMinutes() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

namespace detail {
long CurrentFrame() { return Time::frameCount(); }
double ScaledTime() { return Time::time(); }
double RealTime() { return Time::realtimeSinceStartup(); }
}  // namespace detail

}  // namespace engine
