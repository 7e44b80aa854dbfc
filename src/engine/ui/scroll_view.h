#pragma once
// Vertical scroll view on a clipping panel: a drag anywhere on the touchable objects below
// it moves the content; released, the content flings on and slows down, and springs back
// when it was pulled past its ends. It moves the panel and shifts the clip offset the
// other way, so the clip region stays in place while the content moves. Runs on real
// time (it works while the game is paused).
#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_input.h"

namespace engine::ui {

class Panel;

class ScrollView : public Component, public ChildDragHandler {
  QB_COMPONENT(ScrollView)
 public:
  void Awake() override;
  void Update() override;
  void OnChildPress(bool pressed) override;
  void OnChildDrag(Vec2 delta) override;

  // Content top at the clip region's top, the fling stopped.
  void ResetPosition();
  // How far the content has been scrolled from its start (its top above the clip top).
  float scrollOffset() const;
  void SetScrollOffset(float offset);
  // Moves the content up by dy (panel units).
  void MoveContent(float dy);
  bool isDragging() const { return m_pressed; }
  float velocity() const { return m_velocity; }
  // Where the content lies, in the panel's space: the widgets below and the full
  // extent of reusable grids (whose rows are not all made).
  ViewRect ContentBounds() const;
  // How far the content must move up to sit within the clip region (0 when it does).
  float ConstrainOffset() const;

  // Drag distance after which the press no longer counts as a click.
  float dragThreshold = 20;
  // How fast the fling dies down and the spring pulls back (per second).
  float dampen = 9;
  float springStrength = 13;
  bool restrictWithinPanel = true;

 private:
  Panel* panel() const;
  float m_velocity = 0;
  float m_dragThisFrame = 0;
  float m_dragTotal = 0;
  bool m_pressed = false;
};

}  // namespace engine::ui
