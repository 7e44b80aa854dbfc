#pragma once
// Headless backend: no window, a virtual clock advanced by one frame period per frame,
// and scripted input. Every test runs on it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/input.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Vec2 screen = {720, 1280}) : m_screen(screen) {}
  const char* Name() const override { return "headless"; }
  bool headless() const override { return true; }
  double Now() const override { return m_now; }
  void PollEvents(Input& input) override;
  void EndFrame(int targetFrameRate) override;
  Vec2 ScreenSize() const override { return m_screen; }
  void OpenURL(const std::string& url) override { m_openedUrls.push_back(url); }

  // Scripted input, delivered at the start of the next frame.
  void QueueKeyPress(KeyCode k);  // down this frame, up the next
  void QueuePointer(PointerEvent e) { m_pendingPointer.push_back(e); }
  // Typed characters (UTF-8), delivered with the next frame's input.
  void QueueText(const std::string& utf8) { m_pendingText += utf8; }
  void QueueQuit() { m_quit = true; }
  // The application goes to the background (true) or comes back, as a minimised window does.
  void QueueApplicationPause(bool paused) { m_pendingPause = paused; }
  // Frame period override (seconds); 0 follows the target frame rate.
  void SetFramePeriod(double seconds) { m_period = seconds; }
  // Moves the virtual clock without a frame (a long stall, an app in the background).
  void AdvanceClock(double seconds) { m_now += seconds; }
  void SetScreenSize(Vec2 s) { m_screen = s; }
  const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

 private:
  double m_now = 0;
  double m_period = 0;
  Vec2 m_screen;
  std::deque<KeyCode> m_pendingKeys;
  std::vector<KeyCode> m_releaseNext;
  std::vector<PointerEvent> m_pendingPointer;
  std::vector<std::string> m_openedUrls;
  std::string m_pendingText;
  bool m_quit = false;
  std::optional<bool> m_pendingPause;
};

}  // namespace engine
