// Each monster kind in the first wave that holds it, played by the battle's own wave machine
// from a save packed with the save tool: the wave spawns, fights, lives through a pause and
// its continue, the hero's death and a revival, and then its monsters die to blows until it is
// won. The wave must end with as many deaths as monsters (split copies included), the next
// wave must start, and nothing the wave made may outlive it: no monster, no missile, no
// routine of theirs. Short enough for the sanitizer build.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle_fixture.h"
#include "command_run.h"
#include "data/save/save_files.h"
#include "data/save/save_writer.h"
#include "data/tables/data_tables.h"
#include "engine/core/world.h"
#include "monsters/missiles/monster_missile.h"
#include "monsters/monster_kinds.h"

namespace battletest {
namespace {

using DefineEnum::GameResultType;
using DefineEnum::GameState;
using DefineEnum::MonsterType;
using DefineEnum::ToInt;

constexpr int64_t kSturdyHeroHp = 1'000'000'000'000'000;

class KindWaveSoak : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  MonsterType Kind() const { return static_cast<MonsterType>(GetParam()); }

  // The kind of the monster a wave row spawns, by its row in the first tier.
  MonsterType KindOfRow(const DefineStruct::WaveData& row) const {
    const size_t index = static_cast<size_t>(row.nMonsterIndex) % data::kMonsterRowsPerTier;
    return index < dm->vMonsterStat.size() ? dm->vMonsterStat[index].eType : MonsterType::Normal;
  }
  // The first wave of the tables with a row of the kind, or 0.
  int32_t FirstWaveOf(MonsterType kind) const {
    int32_t first = 0;
    for (const DefineStruct::WaveData& row : dm->vWaveData)
      if (KindOfRow(row) == kind && (first == 0 || row.nWave < first)) first = row.nWave;
    return first;
  }

  // Writes the save of a fresh game at the wave with the save tool and starts the battle on it.
  void StartFromPackedSave(int32_t wave) {
    ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
    const std::string path = data::SavePath(data::kSuperSaveDataFile);
    nlohmann::json save = DumpSave(path);
    ASSERT_TRUE(save.is_object()) << save;
    save["m_nNowWave"] = wave;
    save["m_nLastPlayWave"] = wave;
    // The level-up hints after waves 2 to 5 would hold the next wave for the player.
    for (const size_t hint : {8u, 9u, 10u, 11u}) save["m_bTutorialProgress"][hint] = true;
    const std::string json = (temp->root / "wave.json").string();
    std::ofstream(json) << save.dump();
    const CommandResult packed = RunCommand(std::string(QB_SAVETOOL) + " pack '" + json + "' '" + path + "' 2>&1");
    ASSERT_EQ(packed.exitCode, 0) << packed.out;

    eng.reset();
    qbtest::EngineTest::SetUp();
    StartScene();
    ASSERT_EQ(dm->m_nNowWave, wave) << "the battle did not read the packed save";
  }

  void KeepHeroStanding() {
    OrvStatus& stat = Hero()->Stat();
    stat.SetHPMax(kSturdyHeroHp);
    stat.SetHP(kSturdyHeroHp);
  }

  // Notes every monster and missile on the field, by a weak reference to its object.
  void Watch() {
    engine::GameObject* field = gm->refs.CharacterParent.get();
    ASSERT_NE(field, nullptr);
    for (size_t i = 0; i < field->childCount(); ++i) {
      engine::GameObject* child = field->GetChild(i);
      if (auto* m = child->GetComponent<MonsterObject>()) {
        if (seen.insert(child).second) {
          monsters.push_back(child->shared_from_this());
          kinds.insert(m->m_eMonsterType);
        }
      } else if (child->GetComponent<MonsterMissile>()) {
        if (seen.insert(child).second) missiles.push_back(child->shared_from_this());
      }
    }
  }
  // Runs frames, watching the field, until done holds (false when it did not in time).
  bool Run(int frames, const std::function<bool()>& done) {
    return RunUntil(
        [&] {
          Watch();
          return done();
        },
        frames);
  }
  void Run(int frames) {
    Run(frames, [] { return false; });
  }
  // The start panel's button: from wave 21 on the wider one.
  void PressStartPanel() {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const char* button =
        Active(gm->refs.AutoButton2) ? "UIRoot/Hud/NextWavePanel/AutoButton2" : "UIRoot/Hud/NextWavePanel/AutoButton";
    ASSERT_TRUE(ui.Click(button, &why)) << why;
  }
  int LiveMonsters() const {
    int n = 0;
    for (const auto& m : monsters)
      if (const auto obj = m.lock())
        if (auto* monster = obj->GetComponent<MonsterObject>(); monster && monster->Stat().HP() > 0) ++n;
    return n;
  }
  int Outliving(const std::vector<std::weak_ptr<engine::GameObject>>& objects) const {
    int n = 0;
    for (const auto& o : objects) n += !o.expired();
    return n;
  }
  int OnField() const {
    int n = 0;
    engine::GameObject* field = gm->refs.CharacterParent.get();
    for (size_t i = 0; field && i < field->childCount(); ++i) {
      const engine::GameObject* child = field->GetChild(i);
      n += child->GetComponent<MonsterObject>() != nullptr || child->GetComponent<MonsterMissile>() != nullptr;
    }
    return n;
  }

  std::set<const engine::GameObject*> seen;
  std::vector<std::weak_ptr<engine::GameObject>> monsters, missiles;
  std::set<MonsterType> kinds;
};

TEST_P(KindWaveSoak, TheKindsFirstWaveEndsCleanlyThroughPauseDeathAndRevival) {
  StartScene();
  const int32_t wave = FirstWaveOf(Kind());
  ASSERT_GT(wave, 0) << "no wave holds kind " << ToInt(Kind());
  SCOPED_TRACE("kind " + std::to_string(ToInt(Kind())) + ", wave " + std::to_string(wave));
  StartFromPackedSave(wave);
  PressStartPanel();
  ASSERT_EQ(State(), GameState::PLAY);
  const size_t rows = dm->vGameWaveData.size();
  const size_t routinesAtStart = eng->world().RoutineCount();
  KeepHeroStanding();

  // Every row spawns, then the kinds fight for a while: throws, ceremonies, heals, fades.
  ASSERT_TRUE(Run(60 * 60, [&] { return dm->m_nMonsterCreatedIndex == static_cast<int32_t>(rows); }));
  Run(60 * 4);
  EXPECT_TRUE(kinds.count(Kind())) << "the wave spawned no monster of its kind";
  if (monster_kind::MissileKind(Kind())) {
    EXPECT_FALSE(missiles.empty()) << "the throwers threw nothing";
  }
  ASSERT_EQ(State(), GameState::PLAY);

  // The window goes to the background and comes back: the wave stands until continue.
  backend->QueueApplicationPause(true);
  Run(1);
  const float clockAtPause = dm->m_fWaveStartTime;
  Run(60);
  EXPECT_EQ(dm->m_fWaveStartTime, clockAtPause);
  backend->QueueApplicationPause(false);
  Run(1);
  gm->ContinueEndProcess();
  EXPECT_FALSE(dm->m_bGamePause);
  Run(60);
  EXPECT_GT(dm->m_fWaveStartTime, clockAtPause);

  // The hero falls, the wave is lost, and five magic stones bring the hero back on it.
  KillHero();
  ASSERT_TRUE(Run(60 * 4, [&] { return State() == GameState::WAIT && Result() == GameResultType::LOSE; }));
  Run(30);
  dm->m_nMagicStone = 5;
  gm->RevivalToMagicStoneButtonClick();
  ASSERT_EQ(State(), GameState::PLAY);
  ASSERT_EQ(dm->m_nNowWave, wave);
  KeepHeroStanding();
  Run(60 * 2);

  // Blows until the wave is won: it must end with every monster dead, each counted once.
  int frame = 0;
  ASSERT_TRUE(Run(60 * 60, [&] {
    if (State() == GameState::PLAY && frame++ % 20 == 0) KillAllMonsters();
    return State() != GameState::PLAY;
  })) << "the wave never ended";
  EXPECT_EQ(Result(), GameResultType::WIN);
  EXPECT_EQ(LiveMonsters(), 0) << "the wave was won with monsters standing";
  EXPECT_EQ(dm->m_nWaveInMaxMonsterCount, static_cast<int32_t>(monsters.size())) << "rows " << rows;
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, dm->m_nWaveInMaxMonsterCount);
  const int32_t deaths = dm->m_nWaveinDieMonsterCount;

  // The next wave starts, and nothing of this one is left.
  // (A perfect clear skips one.)
  ASSERT_TRUE(Run(60 * 20, [&] { return dm->m_nNowWave > wave && State() == GameState::PLAY; }))
      << "the next wave never started (state " << DefineEnum::ToInt(State()) << ", wave " << dm->m_nNowWave << ")";
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 0);
  EXPECT_EQ(deaths, static_cast<int32_t>(monsters.size()));
  Frames(2);
  EXPECT_EQ(OnField(), 0);
  EXPECT_TRUE(data::LiveEntries(dm->MonsterManager).empty());
  EXPECT_EQ(Outliving(monsters), 0) << "of " << monsters.size() << " monsters";
  EXPECT_EQ(Outliving(missiles), 0) << "of " << missiles.size() << " missiles";
  EXPECT_LE(eng->world().RoutineCount(), routinesAtStart);
}

INSTANTIATE_TEST_SUITE_P(EachKind, KindWaveSoak, ::testing::Range(ToInt(MonsterType::Normal), ToInt(MonsterType::MAX)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(DefineEnum::MonsterTypeName(static_cast<MonsterType>(info.param)));
                         });

}  // namespace
}  // namespace battletest
