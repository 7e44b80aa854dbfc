#pragma once
// The hands and eyes of the play-through: one running copy of the real game (its own scenes
// and services, from the data folder it was given), driven only as a player drives it (taps
// and holds on interface objects by path, the back key, the application sent to the
// background) and read back by path. Every check that fails is counted and printed with the
// step it belongs to; a screenshot per step when the game runs in a window.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace playthrough {

struct PlayerOptions {
  bool window = false;     // the SDL window (under Xvfb), else the headless backend
  std::string shotDir;     // window only: where each step's screenshot goes
  uint64_t seed = 3;
};

class Player : public engine::EngineModule {
 public:
  explicit Player(PlayerOptions options);
  ~Player() override;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Starts the game as its program does: a new engine on the first scene. False when no
  // window can be opened or the first scene does not load.
  bool Launch();
  // Ends the running copy as the program does at its end (quit broadcast, settings written).
  void Close();
  bool running() const { return m_engine != nullptr; }
  engine::Engine& eng() { return *m_engine; }

  void Frames(int n);
  // Runs frames until done() holds; false after maxFrames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // A tap on the object at path, once it is active, in view and the pointer is free (waiting
  // up to maxWait frames); down in one frame, up in the next. False when it never could be.
  bool Press(const std::string& path, int maxWait = 60 * 10);
  // A press of a button that may go by itself meanwhile (a window that closes on its own):
  // false, and no failed check, when it went.
  bool TryPress(const std::string& path, int maxWait = 60 * 3);
  // A tap at a point of the window (pixels), down in one frame and up in the next.
  void TapAt(engine::Vec2 screen);
  // Down on the object, held for `frames` frames, then up.
  bool Hold(const std::string& path, int frames, int maxWait = 60 * 10);
  // The back key, down in one frame and up in the next.
  void Back();
  // The application sent to the background for `seconds` (its clock moves on), then back.
  void PauseApplication(double seconds);

  static bool Active(std::string_view path);
  static std::string Text(std::string_view path);
  // The path of the first active popup window whose name starts with `name`, "" when none.
  static std::string PopupPath(std::string_view name);

  // Step bookkeeping: the step now played, its checks, its screenshot.
  void BeginStep(int number, const std::string& id, const std::string& title);
  bool Check(bool ok, const std::string& what);
  // The step's screenshot (window only), once: a step may take it at its telling moment.
  void Shot();
  bool shotTaken() const { return m_bShotTaken; }
  int failures() const { return m_nFailures; }
  const std::vector<std::string>& failed() const { return m_vFailed; }
  // The error lines of a log file the game wrote.
  static std::vector<std::string> ErrorLines(const std::string& logFile);

  // The popup windows (by template name) and tabs seen so far, each with the first step
  // that showed it.
  const std::map<std::string, std::string>& seen() const { return m_seen; }

  void BeforeFrame() override;

 private:
  struct Touch {
    engine::PointerPhase phase;
    engine::Vec2 at;
  };
  bool Tap(const std::string& path, int frames, int maxWait);
  bool WaitPressable(const std::string& path, int maxWait, engine::Vec2* at);

  PlayerOptions m_options;
  std::unique_ptr<engine::Engine> m_engine;
  std::vector<Touch> m_queued;  // delivered one per frame, in order
  int m_nBackFrames = 0;        // 2: down this frame, 1: up this frame
  int m_nStep = 0;
  bool m_bShotTaken = false;
  std::string m_strStepId;
  int m_nFailures = 0;
  std::vector<std::string> m_vFailed;
  std::map<std::string, std::string> m_seen;
};

}  // namespace playthrough
