#pragma once
// The effect manager on the fighters' field: the built effect templates, a text panel and
// a particle parent as the battle scene has them, and the manager as the fighters' effect
// port.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "field_fixture.h"
#include "framework/text/text_manager.h"
#include "monsters/effects/effect_manager.h"

namespace effecttest {

using DefineEnum::EffectType;
using engine::GameObject;
using engine::Vec3;

inline constexpr float kFrame = 1.f / 60.f;

class EffectTest : public fieldtest::FieldTest {
 public:
  void SetUp() override {
    fieldtest::FieldTest::SetUp();
    panel = GameObject::Create("DamageEffectPanel");
    particles = GameObject::Create("ParticleParent");
    manager = EffectManager::instance();
    ASSERT_NE(manager, nullptr);
    manager->EffectInitialize();
    ASSERT_TRUE(manager->MissingResources().empty()) << manager->MissingResources().front();
    dm->BattlePorts.effects = manager->Shared();
    dm->m_vHeroSkillData[7]->fSkillAbility = 3.f;  // the freeze skill's time
    panelBefore = panel->childCount();
    particlesBefore = particles->childCount();
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.f);
    fieldtest::FieldTest::TearDown();
  }

  // Runs frames for about that many seconds of frame time.
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  // Children added to the parent since set-up (the pools' copies come before).
  std::vector<GameObject*> Added(GameObject* parent) const {
    std::vector<GameObject*> out;
    const size_t from = parent == panel ? panelBefore : parent == particles ? particlesBefore : 0;
    for (size_t i = from; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    return out;
  }
  // The one object added under the parent, by the template's name.
  GameObject* Only(GameObject* parent, const std::string& name) const {
    GameObject* found = nullptr;
    int count = 0;
    for (GameObject* g : Added(parent))
      if (g->name() == name + "(Clone)") found = g, ++count;
    return count == 1 ? found : nullptr;
  }
  size_t AddedCount() const { return Added(panel).size() + Added(particles).size(); }

  static engine::ui::Label* LabelOf(GameObject* g) { return g->GetComponentInChildren<engine::ui::Label>(true); }
  static std::string TextOf(GameObject* g) {
    const engine::ui::Label* l = LabelOf(g);
    return l ? l->text() : "<no label>";
  }

  GameObject* HeroNode() const { return realHero->gameObject(); }

  GameObject* panel = nullptr;
  GameObject* particles = nullptr;
  EffectManager* manager = nullptr;
  size_t panelBefore = 0, particlesBefore = 0;
};

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace effecttest
