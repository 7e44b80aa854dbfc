#pragma once
// Engine clocks. Scaled time follows the global time scale; unscaled and real time do not.
// The device's wall clock sits behind an interface that tests replace.
#include <cstdint>
#include <memory>

namespace engine {

// The device's wall clock, as milliseconds since the Unix epoch.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t UtcMillis() const = 0;
  // Offset of local time from UTC, in minutes.
  virtual int LocalOffsetMinutes() const = 0;
};

// A monotonic clock in seconds (the headless backend's virtual clock or the system's).
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double Seconds() const = 0;
};

struct TimeState {
  double time = 0;  // scaled seconds since start-up
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;  // scaled, of this frame
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  double realtimeSinceStartup = 0;
  long frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = 60;
};

class Time {
 public:
  // Inside FixedUpdate this is the fixed step, as the callbacks expect.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static double fixedTime();
  static double realtimeSinceStartup();
  static long frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  static int64_t UtcNowMillis();
  static int64_t LocalNowMillis();                             // UTC plus the local offset
  static void SetWallClock(std::shared_ptr<WallClock> clock);  // null restores the system clock
  static const WallClock& wallClock();

  static TimeState* state();  // of the running engine, or null
};

// The system's wall clock.
class SystemWallClock : public WallClock {
 public:
  int64_t UtcMillis() const override;
  int LocalOffsetMinutes() const override;
};

// A wall clock that tests set by hand.
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(int64_t utcMillis = 0, int offsetMinutes = 0) : m_utc(utcMillis), m_offset(offsetMinutes) {}
  int64_t UtcMillis() const override { return m_utc; }
  int LocalOffsetMinutes() const override { return m_offset; }
  void Set(int64_t utcMillis) { m_utc = utcMillis; }
  void Advance(int64_t ms) { m_utc += ms; }
  void SetOffset(int minutes) { m_offset = minutes; }

 private:
  int64_t m_utc;
  int m_offset;
};

}  // namespace engine
