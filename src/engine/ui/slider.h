#pragma once
// Slider (also a progress bar): a value from 0 to 1 shown by a foreground widget, either
// by the sprite's fill amount (a filled sprite) or by its width; an optional thumb moves
// to the value. With a collider on the object, pressing or dragging sets the value.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/action_list.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Widget;

class Slider : public Component, public PointerHandler {
  QB_COMPONENT(Slider)
 public:
  void Awake() override;
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;

  float value() const { return m_value; }
  // Clamped to 0..1; the change actions run when the value changes.
  void SetValue(float v);
  // Alpha of the foreground and background widgets.
  float alpha() const;
  void SetAlpha(float a);

  Widget* foreground() const { return m_foreground.get(); }
  void SetForeground(Widget* w);
  Widget* background() const { return m_background.get(); }
  void SetBackground(Widget* w) { m_background = Handle<Widget>(w); }
  GameObject* thumb() const { return m_thumb.get(); }
  void SetThumb(GameObject* g) { m_thumb = Handle<GameObject>(g); }

  ActionList onChange;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Show();
  void SetFromPointer();

  float m_value = 1;
  int m_fullWidth = -1;  // the foreground's width at value 1, taken when it is bound
  Handle<Widget> m_foreground;
  Handle<Widget> m_background;
  Handle<GameObject> m_thumb;
};

}  // namespace engine::ui
