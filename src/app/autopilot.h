#pragma once
// Touches to start on the title, then presses the battle's buttons as a player would, with
// touches (down in one frame, up in the next): the start button, and the next-wave button
// whenever a wave end waits for it. The game's automatic player (switched on with it) does
// the rest: it fights, heals, fires the skills and spends the gold. It joins the frame loop as an engine module and
// adds its touches to the frame's input, so it drives the window as well as the headless backend.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace app {

// The button a player would press now to keep the game going (the title's touch, the
// start and next-wave buttons, the continue button, the hurdle reward's OK, the stand-in
// advertisement's watch button), or "". The play-through presses the same ones.
std::string ButtonToKeepPlaying();
// Stands for the tutorial's forced-touch button in ButtonToKeepPlaying(): it is pressed where
// the tutorial's hand taps (rows of one list share their names, so a path would not tell
// them apart), at ForcedTouchPoint() in window pixels, while there is one.
inline constexpr const char* kForcedTouch = "<forced touch>";
std::optional<engine::Vec2> ForcedTouchPoint();

class Autopilot : public engine::EngineModule {
 public:
  // Joins the engine's frame loop until destroyed, with the automatic player switched on
  // (CommonHeader::AiSystemFlag) for as long.
  explicit Autopilot(engine::Engine& engine);
  ~Autopilot() override;
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  // After the frame's input is read: this frame's touch, if any.
  void BeforeFrame() override;
  int presses() const { return m_presses; }

 private:
  engine::Engine& m_engine;
  std::optional<engine::Vec2> m_release;  // where the touch held since the last frame lifts
  int m_presses = 0;
};

}  // namespace app
