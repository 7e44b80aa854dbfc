#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(std::unique_ptr<Backend> backend, EngineOptions options)
    : m_backend(std::move(backend)), m_options(options), m_previous(g_engine) {
  g_engine = this;
  m_time.fixedDeltaTime = options.fixedDeltaTime;
  if (options.seeded) m_random.InitState(options.seed);
  m_startNow = m_lastNow = m_backend->Now();
}

Engine::~Engine() {
  m_world.DestroyAll();
  if (g_engine == this) g_engine = m_previous;
}

Engine* Engine::Current() { return g_engine; }

void Engine::RemoveModule(EngineModule* m) {
  // Inside a phase the slot empties and the walk closes it afterwards.
  if (m_moduleWalks > 0) std::replace(m_modules.begin(), m_modules.end(), m, static_cast<EngineModule*>(nullptr));
  else std::erase(m_modules, m);
}

template <class F>
void Engine::ForEachModule(F&& f) {
  // A module added during a phase joins from the next one.
  const size_t n = m_modules.size();
  ++m_moduleWalks;
  for (size_t i = 0; i < n; ++i)
    if (EngineModule* m = m_modules[i]) f(m);
  if (--m_moduleWalks == 0) std::erase(m_modules, nullptr);
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == m_paused) return;
  m_paused = paused;
  m_world.BroadcastApplicationPause(paused);
}

void Engine::RunFrame() {
  // Clocks.
  const double now = m_backend->Now();
  const double dt = std::max(0.0, now - m_lastNow);
  m_lastNow = now;
  ++m_time.frameCount;
  m_time.realtimeSinceStartup = now - m_startNow;
  m_time.unscaledDeltaTime = static_cast<float>(dt);
  m_time.unscaledTime += dt;
  m_time.deltaTime = std::min(static_cast<float>(dt), m_time.maximumDeltaTime) * m_time.timeScale;
  m_time.time += m_time.deltaTime;

  // Input.
  m_input.BeginFrame();
  m_backend->PollEvents(m_input);
  if (m_input.quit()) m_quit = true;
  if (const std::optional<bool> paused = m_input.TakeApplicationPauseReport()) SetApplicationPaused(*paused);
  ForEachModule([](EngineModule* m) { m->BeforeFrame(); });

  // Fixed steps catch up with scaled time; none while the time scale is 0.
  const double step = m_time.fixedDeltaTime;
  int steps = 0;
  if (m_time.timeScale > 0) {
    while (m_time.fixedTime + step <= m_time.time + 1e-9 && steps < m_options.maxFixedStepsPerFrame) {
      m_time.inFixedStep = true;
      m_world.RunPendingStarts();
      m_world.RunFixedUpdate();
      ForEachModule([step](EngineModule* m) { m->FixedStep(static_cast<float>(step)); });
      m_time.inFixedStep = false;
      m_time.fixedTime += step;
      ++steps;
    }
    // Too far behind (a stall): drop the backlog rather than spiral.
    if (steps == m_options.maxFixedStepsPerFrame && m_time.fixedTime + step <= m_time.time)
      m_time.fixedTime = m_time.time;
  } else {
    m_time.fixedTime = m_time.time;
  }

  m_world.RunPendingStarts();
  ForEachModule([](EngineModule* m) { m->BeforeUpdate(); });
  m_world.RunUpdate();
  m_world.ResumeRoutines();
  m_world.RunLateUpdate();
  ForEachModule([](EngineModule* m) { m->AfterLateUpdate(); });
  ForEachModule([](EngineModule* m) { m->Draw(); });
  m_world.ResumeEndOfFrameRoutines();
  m_world.ProcessDestroys();
  m_scenes.EndOfFrame();
  m_backend->EndFrame(m_time.targetFrameRate);
}

long Engine::Run(long maxFrames) {
  long frames = 0;
  while (!m_quit && (maxFrames < 0 || frames < maxFrames)) {
    RunFrame();
    ++frames;
  }
  m_world.BroadcastApplicationQuit();
  return frames;
}

}  // namespace engine
