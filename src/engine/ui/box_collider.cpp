#include "engine/ui/box_collider.h"

#include "engine/core/object.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/widget.h"

namespace engine::ui {

bool BoxCollider::RootCorners(Vec2 out[4]) const {
  GameObject* root = FindRootObject(gameObject());
  if (!root) return false;
  ViewRect r{m_center.x - m_size.x / 2, m_center.y - m_size.y / 2, m_size.x, m_size.y};
  if (m_autoResize)
    if (const Widget* w = gameObject()->GetComponent<Widget>()) r = w->localRect();
  TransformRect(ToRootAffine(gameObject(), root), r.x, r.y, r.x + r.w, r.y + r.h, out);
  return true;
}

BoxCollider* EnsureCollider(GameObject* obj) {
  if (BoxCollider* c = obj->GetComponent<BoxCollider>()) return c;
  return obj->AddComponent<BoxCollider>();
}

}  // namespace engine::ui
