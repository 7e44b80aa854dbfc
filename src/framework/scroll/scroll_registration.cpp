// The scroll components that templates may name.
#include "engine/templates/component_registry.h"
#include "engine/ui/panel.h"
#include "framework/scroll/orv_scroll_view.h"
#include "framework/scroll/orv_spring.h"

QB_REGISTER_COMPONENT(OrvScrollView) {
  r.Field("mScrollGrid", &OrvScrollView::mScrollGrid);
  r.Field("mMovement", &OrvScrollView::mMovement);
  r.Field("mDirection", &OrvScrollView::mDirection);
  r.Field("mMovementPower", &OrvScrollView::mMovementPower);
  r.Field("GapX", &OrvScrollView::GapX);
  r.Field("GapY", &OrvScrollView::GapY);
  r.Field("basePopupPanel", &OrvScrollView::basePopupPanel);
  r.Method("Refresh", &OrvScrollView::Refresh);
  r.Method("DisableSpring", &OrvScrollView::DisableSpring);
}

QB_REGISTER_COMPONENT(OrvSpring) {
  r.Field("target", &OrvSpring::target);
  r.Field("strength", &OrvSpring::strength);
}
