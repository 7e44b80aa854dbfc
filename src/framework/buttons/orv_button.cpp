#include "framework/buttons/orv_button.h"

#include "engine/core/object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace OrvViewController {

void OrvButton::Awake() {
  CacheButtonTransform();
  engine::GameObject* g = gameObject();
  if (!g->GetComponent<engine::ui::Widget>()) g->AddComponent<engine::ui::Sprite>();
  engine::ui::BoxCollider* box = g->GetComponent<engine::ui::BoxCollider>();
  if (!box) box = g->AddComponent<engine::ui::BoxCollider>();
  box->SetAutoResize(true);
  Button::Awake();
}

void OrvButton::OnPress(bool isPressed) {
  if (!hasButtonTransform()) CacheButtonTransform();
  Button::OnPress(isPressed);
  if (enabled()) AnimatePress(isPressed);
}

void OrvButton::OnClick() {
  Button::OnClick();
  if (enabled()) AnimateClick();
}

void OrvButton::OnDragOut() {
  Button::OnDragOut();
  if (enabled()) AnimateDragOut();
}

void OrvButton::OnDragOver() {
  Button::OnDragOver();
  if (enabled()) AnimateDragOver();
}

}  // namespace OrvViewController
