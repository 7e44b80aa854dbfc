#pragma once
// Touch area of an interface object. By default it follows the widget on the same
// object; without one (or with autoResize off) it is a box of its own size and centre.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class BoxCollider : public Component {
  QB_COMPONENT(BoxCollider)
 public:
  Vec2 center() const { return m_center; }
  void SetCenter(Vec2 c) { m_center = c; }
  Vec2 size() const { return m_size; }
  void SetSize(Vec2 s) { m_size = s; }
  bool autoResize() const { return m_autoResize; }
  void SetAutoResize(bool on) { m_autoResize = on; }

  // Corners in the UI root's space; false when not under a UI root.
  bool RootCorners(Vec2 out[4]) const;

 private:
  Vec2 m_center;
  Vec2 m_size{100, 100};
  bool m_autoResize = true;
};

// Gives obj a collider when it has none; returns it.
BoxCollider* EnsureCollider(GameObject* obj);

}  // namespace engine::ui
