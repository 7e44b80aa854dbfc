#pragma once
// Touch notifications. A component that also derives from PointerHandler receives them
// when its object is touched (disabled components too, so that a handler can decide for
// itself what a disabled state means).
#include "engine/core/math.h"

namespace engine::ui {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The finger went down on the object (true) or was lifted, wherever (false).
  virtual void OnPress(bool pressed) { (void)pressed; }
  // Lifted over the object it went down on.
  virtual void OnClick() {}
  // The held finger moved; delta in UI root units.
  virtual void OnDrag(Vec2 delta) { (void)delta; }
  // The held finger left the object under it / came over an object.
  virtual void OnDragOut() {}
  virtual void OnDragOver() {}
  // The pointer moved onto (true) or off (false) the object with no finger held.
  virtual void OnHover(bool over) { (void)over; }
};

}  // namespace engine::ui
