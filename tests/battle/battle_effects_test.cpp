// The battle scene with its real effect manager: every effect template and scene object
// loads, the fight's numbers and run dust show, and no fresh effect outlives its time.
#include <cctype>
#include <map>

#include "battle_fixture.h"
#include "engine/ui/ui_test_driver.h"
#include "monsters/effects/battle_effects.h"
#include "monsters/effects/effect_manager.h"

namespace battletest {
namespace {

class BattleEffectsTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    services.effects = effects::MakeBattleEffects();
  }
};

bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST_F(BattleEffectsTest, AWaveShowsItsNumbersAndDustAndEveryFreshEffectEndsOnTime) {
  StartScene();
  EffectManager* manager = EffectManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->MissingResources().empty()) << manager->MissingResources().front();
  EXPECT_EQ(manager->TextPanel(), engine::ui::UiTestDriver::Find("UIRoot/DamageEffectPanel"));
  ASSERT_NE(manager->ParticleParent(), nullptr);
  EXPECT_EQ(dm->BattlePorts.effects.lock().get(), static_cast<data::IHudEffects*>(manager));

  PressStart();
  Hero()->Stat().SetHPMax(1'000'000'000);
  Hero()->Stat().SetHP(1'000'000'000);
  Hero()->Stat().SetAtt(300);
  // Each fresh effect's first frame; the longest-lived effect the battle asks for lasts 3 s.
  std::map<const engine::GameObject*, long> born;
  long frame = 0;
  bool dust = false, numberRead = false, heroHurt = false;
  const auto watch = [&] {
    ++frame;
    // Only what is there now: a destroyed effect's address may serve a later one.
    std::map<const engine::GameObject*, long> seen;
    for (engine::GameObject* parent : {manager->TextPanel(), manager->ParticleParent()})
      for (size_t i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* g = parent->GetChild(i);
        if (!g->activeSelf()) continue;
        const auto known = born.find(g);
        const auto at = seen.emplace(g, known == born.end() ? frame : known->second).first;
        // Pooled copies are reused, fresh ones live for their time only.
        const bool pooled = g->name() == "HudEffect(Clone)" || g->name() == "HeroHudEffect(Clone)" ||
                            g->name() == "HeroMissEffect(Clone)" || g->name() == "BonusMissileHudEffect(Clone)" ||
                            g->name() == "BonusMissileEffect(Clone)" || g->name() == "ParticleEffectObject(Clone)";
        if (!pooled) {
          EXPECT_LE(frame - at->second, 3 * 60 + 2) << g->name();
        }
      }
    born = std::move(seen);
    const OrvStorageObject<ParticleEffectObject>* storage = manager->RunDustStorage();
    for (int32_t i = 0; storage && i < storage->size(); ++i)
      dust = dust || storage->GetStorageObject(i)->gameObject()->activeSelf();
    // The first pooled number, read as the player sees it.
    if (engine::ui::UiTestDriver::IsActive("UIRoot/DamageEffectPanel/HudEffect(Clone)"))
      numberRead =
          numberRead || IsNumber(engine::ui::UiTestDriver::Text("UIRoot/DamageEffectPanel/HudEffect(Clone)/Text"));
    for (const EffectSlot& slot : manager->vHeroDamageEffectList)
      heroHurt = heroHurt || (slot.object && slot.object->activeSelf());
    return State() != DefineEnum::GameState::PLAY;
  };
  ASSERT_TRUE(RunUntil(watch, 60 * 90));
  EXPECT_TRUE(dust);
  EXPECT_TRUE(numberRead);
  EXPECT_TRUE(heroHurt);
  EXPECT_GT(manager->MostFreshEffects(), 0);
  EXPECT_LT(manager->MostFreshEffects(), 60);
  // After the win every fresh effect ends within its time.
  for (int i = 0; i < 4 * 60; ++i) {
    watch();
    eng->RunFrame();
  }
}

}  // namespace
}  // namespace battletest
