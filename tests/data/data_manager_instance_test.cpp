// Finding or creating the one game-state object.
#include "data_manager_fakes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace {

using dmtest::DataManagerTest;

TEST_F(DataManagerTest, InstanceIsOneObjectThatSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("Logo", [] {});
  engine::SceneManager::RegisterScene("Title", [] { engine::GameObject::Create("inTitle"); });
  eng->scenes().LoadNow("Logo");

  DataManager* first = DataManager::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(DataManager::instance(), first);
  engine::GameObject* obj = engine::GameObject::Find("DataManager");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->GetComponent<DataManager>(), first);
  EXPECT_TRUE(obj->persistent());

  first->m_nGold = 1234;
  engine::SceneManager::LoadScene("Title");
  Frames(1);
  ASSERT_NE(engine::GameObject::Find("inTitle"), nullptr);
  EXPECT_EQ(DataManager::instance(), first);
  EXPECT_EQ(DataManager::instance()->m_nGold, 1234);
  // The creation step ran once, with its one clock synchronisation.
  EXPECT_EQ(*clockSyncs, 1);
}

TEST_F(DataManagerTest, InstanceFindsAnObjectAlreadyInTheScene) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  DataManager* placed = holder->AddComponent<DataManager>();
  EXPECT_EQ(DataManager::instance(), placed);
  EXPECT_EQ(engine::GameObject::Find("DataManager"), nullptr);
}

TEST_F(DataManagerTest, ADestroyedObjectIsReplacedByANewOne) {
  DataManager* first = DataManager::instance();
  first->m_nGold = 99;
  engine::GameObject::Destroy(first->gameObject());
  Frames(1);
  DataManager* second = DataManager::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_nGold, 0);
  EXPECT_EQ(*clockSyncs, 2);
}

}  // namespace
