#include "monsters/effects/battle_effects.h"

#include "data/data_manager.h"
#include "engine/core/handle.h"
#include "monsters/effects/effect_manager.h"

namespace effects {

namespace {

class BattleEffects : public battle::IEffects {
 public:
  void EffectInitialize() override {
    EffectManager* manager = EffectManager::instance();
    m_manager = engine::MakeHandle(manager);
    manager->EffectInitialize();
    if (DataManager* dm = DataManager::instance()) dm->BattlePorts.effects = manager->Shared();
  }
  void PlayEffect(DefineEnum::EffectType type, engine::Vec3 localPosition) override {
    if (EffectManager* m = m_manager.get()) m->PlayEffect(type, localPosition);
  }
  void UIEffect(DefineEnum::EffectType type, engine::GameObject* anchor) override {
    if (EffectManager* m = m_manager.get()) m->UIEffect(type, anchor);
  }
  void ItemGetHudEffect(engine::GameObject* hero, int32_t material, int32_t count) override {
    if (EffectManager* m = m_manager.get()) m->ItemGetHudEffect(hero, material, count);
  }
  void RuneGetHudEffect(engine::GameObject* hero, DefineEnum::RuneType type, int32_t count) override {
    if (EffectManager* m = m_manager.get()) m->RuneGetHudEffect(hero, type, count);
  }

 private:
  engine::Handle<EffectManager> m_manager;
};

}  // namespace

std::shared_ptr<battle::IEffects> MakeBattleEffects() { return std::make_shared<BattleEffects>(); }

}  // namespace effects
