#include "battle/projectiles/sword_energy.h"

#include <memory>

#include "data/data_manager.h"
#include "data/orv_status.h"
#include "data/ports/fighters.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/sprite.h"
#include "framework/combat/combat_terms.h"
#include "framework/util/util.h"

namespace battle {

void SwordEnegy::Awake() {
  WhatPosition = Util::UserToWorldPosition({720.f, 0.f, 0.f});
  m_picture = engine::MakeHandle(Component::gameObject()->GetComponentInChildren<engine::ui::Sprite>(true));
}

void SwordEnegy::SetAlpha(float alpha) {
  if (engine::ui::Sprite* picture = m_picture.get()) {
    picture->SetColor(engine::Color{1.f, 1.f, 1.f, alpha});
  }
}

engine::Vec3 SwordEnegy::HeroPosition() const {
  const DataManager* dm = DataManager::instance();
  if (dm && !dm->HeroManager.empty())
    if (const auto hero = dm->HeroManager.front().lock())
      if (const engine::GameObject* node = hero->HeroTransform()) return node->localPosition();
  return Component::gameObject()->localPosition();
}

void SwordEnegy::Update() {
  const DataManager* dm = DataManager::instance();
  engine::GameObject* self = Component::gameObject();
  engine::Vec3 at = self->localPosition();
  at.x += (dm ? dm->GameSpeed : 0.f) * engine::Time::deltaTime();
  if (at.x > WhatPosition.x) {
    const engine::Vec3 hero = HeroPosition();
    self->SetLocalPosition({hero.x, hero.y + kRaise, kDepth});
    self->SetActive(false);
    return;
  }
  self->SetLocalPosition(at);
}

void SwordEnegy::OnTriggerEnter2D(engine::GameObject* other) {
  if (!other || !other->CompareTag("Monster")) return;
  auto* monster = other->GetComponent<data::IMonster>();
  auto* component = dynamic_cast<engine::Component*>(monster);
  if (!component || combat::Dying(monster->Stat().CharacterState())) return;
  // It flies on: each living monster it passes takes one hit per contact.
  if (DataManager* dm = DataManager::instance())
    dm->AttackMonster(std::dynamic_pointer_cast<data::IMonster>(component->shared_from_this()));
}

}  // namespace battle
