// The skill buttons: a timed skill's phases and saved state, the refusals, the automatic
// gate of the area skills, the armed super attack, the time text, phases of no length, the
// locked look and the area skill's blasts; and the saved states resumed through a real save
// and reload of the battle scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/skills/skill_button.h"
#include "battle_fixture.h"
#include "data/combat_fakes.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

using DefineEnum::AchievementConditionType;
using DefineEnum::EffectType;
using DefineEnum::GameMode;
using DefineEnum::SkillCollTimeType;
using DefineEnum::SkillType;
using DefineEnum::SkillUseDataSaveState;
using DefineEnum::ToInt;

// Frames of game time at game speed 1.2 and 60 frames per second.
constexpr int FramesFor(float gameSeconds) { return static_cast<int>(gameSeconds / 1.2f * 60.f); }

class SkillButtonTest : public dmtest::CombatTest {
 public:
  void SetUp() override {
    dmtest::CombatTest::SetUp();
    dm->eGameMode = GameMode::Single;
    dm->GameSpeed = 1.2f;
    Frames(1);
  }

  // A button with its widgets, as the battle scene makes it, for an unlocked skill.
  battle::SkillButton* Button(SkillType type, int32_t coolDown, float ability = 10.f) {
    auto& skill = Skill(type);
    skill.bSkillUnlockStateFlag = true;
    skill.nSkillCoolTime = coolDown;
    skill.fSkillAbility = ability;
    engine::GameObject* node = engine::GameObject::Create("SkillButton" + std::to_string(ToInt(type)));
    auto* picture = node->AddComponent<engine::ui::Sprite>();
    const auto child = [node](const char* name) { return engine::GameObject::Create(name, node); };
    auto* overlay = child("CoolTime")->AddComponent<engine::ui::Sprite>();
    overlay->SetFillAmount(0.f);
    auto* shadow = child("Shadow")->AddComponent<engine::ui::Sprite>();
    auto* name = child("Name")->AddComponent<engine::ui::Label>();
    auto* lock = child("Lock")->AddComponent<engine::ui::Label>();
    auto* time = child("Time")->AddComponent<engine::ui::Label>();
    time->gameObject()->SetActive(false);
    auto* button = node->AddComponent<battle::SkillButton>();
    button->m_nSkillIndex = ToInt(type);
    button->SkillButtonSprite = engine::MakeHandle(picture);
    button->SkillCoolTimeSprite = engine::MakeHandle(overlay);
    button->SkillButtonShadow = engine::MakeHandle(shadow);
    button->SkillNameLabel = engine::MakeHandle(name);
    button->SkillButtonLockLabel = engine::MakeHandle(lock);
    button->SkillCoolTimeLabel = engine::MakeHandle(time);
    return button;
  }
  DefineStruct::HeroSkillData& Skill(SkillType type) { return *dm->m_vHeroSkillData[static_cast<size_t>(ToInt(type))]; }
  template <class Pred>
  bool RunUntil(Pred done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    return done();
  }
  SkillUseDataSaveState Saved(SkillType type) { return dm->vSkillUsedInfo[ToInt(type)]->eNowUsedState; }
  int32_t SavedWait(SkillType type) { return dm->vSkillUsedInfo[ToInt(type)]->nWaitTime; }
  // Three monsters, `shown` of them on screen.
  void MonstersOnScreen(int shown) {
    for (int32_t n = 0; n < 3; ++n) {
      auto m = AddMonster(n + 1);
      if (n < shown) screen->shown.insert(m->node);
    }
  }
};

TEST_F(SkillButtonTest, ATimedSkillIsActiveThenCoolsDownThenIsReadyAgain) {
  battle::SkillButton* b = Button(SkillType::AttackUp, 120);
  const int32_t uses = dm->m_nSkillUseCount;
  b->UseSkill();
  EXPECT_EQ(dm->m_nSkillUseCount, uses + 1);
  EXPECT_TRUE(Skill(SkillType::AttackUp).bSkillUseFlag);
  EXPECT_EQ(Saved(SkillType::AttackUp), SkillUseDataSaveState::Using);
  EXPECT_EQ(b->m_eSkillCollTimeState, SkillCollTimeType::SkillUsing);
  EXPECT_FLOAT_EQ(b->m_fCoolTime, 60.f);
  EXPECT_EQ(effects->Count(EffectType::SkillAttackUp), 0) << "no hero here to show it on";

  // 60 s of game time active.
  Frames(FramesFor(60.f) - 10);
  EXPECT_EQ(Saved(SkillType::AttackUp), SkillUseDataSaveState::Using);
  EXPECT_TRUE(Skill(SkillType::AttackUp).bSkillUseFlag);
  EXPECT_NEAR(SavedWait(SkillType::AttackUp), 0, 1);
  EXPECT_LT(b->Fill(), 0.05f);
  b->UseSkill();  // in progress: refused
  EXPECT_EQ(dm->m_nSkillUseCount, uses + 1);
  Frames(20);
  EXPECT_EQ(Saved(SkillType::AttackUp), SkillUseDataSaveState::CoolTimeWait);
  EXPECT_FALSE(Skill(SkillType::AttackUp).bSkillUseFlag);
  EXPECT_EQ(b->m_eSkillCollTimeState, SkillCollTimeType::SkillWaiting);
  EXPECT_FLOAT_EQ(b->m_fCoolTime, 120.f);
  EXPECT_NEAR(SavedWait(SkillType::AttackUp), 119, 1);
  EXPECT_GT(b->Fill(), 0.95f);
  b->UseSkill();  // cooling down: refused
  EXPECT_EQ(dm->m_nSkillUseCount, uses + 1);

  // 120 s cooling down, then ready.
  ASSERT_TRUE(RunUntil([&] { return Saved(SkillType::AttackUp) == SkillUseDataSaveState::NotUse; }, FramesFor(121.f)));
  EXPECT_EQ(b->m_eSkillCollTimeState, SkillCollTimeType::End);
  EXPECT_FALSE(b->isComplete());
  Frames(1);
  EXPECT_EQ(b->m_eSkillCollTimeState, SkillCollTimeType::None);
  EXPECT_TRUE(b->isComplete());
  EXPECT_FLOAT_EQ(b->Fill(), 0.f);
  EXPECT_FALSE(b->SkillCoolTimeLabel->gameObject()->activeSelf());
  b->UseSkill();
  EXPECT_EQ(dm->m_nSkillUseCount, uses + 2);
}

TEST_F(SkillButtonTest, InBossModeASkillIsRefusedAndARunningOneStandsStill) {
  battle::SkillButton* b = Button(SkillType::AttackSpeedUp, 30, 20.f);
  dm->eGameMode = GameMode::Boss;
  b->UseSkill();
  EXPECT_EQ(dm->m_nSkillUseCount, 0);
  EXPECT_FALSE(Skill(SkillType::AttackSpeedUp).bSkillUseFlag);

  dm->eGameMode = GameMode::Single;
  b->UseSkill();
  Frames(FramesFor(5.f));
  const float counted = b->m_fNowCoolTime;
  const int32_t wait = SavedWait(SkillType::AttackSpeedUp);
  dm->eGameMode = GameMode::Boss;
  Frames(FramesFor(30.f));
  EXPECT_FLOAT_EQ(b->m_fNowCoolTime, counted);
  EXPECT_EQ(SavedWait(SkillType::AttackSpeedUp), wait);
  EXPECT_EQ(Saved(SkillType::AttackSpeedUp), SkillUseDataSaveState::Using) << "the routine waits without counting";
  dm->eGameMode = GameMode::Single;
  ASSERT_TRUE(RunUntil([&] { return Saved(SkillType::AttackSpeedUp) == SkillUseDataSaveState::CoolTimeWait; },
                       FramesFor(16.f)));
}

TEST_F(SkillButtonTest, AutomaticUseFiresTheAreaSkillsOnlyAtACrowdOnScreen) {
  for (const SkillType type : {SkillType::AreaOfEffectAttack, SkillType::AreaOfEffectFreeze}) {
    for (const int shown : {2, 3}) {
      SCOPED_TRACE(ToInt(type) * 10 + shown);
      dm->MonsterManager.clear();
      screen->shown.clear();
      MonstersOnScreen(shown);
      battle::SkillButton* b = Button(type, 40, 2.f);
      const int32_t uses = dm->m_nSkillUseCount;
      dm->AutoSkillCheckFlag = true;
      b->UseSkill();
      EXPECT_EQ(dm->m_nSkillUseCount - uses, shown == 3 ? 1 : 0);
      EXPECT_EQ(Skill(type).bSkillUseFlag, shown == 3);
      EXPECT_EQ(b->isComplete(), shown != 3);
      if (shown == 3) {
        EXPECT_FLOAT_EQ(b->m_fCoolTime, 40.f);
      }
      // The player's own press is never held back.
      dm->AutoSkillCheckFlag = false;
      if (shown == 2) {
        b->UseSkill();
        EXPECT_EQ(dm->m_nSkillUseCount - uses, 1);
      }
      engine::GameObject::Destroy(b->gameObject());
      Frames(1);
    }
  }
}

TEST_F(SkillButtonTest, TheAreaAttackStrikesOnScreenAndPlaysEightBlasts) {
  MonstersOnScreen(3);
  hero->stat.SetAtt(100);
  battle::SkillButton* b = Button(SkillType::AreaOfEffectAttack, 40, 1.5f);
  b->UseSkill();
  for (const auto& m : monsters) {
    ASSERT_EQ(m->hits.size(), 1u);
    EXPECT_EQ(m->hits[0].kind, dmtest::MonsterHit::Kind::Area);
    EXPECT_FLOAT_EQ(m->hits[0].damage, 150.f);
  }
  Frames(3);
  EXPECT_GE(effects->Count(EffectType::SkillAreaOfEffectAttack), 1);
  EXPECT_LT(effects->Count(EffectType::SkillAreaOfEffectAttack), 8);
  Frames(30);
  EXPECT_EQ(effects->Count(EffectType::SkillAreaOfEffectAttack), 8);
}

TEST_F(SkillButtonTest, TheSuperAttackArmsOnceAndItsHitStartsTheCoolDown) {
  battle::SkillButton* b = Button(SkillType::SuperAttack, 20, 250.f);
  b->UseSkill();
  EXPECT_TRUE(Skill(SkillType::SuperAttack).bSkillUseFlag);
  EXPECT_FLOAT_EQ(b->Fill(), 1.f);
  EXPECT_EQ(Saved(SkillType::SuperAttack), SkillUseDataSaveState::UseWait);
  EXPECT_EQ(b->m_eSkillCollTimeState, SkillCollTimeType::None);
  b->UseSkill();
  EXPECT_EQ(dm->m_nSkillUseCount, 1) << "armed: a second press is refused";
  Frames(FramesFor(30.f));
  EXPECT_EQ(Saved(SkillType::SuperAttack), SkillUseDataSaveState::UseWait) << "it waits for the hit";

  dm->SuperSkillAttack();
  EXPECT_FALSE(Skill(SkillType::SuperAttack).bSkillUseFlag);
  EXPECT_EQ(Saved(SkillType::SuperAttack), SkillUseDataSaveState::CoolTimeWait);
  EXPECT_EQ(b->m_eSkillCollTimeState, SkillCollTimeType::SkillWaiting);
  EXPECT_FLOAT_EQ(b->m_fCoolTime, 20.f);
  b->UseSkill();
  EXPECT_EQ(dm->m_nSkillUseCount, 1);
  ASSERT_TRUE(RunUntil([&] { return b->isComplete(); }, FramesFor(21.f)));
  EXPECT_EQ(Saved(SkillType::SuperAttack), SkillUseDataSaveState::NotUse);
  b->UseSkill();
  EXPECT_EQ(dm->m_nSkillUseCount, 2);
}

TEST_F(SkillButtonTest, TheTimeLeftShowsInMinutesAndSecondsAndIsSavedInWholeSeconds) {
  battle::SkillButton* b = Button(SkillType::HeroDefUp, 100);
  b->UseSkill();
  b->m_fNowCoolTime = 0.f;
  b->m_fCoolTime = 75.9f + engine::Time::deltaTime() * 1.2f;
  Frames(1);
  EXPECT_EQ(b->SkillCoolTimeLabel->text(), "01:15");
  EXPECT_EQ(SavedWait(SkillType::HeroDefUp), 75);
  EXPECT_EQ(battle::SkillButton::TimeText(b->format, 3599.9f), "59:59");
  EXPECT_EQ(battle::SkillButton::TimeText(b->format, 3661.f), "01:01") << "hours are not shown";
}

TEST_F(SkillButtonTest, APhaseOfNoLengthShowsEmptyAndEnds) {
  // Saved in the last second of its active phase, and a cool-down of 0 in the tables.
  battle::SkillButton* b = Button(SkillType::CriticalUp, 0, 30.f);
  dm->vSkillUsedInfo[ToInt(SkillType::CriticalUp)] =
      std::make_shared<DefineStruct::SkillUsedInfo>(DefineStruct::SkillUsedInfo{SkillUseDataSaveState::Using, 0});
  b->InitUseSkill();
  EXPECT_FLOAT_EQ(b->m_fCoolTime, 0.f);
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    EXPECT_TRUE(std::isfinite(b->Fill()));
    EXPECT_FLOAT_EQ(b->Fill(), 0.f);
  }
  EXPECT_TRUE(b->isComplete());
  EXPECT_EQ(Saved(SkillType::CriticalUp), SkillUseDataSaveState::NotUse);
  EXPECT_FALSE(Skill(SkillType::CriticalUp).bSkillUseFlag);
}

TEST_F(SkillButtonTest, TheLockedAndUnlockedLooks) {
  battle::SkillButton* b = Button(SkillType::AttackSpeedUp, 30);
  Skill(SkillType::AttackSpeedUp).nUnlockCount = 40;
  b->SkillButtonLockCheck();
  EXPECT_EQ(b->SkillButtonSprite->spriteName(), "skill3");
  EXPECT_TRUE(b->SkillButtonShadow->gameObject()->activeSelf());
  EXPECT_FALSE(b->SkillButtonLockLabel->gameObject()->activeSelf());
  Skill(SkillType::AttackSpeedUp).bSkillUnlockStateFlag = false;
  b->SkillButtonLockCheck();
  EXPECT_EQ(b->SkillButtonSprite->spriteName(), "ui_skill2_1");
  EXPECT_FALSE(b->SkillButtonShadow->gameObject()->activeSelf());
  EXPECT_TRUE(b->SkillButtonLockLabel->gameObject()->activeSelf());
  // Locked, a press does nothing and counts nothing.
  b->UseSkill();
  EXPECT_EQ(dm->m_nSkillUseCount, 0);
  EXPECT_TRUE(b->isComplete());
}

// Saved skill states through a real save and reload of the battle scene.
class SkillResumeTest : public battletest::BattleTest {
 public:
  void Save(std::vector<std::pair<SkillType, DefineStruct::SkillUsedInfo>> states) {
    for (const auto& [type, info] : states) *dm->vSkillUsedInfo[ToInt(type)] = info;
    dm->SaveDataFile();
  }
  // A new engine on the same data folder, and the scene built on it.
  void Reload() {
    gm = nullptr;
    dm = nullptr;
    eng.reset();
    SetUpEngine();
    StartScene();
  }
  void SetUpEngine() {
    auto b = std::make_unique<engine::HeadlessBackend>();
    backend = b.get();
    eng = std::make_unique<engine::Engine>(std::move(b));
  }
  battle::SkillButton& Button(SkillType type) { return *gm->refs.SkillButtons[static_cast<size_t>(ToInt(type))]; }
  const DefineStruct::HeroSkillData& Skill(SkillType type) {
    return *dm->m_vHeroSkillData[static_cast<size_t>(ToInt(type))];
  }
};

TEST_F(SkillResumeTest, SavedStatesResumeAfterAReload) {
  StartScene();
  Save({{SkillType::AttackUp, {SkillUseDataSaveState::Using, 25}},
        {SkillType::SuperAttack, {SkillUseDataSaveState::UseWait, 0}},
        {SkillType::AreaOfEffectAttack, {SkillUseDataSaveState::CoolTimeWait, 10}}});
  Reload();
  // The rest of the attack bonus, shown counting down from 25 s, then the full cool-down.
  EXPECT_TRUE(Skill(SkillType::AttackUp).bSkillUseFlag);
  EXPECT_EQ(Button(SkillType::AttackUp).m_eSkillCollTimeState, SkillCollTimeType::SkillUsing);
  EXPECT_FLOAT_EQ(Button(SkillType::AttackUp).m_fCoolTime, 25.f);
  EXPECT_NEAR(dm->vSkillUsedInfo[0]->nWaitTime, 24, 1);
  // The super attack armed again, waiting for the hero's next hit.
  EXPECT_TRUE(Skill(SkillType::SuperAttack).bSkillUseFlag);
  EXPECT_FLOAT_EQ(Button(SkillType::SuperAttack).Fill(), 1.f);
  EXPECT_FALSE(dm->SuperAttackSkillCallback.Empty());
  // The area attack cooling down its last 10 s, after one active frame.
  Frames(2);
  EXPECT_EQ(Button(SkillType::AreaOfEffectAttack).m_eSkillCollTimeState, SkillCollTimeType::SkillWaiting);
  EXPECT_FLOAT_EQ(Button(SkillType::AreaOfEffectAttack).m_fCoolTime, 10.f);
  EXPECT_FALSE(Skill(SkillType::AreaOfEffectAttack).bSkillUseFlag);

  ASSERT_TRUE(
      RunUntil([&] { return Button(SkillType::AttackUp).m_eSkillCollTimeState == SkillCollTimeType::SkillWaiting; },
               FramesFor(26.f)));
  EXPECT_FLOAT_EQ(Button(SkillType::AttackUp).m_fCoolTime,
                  static_cast<float>(Skill(SkillType::AttackUp).nSkillCoolTime));
  EXPECT_TRUE(Button(SkillType::AreaOfEffectAttack).isComplete());

  // Cooling down with 40 s left: one active frame, then the rest of the cool-down.
  Save({{SkillType::AttackUp, {SkillUseDataSaveState::CoolTimeWait, 40}}});
  Reload();
  Frames(2);
  EXPECT_EQ(Button(SkillType::AttackUp).m_eSkillCollTimeState, SkillCollTimeType::SkillWaiting);
  EXPECT_FLOAT_EQ(Button(SkillType::AttackUp).m_fCoolTime, 40.f);
  EXPECT_FALSE(Skill(SkillType::AttackUp).bSkillUseFlag);
  EXPECT_EQ(dm->vSkillUsedInfo[0]->eNowUsedState, SkillUseDataSaveState::CoolTimeWait);
}

}  // namespace
