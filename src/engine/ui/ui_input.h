#pragma once
// Touch input of the interface: the mouse is one finger. Pointer events of the frame
// (screen pixels) are mapped into UI root units through the letterboxed viewport; the
// topmost active collider by draw order is the touched object, and the components of
// that object receive the notifications of PointerHandler. A full-screen collider above
// everything swallows touches behind it. Dispatch runs before Update.
#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine::ui {

// A component in the touched object's parents that hears about presses and drags below
// it (a scroll view dragged by its rows).
class ChildDragHandler {
 public:
  virtual ~ChildDragHandler() = default;
  virtual void OnChildPress(bool pressed) = 0;
  virtual void OnChildDrag(Vec2 delta) = 0;
};

class UIInputModule : public EngineModule {
 public:
  static UIInputModule* Install();
  static UIInputModule* Current();
  ~UIInputModule() override;

  void BeforeUpdate() override;

  // The topmost touchable object at a point in UI root units, or null.
  static GameObject* HitTest(Vec2 rootPoint);

  GameObject* pressed() const { return m_pressed.get(); }
  GameObject* hovered() const { return m_hover.get(); }
  bool held() const { return m_held; }
  // Last pointer position and where the current press began, UI root units.
  Vec2 lastPosition() const { return m_pos; }
  Vec2 pressPosition() const { return m_pressPos; }
  // The current press ends without a click (a scroll view took the drag).
  void CancelClick() { m_clickCancelled = true; }

 private:
  UIInputModule() = default;
  void Down(Vec2 p);
  void Move(Vec2 p);
  void Up(Vec2 p);

  Handle<GameObject> m_pressed;
  Handle<GameObject> m_hover;
  Vec2 m_pos;
  Vec2 m_pressPos;
  bool m_held = false;
  bool m_clickCancelled = false;
};

}  // namespace engine::ui
