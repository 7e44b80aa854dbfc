// The wave's win, the gauges and stops of the monsters, the held buttons and the timed
// effects of combat (camera shake, object shake, sword lock).
#include "combat_fakes.h"
#include "engine/core/time.h"

namespace {

using namespace DefineEnum;
using dmtest::CombatTest;

TEST_F(CombatTest, WaveIsWonExactlyWhenItsLastMonsterDies) {
  dm->m_nWaveInMaxMonsterCount = 24;
  dm->m_eGameState = GameState::PLAY;
  for (int died = 1; died < 24; ++died) {
    dm->GameClearCheck();
    ASSERT_EQ(dm->m_eGameResultType, GameResultType::NONE) << died;
    ASSERT_FALSE(dm->GetGameClearFlag());
  }
  dm->GameClearCheck();
  EXPECT_TRUE(dm->GetGameClearFlag());
  EXPECT_EQ(dm->m_eGameResultType, GameResultType::WIN);
  EXPECT_EQ(dm->m_eGameState, GameState::WINCEREMONY);

  // A monster counted past the wave's total (one added without being counted in) finds no
  // equality: the win is not declared again.
  dm->m_eGameState = GameState::WINCEREMONING;
  dm->GameClearCheck();
  EXPECT_EQ(dm->m_eGameState, GameState::WINCEREMONING);
  EXPECT_FALSE(dm->GetGameClearFlag());
}

TEST_F(CombatTest, BossModeOnlyCountsTheDead) {
  dm->eGameMode = GameMode::Boss;
  dm->m_nWaveInMaxMonsterCount = 24;
  dm->m_eGameState = GameState::PLAY;
  for (int died = 1; died <= 24; ++died) dm->GameClearCheck();
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 24);
  EXPECT_TRUE(dm->GetGameClearFlag());
  EXPECT_EQ(dm->m_eGameResultType, GameResultType::NONE);
  EXPECT_EQ(dm->m_eGameState, GameState::PLAY);
}

TEST_F(CombatTest, HeadOfTheAttackListGetsTheFrontGauge) {
  dm->ViewUpMonster();  // empty list: nothing
  auto head = AddMonster(5);
  auto other = AddMonster(6);
  dm->MonsterAttackList = {head, other};
  dm->ViewUpMonster();
  EXPECT_EQ(head->depths.foreground, 101);
  EXPECT_EQ(head->depths.background, 100);
  EXPECT_EQ(head->depths.bossSprite, 99);
  EXPECT_EQ(head->depths.crazySprite, 99);
  EXPECT_EQ(head->depths.gaugeLabel, 102);
  EXPECT_EQ(head->depths.attackLabel, 103);
  EXPECT_EQ(other->depths.foreground, 0);

  dm->MonsterAllStop();
  EXPECT_EQ(head->stops + other->stops, 2);
}

TEST_F(CombatTest, HeldButtonsShowTheirActiveOrIdleSprites) {
  dm->AttackHealActiveSetting(true);
  EXPECT_EQ(gm->healButtonSprite, "ui_skill_15");
  EXPECT_EQ(gm->attackButtonSprite, "ui_skill_16");
  dm->AttackHealActiveSetting(false);
  EXPECT_EQ(gm->healButtonSprite, "ui_skill_19");
  EXPECT_EQ(gm->attackButtonSprite, "ui_skill_19");
}

TEST_F(CombatTest, FairyAbilityReadsTheSlotOfItsFamily) {
  dm->FairyHealer(ToInt(FairyAbilityType::Revival), 0.25f);
  dm->FairyAttacker(ToInt(FairyAbilityType::SwordCritical), 0.5f);
  EXPECT_EQ(dm->GetFairyAbility(FairyType::Healer, FairyAbilityType::Revival), 0.25f);
  EXPECT_EQ(dm->GetFairyAbility(FairyType::Attaker, FairyAbilityType::SwordCritical), 0.5f);
  EXPECT_EQ(dm->GetFairyAbility(FairyType::Max, FairyAbilityType::SwordCritical), 0.f);
}

// A frame in these tests lasts 1/60 s; with GameSpeed 1.2 the game clock runs 0.02 s per frame.
constexpr float kGameSecondsPerFrame = 0.02f;

TEST_F(CombatTest, SwordLockHoldsForTwoSecondsOfGameTime) {
  dm->SwordLockMonster();
  EXPECT_TRUE(gm->swordLocked);
  Frames(static_cast<int>(CommonHeader::HeroStunTime / kGameSecondsPerFrame) - 5);
  EXPECT_TRUE(gm->swordLocked);
  dm->GamePause(true);  // game time stands still
  Frames(200);
  EXPECT_TRUE(gm->swordLocked);
  dm->GamePause(false);
  Frames(10);
  EXPECT_FALSE(gm->swordLocked);
}

TEST_F(CombatTest, CameraShakeOfNoTimeResetsTheCameraAtOnce) {
  gm->camera->SetLocalPosition({1.f, 2.f, 3.f});
  hero->node->AddComponent<engine::Component>()->StartCoroutine(dm->CameraShake(0.f, 0.5f));
  EXPECT_EQ(gm->camera->localPosition(), (engine::Vec3{0.f, 0.f, 0.f}));
}

TEST_F(CombatTest, CameraShakeMovesTheCameraWithinItsStrengthThenResets) {
  auto* runner = hero->node->AddComponent<engine::Component>();
  runner->StartCoroutine(dm->CameraShake(0.1f, 0.5f));
  bool moved = false;
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 p = gm->camera->localPosition();
    EXPECT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 0.25f + 1e-6f);
    moved = moved || p.x != 0.f || p.y != 0.f;
    Frames(1);
  }
  EXPECT_TRUE(moved);
  Frames(10);
  EXPECT_EQ(gm->camera->localPosition(), (engine::Vec3{0.f, 0.f, 0.f}));
}

TEST_F(CombatTest, ShortObjectShakeWaitsAndRestoresWithoutMoving) {
  engine::GameObject* target = engine::GameObject::Create("Shaken");
  target->SetLocalPosition({0.5f, 0.25f, 0.f});
  auto* runner = target->AddComponent<engine::Component>();
  runner->StartCoroutine(dm->ObjectShake(target, 0.02f, 0.3f));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(target->localPosition(), (engine::Vec3{0.5f, 0.25f, 0.f}));
    Frames(1);
  }
}

TEST_F(CombatTest, ObjectShakeReturnsToWhereItStood) {
  engine::GameObject* target = engine::GameObject::Create("Shaken");
  target->SetLocalPosition({0.5f, 0.25f, 0.f});
  auto* runner = target->AddComponent<engine::Component>();
  runner->StartCoroutine(dm->ObjectShake(target, 0.2f, 0.3f));
  Frames(1);
  EXPECT_EQ(target->localPosition(), (engine::Vec3{0.5f, 0.25f, 0.f}));  // still inside the first 0.03 s
  Frames(3);
  EXPECT_NE(target->localPosition(), (engine::Vec3{0.5f, 0.25f, 0.f}));
  Frames(20);
  EXPECT_EQ(target->localPosition(), (engine::Vec3{0.5f, 0.25f, 0.f}));
}

}  // namespace
