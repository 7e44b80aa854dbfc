#pragma once
// Routines: C++20 coroutines owned by a component and resumed once per frame by the
// engine. The first step runs at once when started. A routine ends with its owner and
// stops when its owner's object is deactivated.
//
//   engine::Routine Blink() {
//     while (true) { co_await engine::WaitForSeconds(0.5f); Toggle(); }
//   }
//   StartCoroutine(Blink(), "Blink");
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Routine, Until };

struct WaitCondition {
  WaitKind kind = WaitKind::None;
  double target = 0;  // time to reach for the seconds kinds
  long frame = 0;     // frame in which the wait was set
  std::weak_ptr<RoutineState> other;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_h(h) {}
  Routine(Routine&& o) noexcept : m_h(o.m_h) { o.m_h = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (m_h) m_h.destroy();
      m_h = o.m_h;
      o.m_h = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (m_h) m_h.destroy();
  }
  Handle Release() {
    Handle h = m_h;
    m_h = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(m_h); }

 private:
  Handle m_h;
};

// Shared state of one running routine; the engine's scheduler owns it.
struct RoutineState {
  Routine::Handle h;
  // Valid while the routine has not finished: a component's end stops its routines.
  Component* owner = nullptr;
  std::string name;
  bool finished = false;
  bool stopRequested = false;
  bool running = false;
  ~RoutineState();
};

// A started routine, by handle. Empty once it has finished or stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : m_state(std::move(s)) {}
  bool running() const {
    auto s = m_state.lock();
    return s && !s->finished && !s->stopRequested;
  }
  const std::weak_ptr<RoutineState>& state() const { return m_state; }
  bool operator==(const RoutineHandle& o) const {
    return !m_state.owner_before(o.m_state) && !o.m_state.owner_before(m_state);
  }
  // co_await a handle: waits until that routine has ended.
  bool await_ready() const { return !running(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitCondition{WaitKind::Routine, 0, 0, m_state, {}};
  }
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineState> m_state;
};

namespace detail {
long CurrentFrame();
double ScaledTime();
double RealTime();
}  // namespace detail

// co_await NextFrame(): resumes in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::NextFrame, 0, detail::CurrentFrame(), {}, {}};
  }
  void await_resume() const {}
};

// Scaled game-engine time: stands still while the time scale is 0.
struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::ScaledSeconds, detail::ScaledTime() + seconds, detail::CurrentFrame(), {}, {}};
  }
  void await_resume() const {}
};

// Real time since start-up: runs on while the game is paused.
struct WaitForSecondsRealtime {
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::RealSeconds, detail::RealTime() + seconds, detail::CurrentFrame(), {}, {}};
  }
  void await_resume() const {}
};

// Resumes after the frame has been drawn.
struct WaitForEndOfFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::EndOfFrame, 0, detail::CurrentFrame(), {}, {}};
  }
  void await_resume() const {}
};

// Checked once per frame in the routine phase.
struct WaitUntil {
  std::function<bool()> pred;
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  bool await_ready() const { return pred(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::Until, 0, detail::CurrentFrame(), {}, pred};
  }
  void await_resume() const {}
};

}  // namespace engine
