#pragma once
// DropFactory: makes the battle scene's pooled coins from their templates for the
// game-state object's rings, and offers it the pick-up templates (materials, runes,
// tickets) to clone. The pick-up originals are built once each, on first use, under a
// hidden object of the scene, so that a clone starts from a complete object tree.
//
// A coin template that cannot be loaded is replaced by a bare coin made in code: it shows
// nothing but still carries its gold to the counter.
#include <array>
#include <memory>

#include "battle/main_scene_refs.h"
#include "data/ports/battle_ports.h"
#include "data/ports/pools.h"
#include "engine/templates/template.h"

namespace battle {

class DropFactory : public data::IPoolFactory, public data::IPickUpTemplates {
 public:
  using TemplateRef = std::shared_ptr<const engine::templates::Template>;
  static constexpr size_t kPickUpKinds = 10;

  DropFactory(ObjectRef characterParent, ObjectRef uiCoinParent, std::array<ObjectRef, kLaneCount> grounds);
  ~DropFactory() override;

  // ---- data::IPoolFactory ----
  std::shared_ptr<data::IPooledObject> MakeBonusMissile() override;
  std::shared_ptr<data::IPooledObject> MakeSwordMissile() override;
  std::shared_ptr<data::IPooledCoin> MakeCoin() override;
  std::shared_ptr<data::IPooledCoin> MakeBonusCoin() override;
  std::shared_ptr<data::IPooledCoin> MakeUICoin() override;
  engine::GameObject* CharacterParent() override { return m_characterParent.get(); }
  engine::GameObject* UICoinParent() override { return m_uiCoinParent.get(); }
  void IgnoreGroundCollisions(data::IPooledCoin& coin) override;

  // ---- data::IPickUpTemplates ----
  const engine::GameObject* PickUpObject(data::PickUpTemplate kind) const override;

 private:
  static std::shared_ptr<data::IPooledCoin> MakeCoinFrom(const TemplateRef& from, const char* name);
  static TemplateRef PickUpTemplate(data::PickUpTemplate kind);

  ObjectRef m_characterParent;
  ObjectRef m_uiCoinParent;
  std::array<ObjectRef, kLaneCount> m_grounds;
  mutable ObjectRef m_originals;
  mutable std::array<ObjectRef, kPickUpKinds> m_pickUps{};
};

}  // namespace battle
