#pragma once
// SwordEnegy (so spelled): the sword energy of the held attack, one of the 30 pooled
// objects of the game-state object's sword ring. Once shown it flies straight to the right
// at one world unit per game second, hits every living monster it passes, and returns to
// the hero, hidden, past the right edge of the screen. It stands still at game speed 0.
#include "data/ports/pools.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine::ui {
class Sprite;
}

namespace battle {

class SwordEnegy : public engine::Component, public data::IPooledObject {
  QB_COMPONENT(SwordEnegy)

 public:
  // Raised above the hero's feet, and in front of the characters.
  static constexpr float kRaise = 0.02f;
  static constexpr float kDepth = -50.f;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::GameObject* other) override;

  // ---- data::IPooledObject ----
  engine::GameObject* gameObject() override { return Component::gameObject(); }

  // The picture's tint: white at this alpha.
  void SetAlpha(float alpha);

  // The world position of the screen's right edge (design x 720).
  engine::Vec3 WhatPosition{};

 private:
  // The hero's local position, or the energy's own when there is no hero.
  engine::Vec3 HeroPosition() const;

  engine::Handle<engine::ui::Sprite> m_picture;
};

}  // namespace battle
