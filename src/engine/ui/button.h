#pragma once
// Button: tints a target widget by state (normal, hover, pressed, disabled), can swap the
// target sprite's picture, and runs its click actions. Its handlers are virtual: a
// derived button runs Button's handling first and then its own.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/action_list.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class Widget;

class Button : public Component, public PointerHandler {
  QB_COMPONENT(Button)
 public:
  enum class State : uint8_t { Normal, Hover, Pressed, Disabled };

  // Makes sure the object can be touched, takes the target's colour as the normal one.
  void Awake() override;
  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnDragOut() override;
  void OnDragOver() override;
  void OnHover(bool over) override;

  // The button whose click actions are running (null otherwise).
  static Button* current();

  ActionList onClick;

  GameObject* tweenTarget() const;  // own object unless set
  void SetTweenTarget(GameObject* g);
  Color defaultColor() const { return m_defaultColor; }
  void SetDefaultColor(Color c);
  Color hoverColor() const { return m_hoverColor; }
  void SetHoverColor(Color c);
  Color pressedColor() const { return m_pressedColor; }
  void SetPressedColor(Color c);
  Color disabledColor() const { return m_disabledColor; }
  void SetDisabledColor(Color c);
  // The target sprite's picture in the normal state ("" leaves the sprite alone).
  const std::string& normalSprite() const { return m_normalSprite; }
  void SetNormalSprite(std::string name);

  // Touchable: the component and its collider enabled.
  bool isEnabled() const;
  void SetIsEnabled(bool on);
  State state() const { return m_state; }
  void SetState(State s);

  void RemapReferences(const CloneMap& map) override;

 private:
  Widget* TargetWidget() const;
  bool IsPressedObject() const;

  Handle<GameObject> m_tweenTarget;
  bool m_defaultColorSet = false;
  Color m_defaultColor = Color::White();
  Color m_hoverColor = Color::FromHex(0xE1C896);
  Color m_pressedColor = Color::FromHex(0xB7A37B);
  Color m_disabledColor = Color::FromHex(0x808080);
  std::string m_normalSprite;
  State m_state = State::Normal;
};

}  // namespace engine::ui
