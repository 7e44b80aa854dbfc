#pragma once
// Driving the interface from tests on the headless backend: touches at design-space
// points (x 0..720 from the left, y 0..1280 from the bottom), taps and holds on objects
// by path, the back key, typed text, and reading what widgets show.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {
class HeadlessBackend;
}

namespace engine::ui {

class UiTestDriver {
 public:
  // The engine must run on the headless backend.
  explicit UiTestDriver(Engine& engine);

  // Queued for the next frame.
  void Down(Vec2 design);
  void Move(Vec2 design);
  void Up(Vec2 design);
  void Frames(int n);
  // A tap at the centre of the object's touch area: down in one frame, up in the next.
  // False when the object is missing or something else is on top there (the tap still
  // lands, on whatever is on top).
  bool Click(std::string_view path, std::string* why = nullptr);
  // Down, `frames` frames held, then up (one more frame).
  bool Hold(std::string_view path, int frames, std::string* why = nullptr);
  // The back key, down this frame and up the next (runs one frame).
  void PressBack();
  // Typed characters (UTF-8), as the keyboard sends them, for the focused text field; runs
  // one frame.
  void Type(std::string_view utf8);
  // A key down this frame and up the next (runs one frame).
  void PressKey(KeyCode key);

  // By path from a root ("UIRoot/Popup/Ok"), inactive objects included.
  static GameObject* Find(std::string_view path);
  // The centre of the object's collider (else its widget) in design space.
  static std::optional<Vec2> CenterOf(std::string_view path);
  static std::string Text(std::string_view path);        // a label's text ("" when none)
  static std::string SpriteName(std::string_view path);  // a sprite's picture
  static bool IsActive(std::string_view path);           // active in the hierarchy
  static std::optional<Color> ColorOf(std::string_view path);
  // The widget's rectangle in design space.
  static std::optional<ViewRect> RectOf(std::string_view path);

 private:
  bool Tap(std::string_view path, int holdFrames, std::string* why);
  Engine& m_engine;
  HeadlessBackend* m_backend;
};

}  // namespace engine::ui
