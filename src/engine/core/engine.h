#pragma once
// The engine owns the world, the clocks, the input, the scenes, the random source and
// the backend, and runs the frame loop:
//   input, fixed steps, Update, routines, LateUpdate, draw, end-of-frame waits,
//   deferred destroys, scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

// A part of the engine that joins the frame loop (physics, the UI toolkit, drawing).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void BeforeFrame() {}      // after input, before the fixed steps
  virtual void FixedStep(float) {}   // after the components' FixedUpdate
  virtual void BeforeUpdate() {}     // after the fixed steps, before Update
  virtual void AfterLateUpdate() {}  // after LateUpdate
  virtual void Draw() {}             // the draw phase
};

struct EngineOptions {
  uint64_t seed = 0;
  bool seeded = false;
  float fixedDeltaTime = 0.02f;
  int maxFixedStepsPerFrame = 16;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend, EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  void RunFrame();
  // Runs until a quit request or maxFrames frames (-1: no limit). Returns frames run.
  long Run(long maxFrames = -1);
  void RequestQuit() { m_quit = true; }
  bool quitRequested() const { return m_quit; }
  // Delivers OnApplicationPause to every component.
  void SetApplicationPaused(bool paused);

  void AddModule(EngineModule* m) { m_modules.push_back(m); }
  void RemoveModule(EngineModule* m);

  World& world() { return m_world; }
  TimeState& time() { return m_time; }
  Input& input() { return m_input; }
  SceneManager& scenes() { return m_scenes; }
  Random& random() { return m_random; }
  Backend& backend() { return *m_backend; }
  template <class T>
  T* backendAs() {
    return dynamic_cast<T*>(m_backend.get());
  }

 private:
  template <class F>
  void ForEachModule(F&& f);

  std::unique_ptr<Backend> m_backend;
  EngineOptions m_options;
  TimeState m_time;
  Input m_input;
  SceneManager m_scenes;
  Random m_random;
  std::vector<EngineModule*> m_modules;
  World m_world;  // last: destroyed first, while the rest still stands
  double m_startNow = 0;
  double m_lastNow = 0;
  int m_moduleWalks = 0;  // module phases running now
  bool m_quit = false;
  bool m_paused = false;
  Engine* m_previous = nullptr;
};

}  // namespace engine
