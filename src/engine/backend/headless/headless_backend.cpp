#include "engine/backend/headless/headless_backend.h"

#include "engine/core/text_input.h"

namespace engine {

void HeadlessBackend::PollEvents(Input& input) {
  for (KeyCode k : m_releaseNext) input.KeyUp(k);
  m_releaseNext.clear();
  while (!m_pendingKeys.empty()) {
    input.KeyDown(m_pendingKeys.front());
    m_releaseNext.push_back(m_pendingKeys.front());
    m_pendingKeys.pop_front();
  }
  for (const auto& e : m_pendingPointer) input.Pointer(e);
  m_pendingPointer.clear();
  if (!m_pendingText.empty()) TextInput::Typed(m_pendingText);
  m_pendingText.clear();
  if (m_quit) input.RequestQuit();
  if (m_pendingPause) input.ReportApplicationPaused(*m_pendingPause);
  m_pendingPause.reset();
}

void HeadlessBackend::EndFrame(int targetFrameRate) {
  const double period = m_period > 0 ? m_period : 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
  m_now += period;
}

void HeadlessBackend::QueueKeyPress(KeyCode k) { m_pendingKeys.push_back(k); }

}  // namespace engine
