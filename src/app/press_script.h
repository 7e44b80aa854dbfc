#pragma once
// The presses given on the command line (--press PATH or PATH@FRAME): each taps the named
// interface object as the test driver does, down in one frame and up in the next, in the
// order given. A press waits until its frame (frame 1 is the first frame run), until the
// object is active with a touch area, and until the pointer is free; it joins the frame
// loop as an engine module, so it drives the window as well as the headless backend.
// A press "type:TEXT" (or "type:TEXT@FRAME") types TEXT into the text field that has the
// focus instead, once one has it, as the keyboard would.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace app {

struct ScriptedPress {
  static constexpr std::string_view kTypePrefix = "type:";
  std::string path;  // or "type:" and the text to type
  long frame = 0;    // 0: as soon as the object can be pressed
  bool typing() const { return path.starts_with(kTypePrefix); }
  std::string_view typed() const { return std::string_view(path).substr(kTypePrefix.size()); }
};

// "PATH" or "PATH@FRAME" (FRAME a whole number from 1); nullopt and a reason otherwise.
std::optional<ScriptedPress> ParsePress(std::string_view text, std::string* error);

class PressScript : public engine::EngineModule {
 public:
  PressScript(engine::Engine& engine, std::vector<ScriptedPress> presses);
  ~PressScript() override;
  PressScript(const PressScript&) = delete;
  PressScript& operator=(const PressScript&) = delete;

  void BeforeFrame() override;
  // The presses not made yet, in order.
  std::vector<ScriptedPress> Pending() const;
  // A line for the player: which press waits and why it could not be made.
  static std::string Describe(const ScriptedPress& p);

 private:
  engine::Engine& m_engine;
  std::vector<ScriptedPress> m_presses;
  size_t m_next = 0;
  long m_frame = 0;
  std::optional<engine::Vec2> m_release;  // where the touch held since the last frame lifts
};

}  // namespace app
