#pragma once
// The tutorial's hand pointer: HandPointScript plays the key-press effect and the button
// sound at its tap point each time the tap animation (HandTapAnimation, on real time, so it
// taps on while the game waits or is paused) presses down.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class HandPointScript : public engine::Component {
  QB_COMPONENT(HandPointScript)
 public:
  void PlayPressEffect();

  // Its local position is the tap point.
  engine::Handle<engine::GameObject> position;
};

class HandTapAnimation : public engine::Component {
  QB_COMPONENT(HandTapAnimation)
 public:
  static constexpr float kPeriod = 1.0f;  // seconds from one tap to the next
  static constexpr float kPress = 0.25f;  // the share of it spent pressing down
  static constexpr float kDepth = 14.f;   // how far the hand goes down, design units

  void OnEnable() override;
  void Update() override;

  engine::Handle<HandPointScript> hand;
  engine::Handle<engine::GameObject> picture;  // moved down and back up

 private:
  double m_start = 0;
  int m_taps = 0;
  engine::Vec3 m_rest{};
  bool m_restKnown = false;
};
