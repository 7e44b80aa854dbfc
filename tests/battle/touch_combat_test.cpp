// Touch and automatic combat in the battle scene: the held buttons' touch states, the
// sword-energy and heal ticks, the bonus missiles of a press, the on-screen auto buttons'
// budgets and the automatic player.
#include <string>
#include <vector>

#include "battle/touch/held_buttons.h"
#include "battle/touch/touch_ticks.h"
#include "battle_fixture.h"
#include "data/common_header.h"
#include "engine/skeleton/skeleton_animation.h"

namespace battletest {
namespace {

using DefineEnum::CharacterState;
using DefineEnum::FairyAbilityType;
using DefineEnum::FairyType;
using DefineEnum::GameState;
using DefineEnum::GameTouchState;
using DefineEnum::ToInt;

constexpr const char* kAttackButton = "UIRoot/Hud/AttackButton";
constexpr const char* kHealButton = "UIRoot/Hud/HealButton";

class TouchCombatTest : public BattleTest {
 public:
  void TearDown() override {
    CommonHeader::GetInstance().AiSystemFlag = false;
    BattleTest::TearDown();
  }
  // The scene up and wave 1 under way.
  void StartPlaying() {
    StartScene();
    PressStart();
    ASSERT_EQ(State(), GameState::PLAY);
  }
  void StartWithMonsters() {
    StartPlaying();
    ASSERT_TRUE(RunUntil([&] { return !dm->MonsterManager.empty(); }, 60 * 20));
  }
  battle::AttackButtonScript& Attack() { return *gm->refs.AttackButton->GetComponent<battle::AttackButtonScript>(); }
  battle::HealButtonScript& Heal() { return *gm->refs.HealButton->GetComponent<battle::HealButtonScript>(); }
  int32_t SwordsFired(int32_t since) const { return (dm->SwordMissileNowIndex - since + 30) % 30; }
  int32_t MissilesFired(int32_t since) const { return (dm->BonusMissileNowIndex - since + 30) % 30; }
  void SetHp(int64_t hp, int64_t max) {
    Hero()->Stat().SetHPMax(max);
    Hero()->Stat().SetHP(hp);
  }
};

TEST_F(TouchCombatTest, TheTouchStateFollowsTheTableOfPressesAndReleases) {
  StartScene();
  // Each row: a start state reached by presses, then one more press or release.
  enum Op { PressAttack, PressHeal, ReleaseAttack, ReleaseHeal };
  struct Row {
    const char* name;
    std::vector<Op> before;
    Op op;
    GameTouchState expected;
  };
  const Row rows[] = {
      {"none, press attack", {}, PressAttack, GameTouchState::Attack},
      {"none, press heal", {}, PressHeal, GameTouchState::Heal},
      {"none, release attack", {}, ReleaseAttack, GameTouchState::None},
      {"none, release heal", {}, ReleaseHeal, GameTouchState::None},
      {"attack, press attack", {PressAttack}, PressAttack, GameTouchState::Attack},
      {"attack, press heal: held, not in force", {PressAttack}, PressHeal, GameTouchState::Attack},
      {"attack, release attack with heal held", {PressAttack, PressHeal}, ReleaseAttack, GameTouchState::Heal},
      {"attack, release attack alone", {PressAttack}, ReleaseAttack, GameTouchState::None},
      {"attack, release the heal not in force", {PressAttack, PressHeal}, ReleaseHeal, GameTouchState::None},
      {"heal, press attack: held, not in force", {PressHeal}, PressAttack, GameTouchState::Heal},
      {"heal, press heal", {PressHeal}, PressHeal, GameTouchState::Heal},
      {"heal, release the attack not in force", {PressHeal, PressAttack}, ReleaseAttack, GameTouchState::None},
      {"heal, release heal with attack held", {PressHeal, PressAttack}, ReleaseHeal, GameTouchState::Attack},
      {"heal, release heal alone", {PressHeal}, ReleaseHeal, GameTouchState::None},
  };
  const auto apply = [&](Op op) {
    switch (op) {
      case PressAttack: Attack().OnPress(true); break;
      case PressHeal: Heal().OnPress(true); break;
      case ReleaseAttack: Attack().OnPress(false); break;
      case ReleaseHeal: Heal().OnPress(false); break;
    }
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Attack().OnPress(false);
    Heal().OnPress(false);
    ASSERT_EQ(dm->m_eGameTouchState, GameTouchState::None);
    for (Op op : row.before) apply(op);
    apply(row.op);
    EXPECT_EQ(dm->m_eGameTouchState, row.expected);
  }
  // The held flags follow the buttons whatever the state.
  Attack().OnPress(true);
  EXPECT_TRUE(dm->m_bAttackButtonFlag);
  Attack().OnPress(false);
  EXPECT_FALSE(dm->m_bAttackButtonFlag);
}

TEST_F(TouchCombatTest, HeldByPathTheButtonsThrowSwordEnergyAndHeal) {
  StartPlaying();
  engine::ui::UiTestDriver ui(*eng);
  std::string why;
  // One second of real time at 60 frames per second and game speed 1.2: a sword energy
  // every 0.1 s of game time.
  const int32_t swords = dm->SwordMissileNowIndex;
  ASSERT_TRUE(ui.Hold(kAttackButton, 60, &why)) << why;
  EXPECT_NEAR(SwordsFired(swords), 12, 1);
  EXPECT_EQ(dm->m_eGameTouchState, GameTouchState::None);
  int flying = 0;
  for (const auto& sword : data::LiveEntries(dm->vSwordMissile)) flying += sword->gameObject()->activeSelf();
  EXPECT_GE(flying, 5) << "the energies fly on after the release";

  SetHp(Hero()->Stat().HPMax() / 2, Hero()->Stat().HPMax());
  const int64_t hurt = Hero()->Stat().HP();
  ASSERT_TRUE(ui.Hold(kHealButton, 30, &why)) << why;
  EXPECT_GT(Hero()->Stat().HP(), hurt);
  EXPECT_EQ(dm->m_eGameTouchState, GameTouchState::None);
}

TEST_F(TouchCombatTest, TheAttackClockFiresOnceACarryAndNeverUnderTheSwordLock) {
  StartPlaying();
  struct Case {
    float clock;
    int fired;
    float after;
  };
  // A clock built up past two ticks fires once and restarts at 0; one below carries the rest.
  const Case cases[] = {{0.25f, 1, 0.f}, {0.15f, 1, 0.15f - 0.1f}, {0.1f, 1, 0.f}, {0.09f, 0, 0.09f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    const int32_t swords = dm->SwordMissileNowIndex;
    gm->TouchAttackTime = c.clock;
    gm->AttackTouchProcess();
    EXPECT_EQ(SwordsFired(swords), c.fired);
    EXPECT_FLOAT_EQ(gm->TouchAttackTime, c.after);
  }
  gm->SetSwordNoToMonsterFlag(true);
  const int32_t swords = dm->SwordMissileNowIndex;
  gm->TouchAttackTime = 1.f;
  gm->AttackTouchProcess();
  EXPECT_EQ(SwordsFired(swords), 0);
  EXPECT_FLOAT_EQ(gm->TouchAttackTime, 1.f);
  // Outside a wave's play nothing is thrown either.
  gm->SetSwordNoToMonsterFlag(false);
  dm->m_eGameState = GameState::WAIT;
  gm->AttackTouchProcess();
  EXPECT_EQ(SwordsFired(swords), 0);
}

TEST_F(TouchCombatTest, APressThrowsOneMissileTwoUnderTheSpeedBuffNoneWhenPausedOrAlone) {
  StartWithMonsters();
  struct Case {
    const char* name;
    float speed;
    bool monsters;
    int missiles;
  };
  const Case cases[] = {
      {"normal speed", 1.2f, true, 1},
      {"speed buff", 2.0f, true, 2},
      {"paused", 0.f, true, 0},
      {"no monster on the field", 1.2f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dm->GameSpeed = c.speed;
    auto monsters = dm->MonsterManager;
    if (!c.monsters) dm->MonsterManager.clear();
    const int32_t missiles = dm->BonusMissileNowIndex;
    Attack().OnPress(true);
    EXPECT_EQ(MissilesFired(missiles), c.missiles);
    EXPECT_EQ(dm->m_eGameTouchState, GameTouchState::Attack) << "the press holds the attack all the same";
    Attack().OnPress(false);
    dm->MonsterManager = monsters;
  }
}

TEST(TouchHealAmount, InSinglePrecisionWithHalvesToEven) {
  struct Case {
    float heal, fairy, rune;
    int64_t amount;
  };
  const Case cases[] = {
      {45.f, 0.1f, 10.f, 53},                         // 4.5 rounds to 4, 49 + 4.9 truncated
      {45.f, 0.f, 0.f, 45},   {25.f, 0.1f, 0.f, 27},  // 2.5 rounds to 2
      {35.f, 0.1f, 0.f, 39},                          // 3.5 rounds to 4
      {0.f, 0.1f, 10.f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(battle::TouchHealAmount(c.heal, c.fairy, c.rune), c.amount) << c.heal << " " << c.fairy << " " << c.rune;
}

TEST_F(TouchCombatTest, AHealTickFillsToTheMaximumAndCountsOnlyAHealBelowIt) {
  StartPlaying();
  dm->vHeroStat.front().nHeal = 45;
  ASSERT_EQ(dm->GetHeroStatToLevel(DefineEnum::HeroStatType::Heal), 45);
  struct Case {
    const char* name;
    int64_t hp;
    int64_t after;
    int counted;
    bool ticked;
  };
  const Case cases[] = {
      {"hurt", 500, 545, 1, true},
      {"near full: capped, not counted", 990, 1000, 0, true},
      {"full: nothing", 1000, 1000, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetHp(c.hp, 1000);
    gm->TouchHealTime = 0.1f;
    const int32_t before = dm->m_nTouchHealCount;
    gm->HealTouchProcess();
    EXPECT_EQ(Hero()->Stat().HP(), c.after);
    EXPECT_EQ(dm->m_nTouchHealCount - before, c.counted);
    EXPECT_FLOAT_EQ(gm->TouchHealTime, c.ticked ? 0.f : 0.1f);
  }
  // The healer fairy's share and the heal rune come into the tick.
  dm->FairyHealer(ToInt(FairyAbilityType::AddHeal10Percent), 0.1f);
  SetHp(500, 1000);
  gm->TouchHealTime = 0.1f;
  gm->HealTouchProcess();
  EXPECT_EQ(Hero()->Stat().HP(),
            500 + battle::TouchHealAmount(45.f, 0.1f, dm->GetRuneAbillityValue(DefineEnum::RuneType::Heal, 0)));
}

TEST_F(TouchCombatTest, TheAutoButtonsSpendTheBudgetOfWhateverSwitchedThemOn) {
  StartScene();
  // Presses of the button until it switches off; -1 when it is still on after 20.
  const auto pressesToOff = [](bool& flag, auto press) {
    for (int n = 1; n <= 20; ++n) {
      press();
      if (!flag) return n;
    }
    return -1;
  };
  const auto attackButton = [&] { gm->AutoAttackButton(); };
  const auto healButton = [&] { gm->AutoHealButton(); };

  // Switched on by the button itself: ten presses of 0.1 from 1.0 (in float).
  gm->AutoAttackButton();
  ASSERT_TRUE(gm->AutoAttackFlag);
  EXPECT_EQ(pressesToOff(gm->AutoAttackFlag, attackButton), 10);
  gm->AutoHealButton();
  ASSERT_TRUE(gm->AutoHealFlag);
  EXPECT_EQ(pressesToOff(gm->AutoHealFlag, healButton), 10);

  // Switched on by a buff (0.1): one press.
  gm->AutoAttackBuff(true);
  EXPECT_FLOAT_EQ(gm->AutoAttackTime, 0.1f);
  EXPECT_EQ(pressesToOff(gm->AutoAttackFlag, attackButton), 1);
  gm->AutoHealBuff(true);
  EXPECT_EQ(pressesToOff(gm->AutoHealFlag, healButton), 1);

  // By the attacker fairy's ability (0.01): it survives the buff's end, and one press ends it.
  dm->FairyAttacker(ToInt(FairyAbilityType::AutoAttack), 1.f);
  gm->AutoAttackBuff(true);
  gm->AutoAttackBuff(false);
  EXPECT_TRUE(gm->AutoAttackFlag);
  EXPECT_FLOAT_EQ(gm->AutoAttackTime, 0.01f);
  EXPECT_EQ(pressesToOff(gm->AutoAttackFlag, attackButton), 1);
}

TEST_F(TouchCombatTest, OnlyThePushTouchTypeLetsTheHeldButtonsAct) {
  StartWithMonsters();
  using DefineEnum::GameTouchType;
  ASSERT_EQ(dm->m_eGameTouchType, GameTouchType::Push);
  const GameTouchType cycle[] = {GameTouchType::Limit, GameTouchType::Normal, GameTouchType::Push};
  for (const GameTouchType expected : cycle) {
    gm->ChangeTouchType();
    EXPECT_EQ(dm->m_eGameTouchType, expected);
  }
  gm->ChangeTouchType();  // Limit
  const int32_t swords = dm->SwordMissileNowIndex;
  const int32_t missiles = dm->BonusMissileNowIndex;
  Attack().OnPress(true);
  Frames(30);
  Attack().OnPress(false);
  EXPECT_EQ(SwordsFired(swords), 0);
  EXPECT_EQ(MissilesFired(missiles), 1) << "the press's missile flies all the same";
}

TEST_F(TouchCombatTest, TheFairiesSettleAfterTheirAttackAnimations) {
  StartPlaying();
  engine::SkeletonAnimation& attacker = *gm->FairyAnimation(FairyType::Attaker);
  engine::SkeletonAnimation& healer = *gm->FairyAnimation(FairyType::Healer);
  // The entry of an animation that has just played on that fairy.
  const auto played = [](engine::SkeletonAnimation& fairy, const char* name) -> const engine::TrackEntry& {
    fairy.SetAnimationName(name);
    return *fairy.state().GetCurrent(0);
  };
  struct Case {
    const char* name;
    CharacterState hero;
    bool autoHeal;
    const char* attackerAfter;  // after its "attack" ends
    const char* healerAfter;    // after its "attack" ends
  };
  const Case cases[] = {
      {"the hero fights: both wait", CharacterState::ATTACK, false, "waiting", "waiting"},
      {"the hero swings: both wait", CharacterState::ATTACKING, false, "waiting", "waiting"},
      {"the hero runs: both keep their look", CharacterState::MOVE, false, "attack", "attack"},
      {"automatic heal in play: the healer is left alone", CharacterState::ATTACK, true, "waiting", "attack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero()->Stat().SetCharacterState(c.hero);
    gm->AutoHealFlag = c.autoHeal;
    gm->AttackerFairyAnimationCompleteListener(played(attacker, "attack"));
    EXPECT_EQ(attacker.AnimationName(), c.attackerAfter);
    gm->HealerFairyAnimationCompleteListener(played(healer, "attack"));
    EXPECT_EQ(healer.AnimationName(), c.healerAfter);
  }
}

TEST_F(TouchCombatTest, TheAutomaticPlayerHealsBelowNinetyAndAttacksAboveNinetyNinePercent) {
  StartPlaying();
  struct Case {
    const char* name;
    int64_t hp;         // of 1000
    bool wasHealing;    // the mode before
    bool heal, attack;  // the mode after
  };
  const Case cases[] = {
      {"85 %: heal", 850, false, true, false},
      {"95 % keeps healing", 950, true, true, false},
      {"95 % keeps attacking", 950, false, false, true},
      {"99.5 %: attack", 995, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gm->AutoHealBuff(c.wasHealing);
    gm->AutoAttackBuff(!c.wasHealing);
    SetHp(c.hp, 1000);
    gm->AIProcess();
    EXPECT_EQ(gm->AutoHealFlag, c.heal);
    EXPECT_EQ(gm->AutoAttackFlag, c.attack);
    EXPECT_FLOAT_EQ(gm->AIAttackHealHpPercent, static_cast<float>(c.hp) / 1000.f);
  }
  EXPECT_TRUE(gm->AutoNextFlag);
  EXPECT_TRUE(dm->AutoSkillCheckFlag);
}

TEST_F(TouchCombatTest, TheAutomaticPlayerUpgradesEveryTwoGameSeconds) {
  StartPlaying();
  CommonHeader::GetInstance().AiSystemFlag = true;
  gm->AutoUpgradeTickTime = gm->AutoAchievementTickTime = gm->AutoEquipemntTickTime = 0.f;
  // Ten seconds of real time at game speed 1.2 are twelve game seconds.
  int upgrades = 0;
  float last = gm->AutoUpgradeTickTime;
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    if (gm->AutoUpgradeTickTime < last) ++upgrades;
    last = gm->AutoUpgradeTickTime;
  }
  EXPECT_EQ(upgrades, 5);
  EXPECT_GT(gm->AutoUpgradeTickTime, 1.5f);
}

}  // namespace
}  // namespace battletest
