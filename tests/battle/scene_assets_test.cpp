// What the battle loads by path: a template for every monster and boss the tables name, the
// hero's, and a refusal to start on tables that cannot be read.
#include <filesystem>
#include <set>

#include "battle_fixture.h"
#include "engine/core/resources.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"

namespace battletest {
namespace {

// The template instantiates with a kinematic body, a trigger box, the tag and the component.
template <class Fighter>
void ExpectFighterTemplate(const std::string& path, const char* tag) {
  SCOPED_TRACE(path);
  const auto t = engine::templates::TemplateCache::Load(path);
  ASSERT_NE(t, nullptr) << engine::templates::TemplateCache::Error(path);
  engine::GameObject* obj = engine::templates::Instantiate(*t);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->tag(), tag);
  EXPECT_NE(obj->GetComponent<Fighter>(), nullptr);
  const auto* body = obj->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic());
  const auto* box = obj->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  engine::GameObject::Destroy(obj);
}

TEST_F(BattleTest, EveryMonsterAndBossTheTablesNameHasATemplate) {
  StartScene();
  std::set<std::string> names;
  for (const DefineStruct::MonsterStat& row : dm->vMonsterStat) names.insert(row.strPrefabName);
  for (const DefineStruct::WorldBossMonsterInfo& stage : dm->vWorldBossMonsterInfo) names.insert(stage.strPrefabName);
  EXPECT_GE(names.size(), 34u);
  for (const std::string& name : names)
    ExpectFighterTemplate<MonsterObject>("Prefab/Object/Monster/" + name, "Monster");
  ExpectFighterTemplate<battle::HeroObject>("Prefab/Object/Hero01", "Hero");
}

// The hero's own blows win wave 1: each monster walks in on its lane, touches the hero's
// trigger body and is struck down through the game-state object.
TEST_F(BattleTest, TheHeroWinsAWaveByItsOwnBlows) {
  StartScene();
  PressStart();
  Hero()->Stat().SetHPMax(1'000'000'000);
  Hero()->Stat().SetHP(1'000'000'000);
  Hero()->Stat().SetAtt(400);  // three blows a monster
  // The hero's hits are the hit events of its swings.
  int strikes = 0;
  Hero()->AnimationObject->state().Event.Add([&strikes](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (e.intValue == 2 || e.intValue == 3) ++strikes;
  });
  std::set<const data::IMonster*> seen, touched;
  std::set<int32_t> lanes;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& m : data::LiveEntries(dm->MonsterManager)) {
          seen.insert(m.get());
          if (m->isTrigger()) touched.insert(m.get());
          lanes.insert(dynamic_cast<MonsterObject*>(m.get())->CreateGround);
        }
        return State() != DefineEnum::GameState::PLAY;
      },
      60 * 60));
  EXPECT_EQ(State(), DefineEnum::GameState::WINCEREMONY);
  EXPECT_EQ(seen.size(), dm->vGameWaveData.size());
  EXPECT_EQ(touched, seen);
  EXPECT_GE(strikes, static_cast<int>(seen.size()));
  for (const int32_t lane : lanes) {
    EXPECT_GE(lane, 1);
    EXPECT_LE(lane, 5);
  }
}

class BrokenTablesTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    previous = engine::Resources::Root();
    empty = std::filesystem::temp_directory_path() / ("qb_no_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty.string());
  }
  void TearDown() override {
    BattleTest::TearDown();
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(empty);
  }
  std::string previous;
  std::filesystem::path empty;
};

TEST_F(BrokenTablesTest, TablesThatCannotBeReadStopTheBattleWithTheReason) {
  gm = battle::BuildMainScene(services);
  ASSERT_TRUE(gm->startFailure);
  EXPECT_NE(gm->startFailure->strMessage.find("Data/Monster"), std::string::npos) << gm->startFailure->strMessage;
  ASSERT_NE(gm->refs.ErrorLabel.get(), nullptr);
  EXPECT_TRUE(gm->refs.ErrorLabel->gameObject()->activeSelf());
  EXPECT_EQ(gm->refs.ErrorLabel->text(), gm->startFailure->strMessage);
  Frames(60);
  EXPECT_TRUE(gm->DM->vMonsterStat.empty());
  EXPECT_TRUE(gm->DM->vWaveData.empty()) << "no table is kept half read";
  EXPECT_EQ(gm->DM->m_eGameState, DefineEnum::GameState::NONE);
  EXPECT_EQ(gm->Hero.get(), nullptr);
}

// A text table with fewer entries than the game asks for keys stops the start the same way.
TEST_F(BattleTest, TextsThatCannotCarryTheGameStopTheBattleWithTheReason) {
  const size_t entries = 1'000'000;  // more than any text table holds
  services.texts = battle::MakeGameServices(log, entries).texts;
  gm = battle::BuildMainScene(services);
  ASSERT_TRUE(gm->startFailure);
  EXPECT_NE(gm->startFailure->strMessage.find("Data/Text: "), std::string::npos) << gm->startFailure->strMessage;
  EXPECT_NE(gm->startFailure->strMessage.find("at least 1000000 needed"), std::string::npos);
  EXPECT_EQ(gm->refs.ErrorLabel->text(), gm->startFailure->strMessage);
  EXPECT_EQ(gm->Hero.get(), nullptr);
}

}  // namespace
}  // namespace battletest
