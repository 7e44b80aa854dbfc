// Whole waves fought by the hero alone in the battle scene, with the game's tables and
// templates: a won wave, a lost one, and the healer fairy's one revival.
#include <numeric>

#include "battle_fixture.h"
#include "engine/skeleton/skeleton_animation.h"

namespace battletest {
namespace {

using DefineEnum::CharacterState;
using DefineEnum::FairyAbilityType;
using DefineEnum::GameResultType;
using DefineEnum::GameState;

constexpr int kTwoMinutes = 60 * 120;

class WaveFightTest : public BattleTest {
 public:
  // The scene up and the first wave started with the start button.
  void StartWave(bool spendTheStartingGold) {
    StartScene();
    // The reference player spends the first start's gold on the automatic stat upgrade.
    if (spendTheStartingGold) dm->HeroStatAutoUpgrade();
    gm->ReTryButtonProcess();
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::PLAY; }, 600));
  }

  // Makes the monsters of the first tier hit a hundred times harder.
  void StrengthenMonsters() {
    for (DefineStruct::MonsterStat& row : dm->vMonsterStat) row.nAtt *= 100;
  }

  bool HeroDown() const { return Result() == GameResultType::LOSE; }

  int32_t KillsCounted() const {
    return std::accumulate(dm->m_vMonsterDeathCountData.begin(), dm->m_vMonsterDeathCountData.end(), 0,
                           [](int32_t sum, const auto& entry) { return sum + entry.second; });
  }
};

TEST_F(WaveFightTest, WaveOneFromTheContentFallsToTheHeroAlone) {
  StartWave(true);
  const int32_t monsters = dm->m_nWaveInMaxMonsterCount;
  ASSERT_GE(monsters, 3);
  bool stoppedEarly = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        stoppedEarly = stoppedEarly || HeroDown();
        return State() == GameState::WINCEREMONING || HeroDown();
      },
      kTwoMinutes));
  ASSERT_FALSE(stoppedEarly) << "the hero fell in wave 1";
  // The clear animation plays: every monster of the wave died and was counted.
  EXPECT_EQ(Result(), GameResultType::WIN);
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, monsters);
  EXPECT_EQ(KillsCounted(), monsters);
  EXPECT_TRUE(dm->MonsterManager.empty());
  EXPECT_TRUE(dm->MonsterAttackList.empty());
  EXPECT_GT(Hero()->Stat().HP(), 0);
}

TEST_F(WaveFightTest, AStrongerWaveKillsTheHeroAndTheWaveIsLost) {
  StartWave(false);
  StrengthenMonsters();
  ASSERT_TRUE(RunUntil([&] { return HeroDown(); }, kTwoMinutes));
  EXPECT_EQ(State(), GameState::LOSECEREMONY);
  EXPECT_EQ(Hero()->Stat().CharacterState(), CharacterState::DIE);
  EXPECT_EQ(Hero()->AnimationObject->AnimationName(), "dead");
  // Every monster on the field stands.
  for (const auto& m : data::LiveEntries(dm->MonsterManager)) {
    const CharacterState s = m->Stat().CharacterState();
    EXPECT_TRUE(s == CharacterState::STOP || s == CharacterState::NONE) << static_cast<int>(s);
  }
  EXPECT_LT(dm->m_nWaveinDieMonsterCount, dm->m_nWaveInMaxMonsterCount);
}

TEST_F(WaveFightTest, TheHealerFairyRevivesTheHeroOnceInItsCoolDown) {
  StartWave(false);
  StrengthenMonsters();
  dm->FairyHealer(DefineEnum::ToInt(FairyAbilityType::Revival), 1.f);
  const int64_t fullHp = Hero()->Stat().HPMax();

  // The first death: the hero stands up again with full HP and the monsters attack again.
  ASSERT_TRUE(RunUntil([&] { return Hero()->Stat().CharacterState() == CharacterState::DIE; }, kTwoMinutes));
  ASSERT_TRUE(RunUntil([&] { return Hero()->Stat().CharacterState() != CharacterState::DIE; }, 600));
  const CharacterState fighting = Hero()->Stat().CharacterState();
  EXPECT_TRUE(fighting == CharacterState::ATTACK || fighting == CharacterState::ATTACKING);
  EXPECT_EQ(Hero()->Stat().HP(), fullHp);
  EXPECT_EQ(State(), GameState::PLAY);
  EXPECT_TRUE(dm->m_bHeroRevivalFlag);
  EXPECT_NE(Result(), GameResultType::LOSE);
  bool monsterAttacks = false;
  for (const auto& m : data::LiveEntries(dm->MonsterManager)) {
    const CharacterState s = m->Stat().CharacterState();
    monsterAttacks =
        monsterAttacks || (m->isTrigger() && (s == CharacterState::ATTACK || s == CharacterState::ATTACKING));
  }
  EXPECT_TRUE(monsterAttacks);

  // The second, within the 600 s cool-down: the wave is lost.
  ASSERT_TRUE(RunUntil([&] { return HeroDown(); }, kTwoMinutes));
  EXPECT_EQ(State(), GameState::LOSECEREMONY);
  EXPECT_TRUE(dm->m_bHeroRevivalFlag);
}

}  // namespace
}  // namespace battletest
