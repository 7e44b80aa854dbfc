#pragma once
// Keyboard and pointer state of the current frame. The mouse is one finger.
#include <optional>
#include <set>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, Up, Down, Left, Right, F1, F2, F3, F4 };

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  Vec2 screen;  // pixels from the top-left of the window
};

class Input {
 public:
  // Queries of the running engine's input (false when no engine).
  static bool GetKeyDown(KeyCode k);
  static bool GetKey(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vec2 mousePosition();  // pixels, top-left origin
  static const std::vector<PointerEvent>& pointerEvents();
  // The window asked to close (the engine turns it into a quit request).
  static bool quitRequested();

  // Filled by the backend.
  void BeginFrame();
  void KeyDown(KeyCode k);
  void KeyUp(KeyCode k);
  void Pointer(PointerEvent e);
  void RequestQuit() { m_quit = true; }
  // The window went to the background (minimised) or came back; the last report of a
  // frame wins, and the engine passes it on as the application's pause or resume.
  void ReportApplicationPaused(bool paused) { m_pauseReport = paused; }
  std::optional<bool> TakeApplicationPauseReport() {
    const std::optional<bool> report = m_pauseReport;
    m_pauseReport.reset();
    return report;
  }

  bool keyDown(KeyCode k) const { return m_down.count(k) > 0; }
  bool key(KeyCode k) const { return m_held.count(k) > 0; }
  bool keyUp(KeyCode k) const { return m_up.count(k) > 0; }
  bool pointerDownThisFrame() const { return m_pointerDown; }
  bool pointerHeld() const { return m_pointerHeld; }
  bool pointerUpThisFrame() const { return m_pointerUp; }
  Vec2 pointer() const { return m_pointerPos; }
  const std::vector<PointerEvent>& events() const { return m_events; }
  bool quit() const { return m_quit; }

 private:
  std::set<KeyCode> m_down, m_held, m_up;
  std::vector<PointerEvent> m_events;
  Vec2 m_pointerPos;
  bool m_pointerDown = false, m_pointerHeld = false, m_pointerUp = false;
  bool m_quit = false;
  std::optional<bool> m_pauseReport;
};

}  // namespace engine
