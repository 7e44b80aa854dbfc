#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/templates/remap.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_space.h"

namespace engine::ui {

void Slider::Awake() { Show(); }

void Slider::SetForeground(Widget* w) {
  m_foreground = Handle<Widget>(w);
  m_fullWidth = w ? w->width() : -1;
  Show();
}

void Slider::SetValue(float v) {
  v = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
  if (v == m_value) return;
  m_value = v;
  Show();
  onChange.Invoke();
}

float Slider::alpha() const {
  if (Widget* w = m_foreground.get()) return w->alpha();
  if (Widget* w = m_background.get()) return w->alpha();
  return 1;
}

void Slider::SetAlpha(float a) {
  if (Widget* w = m_foreground.get()) w->SetAlpha(a);
  if (Widget* w = m_background.get()) w->SetAlpha(a);
}

void Slider::Show() {
  Widget* fg = m_foreground.get();
  if (!fg) return;
  auto* sprite = dynamic_cast<Sprite*>(fg);
  if (sprite && sprite->fillDirection() != FillDirection::None) {
    sprite->SetFillAmount(m_value);
  } else if (m_fullWidth >= 0) {
    fg->SetWidth(SaturateCast<int>(std::round(static_cast<float>(m_fullWidth) * m_value)));
  }
  if (GameObject* t = m_thumb.get(); t && fg->gameObject()) {
    // The thumb sits on the foreground's right edge at this value.
    const ViewRect r = fg->localRect();
    const bool filled = sprite && sprite->fillDirection() != FillDirection::None;
    const Vec3 edge = fg->gameObject()->TransformPoint({r.x + r.w * (filled ? m_value : 1.0f), r.y + r.h / 2, 0});
    t->SetPosition({edge.x, edge.y, t->position().z});
  }
}

void Slider::OnPress(bool pressed) {
  if (pressed && enabled()) SetFromPointer();
}

void Slider::OnDrag(Vec2) {
  if (enabled()) SetFromPointer();
}

void Slider::SetFromPointer() {
  UIInputModule* in = UIInputModule::Current();
  Widget* area = m_background ? m_background.get() : m_foreground.get();
  if (!in || !area) return;
  GameObject* root = FindRootObject(area->gameObject());
  Affine2 inv;
  if (!root || !ToRootAffine(area->gameObject(), root).Inverse(&inv)) return;
  const Vec2 local = inv.Apply(in->lastPosition());
  const ViewRect r = area == m_foreground.get() && m_fullWidth >= 0
                         ? ViewRect{area->localRect().x, 0, static_cast<float>(m_fullWidth), 0}
                         : area->localRect();
  if (r.w > 0) SetValue((local.x - r.x) / r.w);
}

void Slider::RemapReferences(const CloneMap& map) {
  templates::Remap(m_foreground, map);
  templates::Remap(m_background, map);
  templates::Remap(m_thumb, map);
}

}  // namespace engine::ui
