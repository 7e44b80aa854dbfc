#pragma once
// A backend supplies the clock, the input events and the screen; it draws what the
// engine's modules hand it. Headless runs on a virtual clock; SDL opens a window.
#include <string>

#include "engine/core/math.h"

namespace engine {

class Input;
class World;
class DrawList;
class TextMeasurer;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;
  virtual bool headless() const = 0;
  // Opens what it needs; false with a reason when it cannot (no display, ...).
  virtual bool Init(std::string* error) {
    (void)error;
    return true;
  }
  // Monotonic seconds since the backend started.
  virtual double Now() const = 0;
  // Moves this frame's events into input.
  virtual void PollEvents(Input& input) = 0;
  // Ends the frame: presents and paces to the target rate (headless advances its clock).
  virtual void EndFrame(int targetFrameRate) = 0;
  // Screen size in pixels.
  virtual Vec2 ScreenSize() const = 0;
  // Opens an external address (a browser, the store); headless records it.
  virtual void OpenURL(const std::string& url) = 0;
  // Draws this frame's sorted list (headless keeps nothing to draw).
  virtual void Submit(const DrawList& list) { (void)list; }
  // Text metrics of this backend (null: the layout's approximate metrics).
  virtual TextMeasurer* textMeasurer() { return nullptr; }
};

}  // namespace engine
