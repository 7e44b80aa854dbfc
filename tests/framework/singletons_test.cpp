// Finding or making the framework's singletons: the scene singleton base and the
// persistent Util object.
#include <memory>

#include "../engine/engine_fixture.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "framework/util/singleton.h"
#include "framework/util/util.h"

namespace {

class SceneProbe : public Orv::Patten::Singleton<SceneProbe> {
  QB_COMPONENT(SceneProbe)
};

class PlacedProbe : public Orv::Patten::Singleton<PlacedProbe> {
  QB_COMPONENT(PlacedProbe)
};

class QuitProbe : public Orv::Patten::Singleton<QuitProbe> {
  QB_COMPONENT(QuitProbe)
};

class SingletonTest : public qbtest::EngineTest {
 public:
  void LoadEmptyScene() {
    engine::SceneManager::RegisterScene("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");
    Frames(1);
  }
  void RestartEngine() {
    TearDown();
    SetUp();
  }
};

TEST_F(SingletonTest, MadeOnAnObjectNamedAfterTheTypeAndGoneForTheRestOfTheRun) {
  EXPECT_FALSE(SceneProbe::HasInstance());
  SceneProbe* made = SceneProbe::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "SceneProbe");
  EXPECT_FALSE(made->gameObject()->persistent());
  EXPECT_EQ(SceneProbe::Instance(), made);
  EXPECT_TRUE(SceneProbe::HasInstance());

  // A scene load destroys it, and nothing brings it back in this run.
  LoadEmptyScene();
  EXPECT_EQ(SceneProbe::Instance(), nullptr);
  EXPECT_TRUE(SceneProbe::IsDestroyed());
  LoadEmptyScene();
  EXPECT_EQ(SceneProbe::Instance(), nullptr);

  // The next run starts clean.
  RestartEngine();
  EXPECT_NE(SceneProbe::Instance(), nullptr);
}

TEST_F(SingletonTest, TheScenesComponentIsFoundFirst) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  auto* placed = engine::GameObject::Create("Child", holder)->AddComponent<PlacedProbe>();
  EXPECT_EQ(PlacedProbe::Instance(), placed);
  EXPECT_EQ(holder->childCount(), 1u);
}

TEST_F(SingletonTest, QuittingForgetsTheInstance) {
  ASSERT_NE(QuitProbe::Instance(), nullptr);
  Frames(1);  // quitting reaches started components
  eng->world().BroadcastApplicationQuit();
  EXPECT_EQ(QuitProbe::Instance(), nullptr);
  EXPECT_FALSE(QuitProbe::HasInstance());
}

TEST_F(SingletonTest, UtilIsMadePersistentUnlessTheSceneHasOne) {
  Util* made = Util::instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Util");
  EXPECT_TRUE(made->gameObject()->persistent());
  LoadEmptyScene();
  EXPECT_EQ(Util::instance(), made);

  RestartEngine();
  auto* placed = engine::GameObject::Create("SceneUtil")->AddComponent<Util>();
  EXPECT_EQ(Util::instance(), placed);
  EXPECT_FALSE(placed->gameObject()->persistent());
}

}  // namespace
