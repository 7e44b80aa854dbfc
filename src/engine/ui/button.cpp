#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/templates/remap.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {
Button* g_current = nullptr;
}

Button* Button::current() { return g_current; }

void Button::Awake() {
  EnsureCollider(gameObject());
  if (!m_defaultColorSet)
    if (Widget* w = TargetWidget()) m_defaultColor = w->color();
  m_defaultColorSet = true;
  SetNormalSprite(m_normalSprite);
  // Only a switched-off collider greys the button; a disabled component keeps its colour.
  const BoxCollider* c = gameObject()->GetComponent<BoxCollider>();
  SetState(c && !c->enabled() ? State::Disabled : State::Normal);
}

GameObject* Button::tweenTarget() const { return m_tweenTarget ? m_tweenTarget.get() : gameObject(); }
void Button::SetTweenTarget(GameObject* g) { m_tweenTarget = Handle<GameObject>(g); }

Widget* Button::TargetWidget() const {
  GameObject* t = tweenTarget();
  return t ? t->GetComponent<Widget>() : nullptr;
}

bool Button::IsPressedObject() const {
  UIInputModule* in = UIInputModule::Current();
  return in && in->pressed() == gameObject();
}

void Button::SetDefaultColor(Color c) {
  m_defaultColor = c;
  m_defaultColorSet = true;
  if (m_state == State::Normal) SetState(State::Normal);
}
void Button::SetHoverColor(Color c) {
  m_hoverColor = c;
  if (m_state == State::Hover) SetState(State::Hover);
}
void Button::SetPressedColor(Color c) {
  m_pressedColor = c;
  if (m_state == State::Pressed) SetState(State::Pressed);
}
void Button::SetDisabledColor(Color c) {
  m_disabledColor = c;
  if (m_state == State::Disabled) SetState(State::Disabled);
}

void Button::SetNormalSprite(std::string name) {
  m_normalSprite = std::move(name);
  if (m_normalSprite.empty() || !gameObject()) return;
  if (GameObject* t = tweenTarget())
    if (Sprite* s = t->GetComponent<Sprite>()) s->SetSpriteName(m_normalSprite);
}

bool Button::isEnabled() const {
  if (!enabled()) return false;
  const BoxCollider* c = gameObject() ? gameObject()->GetComponent<BoxCollider>() : nullptr;
  return !c || c->enabled();
}

void Button::SetIsEnabled(bool on) {
  if (gameObject())
    if (BoxCollider* c = gameObject()->GetComponent<BoxCollider>()) c->SetEnabled(on);
  SetState(on && enabled() ? State::Normal : State::Disabled);
}

void Button::SetState(State s) {
  m_state = s;
  Widget* w = gameObject() ? TargetWidget() : nullptr;
  if (!w || !m_defaultColorSet) return;
  switch (s) {
    case State::Normal: w->SetColor(m_defaultColor); break;
    case State::Hover: w->SetColor(m_hoverColor); break;
    case State::Pressed: w->SetColor(m_pressedColor); break;
    case State::Disabled: w->SetColor(m_disabledColor); break;
  }
}

void Button::OnPress(bool pressed) {
  if (!isEnabled()) return;
  SetState(pressed ? State::Pressed : State::Normal);
}

void Button::OnClick() {
  if (!isEnabled() || g_current) return;
  g_current = this;
  onClick.Invoke();
  g_current = nullptr;
}

void Button::OnDragOut() {
  if (isEnabled() && IsPressedObject()) SetState(State::Normal);
}

void Button::OnDragOver() {
  if (isEnabled() && IsPressedObject()) SetState(State::Pressed);
}

void Button::OnHover(bool over) {
  if (isEnabled()) SetState(over ? State::Hover : State::Normal);
}

void Button::RemapReferences(const CloneMap& map) {
  templates::Remap(m_tweenTarget, map);
  onClick.RemapReferences(map);
}

}  // namespace engine::ui
