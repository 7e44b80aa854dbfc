// A short soak of every kind on one field: all twenty-five kinds at once, through a pause
// and its resume, the hero's death and revival, and blows until the last one is gone. Each
// must die exactly once (split copies included), so the wave's count of deaths comes out
// equal to its count of monsters. Short enough for the sanitizer build.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "monsters/field_fixture.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::MonsterType;
using DefineEnum::ToInt;
using fieldtest::FieldTest;

class KindSoakTest : public FieldTest {
 public:
  void EachListed(const std::function<void(MonsterObject&)>& act) {
    std::vector<std::shared_ptr<data::IMonster>> listed;
    for (const auto& entry : dm->MonsterManager)
      if (auto m = entry.lock()) listed.push_back(m);
    for (const auto& m : listed) act(static_cast<MonsterObject&>(*m));
  }
  int Alive() const {
    int n = 0;
    for (size_t i = 0; i < characters->childCount(); ++i)
      n += characters->GetChild(i)->GetComponent<MonsterObject>() != nullptr;
    return n;
  }
};

TEST_F(KindSoakTest, EveryKindEndsOnceThroughPauseDeathAndRevival) {
  realHero->Stat().SetHP(1'000'000'000'000);
  realHero->Stat().SetHPMax(1'000'000'000'000);
  realHero->Stat().SetDef(0.f);
  realHero->Stat().SetDex(0.f);
  engine::Random::Instance().ClearScript();
  int32_t spawned = 0;
  for (int kind = ToInt(MonsterType::SmallDevils); kind < ToInt(MonsterType::MAX); ++kind) {
    DefineStruct::MonsterStat row = Row(static_cast<MonsterType>(kind));
    row.nIndex = 1 + kind;  // throwers of row 1 throw horns; the others have no missile
    row.nHp = 3000;
    row.nShowMin = 400;
    row.nShowMax = 600;
    const int picture = kind < 0 ? 20 : kind;  // a copy looks like its SmallDevil
    row.strPrefabName = std::string(picture < 10 ? "Monster0" : "Monster") + std::to_string(picture);
    ASSERT_NE(Spawn(row, spawned++), nullptr);
  }
  dm->m_nWaveInMaxMonsterCount = spawned;
  dm->m_nWaveinDieMonsterCount = 0;

  Frames(60);
  dm->GameSpeed = 0.f;  // the pause
  engine::Time::SetTimeScale(0.f);
  Frames(30);
  dm->GameSpeed = 1.2f;
  engine::Time::SetTimeScale(1.f);
  Frames(30);
  realHero->Stat().SetCharacterState(CharacterState::DIE);  // the hero falls: everything stops
  EachListed([](MonsterObject& m) { m.MonsterStop(); });
  Frames(90);
  realHero->AnimationPlayRun();  // and is revived
  EachListed([](MonsterObject& m) { m.RevivalStateReset(); });

  int frames = 0;
  while ((Alive() > 0 || !dm->MonsterManager.empty()) && frames < 6000) {
    if (frames % 20 == 0) EachListed([](MonsterObject& m) { m.AllAttackDamageMonster(700.f); });
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(Alive(), 0);
  EXPECT_TRUE(dm->MonsterManager.empty());
  EXPECT_GE(dm->m_nWaveInMaxMonsterCount, spawned);  // a split adds one
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, dm->m_nWaveInMaxMonsterCount);
}

}  // namespace
