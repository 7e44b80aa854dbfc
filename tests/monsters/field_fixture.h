#pragma once
// A battle field for the fighters' tests: the combat fixture's game-state object with its
// ports, pools and skills, and in place of its fake hero the real hero made from
// "Prefab/Object/Hero01", with real monsters and HP bars made from their templates.
#include <gtest/gtest.h>

#include <string>

#include "battle/hero_object.h"
#include "data/combat_fakes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/util/util.h"
#include "monsters/monster_object.h"

namespace fieldtest {

using DefineEnum::CharacterState;

// The hero's stand at the field's first design-space point.
inline constexpr float kHeroDesignX = 150.f;
inline constexpr float kHeroDesignY = 880.f;

class FieldTest : public dmtest::CombatTest {
 public:
  void SetUp() override {
    dmtest::CombatTest::SetUp();
    dm->HeroManager.clear();
    characters = engine::GameObject::Create("CharacterParent");
    gauges = engine::GameObject::Create("GaugePanel");
    engine::GameObject* node = engine::templates::Instantiate("Prefab/Object/Hero01", characters);
    ASSERT_NE(node, nullptr);
    Util::instance()->setPosition(node, {kHeroDesignX, kHeroDesignY, 0.f});
    realHero = node->GetComponent<battle::HeroObject>();
    ASSERT_NE(realHero, nullptr);
    dm->HeroManager.push_back(std::static_pointer_cast<battle::HeroObject>(realHero->shared_from_this()));
    OrvStatus& stat = realHero->Stat();
    stat.SetHP(1000);
    stat.SetHPMax(1000);
    stat.SetAtt(1);
    stat.SetCoolTime(1.f);
    stat.SetAttSpeed(1.f);
    stat.SetCritical(1.f);
    dm->MonsterZlayer = {-0.2f, -0.1f, 0.3f, 0.4f, 0.5f};
    Frames(1);  // the engine's first frame has no time; later ones advance 1/60 s each
  }

  // A monster row that fights and is hard to kill; tests change what they need.
  static DefineStruct::MonsterStat Row(DefineEnum::MonsterType kind = DefineEnum::MonsterType::Normal) {
    DefineStruct::MonsterStat row;
    row.nIndex = 0;
    row.eType = kind;
    row.nAtt = 100;
    row.fAttSpeed = 1.f;
    row.fCoolTime = 2.f;
    row.nHp = 1000000;
    row.nMove = 3.5f;
    row.nMoveAniSpeed = 1.f;
    row.nGoldMin = 10;
    row.nGoldMax = 50;
    row.fMonsterScale = 1.f;
    row.strPrefabName = "Monster00";
    row.strPrefabSkinName = "World01";
    row.AttRevisionValue = 1.f;
    row.HpRevisionValue = 1.f;
    row.GoldRevisionValue = 1.f;
    return row;
  }

  // An HP bar from the battle's gauge template, under the gauge panel.
  engine::GameObject* MakeBar() {
    engine::GameObject* bar = engine::templates::Instantiate("Prefab/Object/HpBar", gauges);
    EXPECT_NE(bar, nullptr);
    return bar;
  }

  // A monster made as the spawner makes it: from its template, numbered, at design (800,
  // 700), its rage rolled (not crazy unless asked), its bar bound and its row applied.
  MonsterObject* Spawn(const DefineStruct::MonsterStat& row, int32_t number = 0, bool boss = false, bool withBar = true,
                       int32_t waveRows = 1) {
    engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/Monster/" + row.strPrefabName, characters);
    EXPECT_NE(obj, nullptr);
    if (!obj) return nullptr;
    obj->SetLocalPosition({0, 0, static_cast<float>(number) * 0.01f + 5.f});
    auto* monster = obj->GetComponent<MonsterObject>();
    monster->m_nUnitCreateNumber = number;
    Util::instance()->setPosition(obj, {800.f, 700.f, obj->localPosition().z});
    monster->bBossMonsterFlag = boss;
    if (withBar) monster->SetGaugeBar(MakeBar(), waveRows, number);
    obj->SetLocalScale({row.fMonsterScale, row.fMonsterScale, 1.f});
    monster->SetUpStat(row);
    dm->MonsterManager.push_back(monster->SharedMonster());
    return monster;
  }

  // Moves a monster onto the hero's box at the middle lane's stop line, so that the next
  // physics step brings the contact and the monster attacks at once.
  void PutAtHero(MonsterObject* monster) {
    engine::GameObject* obj = monster->gameObject();
    const engine::Vec3 at = obj->localPosition();
    obj->SetLocalPosition({X(290.f), at.y, at.z});
  }

  // Design-space x and y in the character layer's units.
  static float X(float design) { return Util::UserToWorldPosition({design, 0.f, 0.f}).x; }
  static float Y(float design) { return Util::UserToWorldPosition({0.f, design, 0.f}).y; }

  // Runs frames until the condition holds; false when it did not within the limit.
  template <class Pred>
  bool RunUntil(Pred pred, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Frames(1);
    }
    return pred();
  }

  engine::GameObject* characters = nullptr;
  engine::GameObject* gauges = nullptr;
  battle::HeroObject* realHero = nullptr;
};

}  // namespace fieldtest
