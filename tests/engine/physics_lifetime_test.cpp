// Bodies end with their objects and components, also from inside trigger callbacks.
#include <gtest/gtest.h>

#include "physics_fixture.h"

using engine::GameObject;
using engine::Physics2D;
using engine::RigidbodyType2D;
using qbtest::PhysicsTest;

namespace {

TEST_F(PhysicsTest, DestroyingObjectsInsideTheirTriggerCallbackIsSafe) {
  // One missile overlapping three monsters at once; its first hit destroys it and the
  // monster, so no later pair of that step involving either is delivered.
  GameObject* missile = Circle("missile", {2, 0}, 0.05f, true, RigidbodyType2D::Kinematic);
  std::vector<GameObject*> monsters;
  for (int i = 0; i < 3; ++i) {
    monsters.push_back(Box("monster" + std::to_string(i), {0.01f * static_cast<float>(i), 5}, {0.1f, 0.1f}, true,
                           RigidbodyType2D::Kinematic));
    monsters.back()->SetTag("Monster");
  }
  int hits = 0;
  missile->GetComponent<qbtest::TriggerLog>()->onEnter = [&](GameObject* other) {
    ++hits;
    GameObject::Destroy(other);
    GameObject::Destroy(missile);
  };
  Frames(1);
  for (GameObject* m : monsters) MoveTo(m, 0, 0);
  Frames(1);  // the monsters meet each other
  MoveTo(missile, 0, 0);
  Frames(1);
  EXPECT_EQ(hits, 1);
  Frames(3);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(GameObject::Find("missile"), nullptr);
  // Two monsters remain, still in the world: a newcomer meets both.
  GameObject* hero = Box("hero", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  Frames(1);
  EXPECT_EQ(Log(hero).size(), 2u);
}

TEST_F(PhysicsTest, DestroyingTheOtherSideSkipsItsOwnCallback) {
  GameObject* a = Box("a", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  GameObject* b = Box("b", {1, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  // a joined first, so it hears first.
  a->GetComponent<qbtest::TriggerLog>()->onEnter = [&](GameObject* other) { GameObject::Destroy(other); };
  int heardByB = 0;
  b->GetComponent<qbtest::TriggerLog>()->onEnter = [&](GameObject*) { ++heardByB; };
  Frames(1);
  MoveTo(b, 0, 0);
  Frames(1);
  EXPECT_EQ(Log(a).size(), 1u);
  EXPECT_EQ(heardByB, 0);
}

TEST_F(PhysicsTest, RemovingComponentsLeavesTheRestWorking) {
  GameObject* coin = Circle("coin", {0, 0}, 0.05f, false, RigidbodyType2D::Dynamic);
  GameObject* zone = Box("zone", {0, 0}, {0.5f, 0.5f}, true, std::nullopt);
  Frames(2);
  EXPECT_EQ(Log(zone).size(), 1u);
  // Without its rigidbody the coin stays put on a static body: two static bodies never meet.
  GameObject::Destroy(Body(coin));
  Frames(1);
  const float y = coin->position().y;
  Frames(5);
  EXPECT_EQ(coin->position().y, y);
  // Its collider gone too, the object has no body; a new rigidbody starts one.
  GameObject::Destroy(Col(coin));
  Frames(1);
  EXPECT_FALSE(Col(coin));
  auto* rb = coin->AddComponent<engine::Rigidbody2D>();
  Frames(5);
  EXPECT_TRUE(rb->simulated());
  EXPECT_LT(coin->position().y, y);
}

TEST_F(PhysicsTest, ClonedTemplateGetsItsOwnBody) {
  GameObject* tpl = Circle("drop", {0, 0}, 0.05f, true, RigidbodyType2D::Kinematic);
  tpl->SetActive(false);
  GameObject* clone = GameObject::Instantiate(tpl, {1, 0, 0}, {0, 0, 0});
  clone->SetActive(true);
  GameObject* zone = Box("zone", {1, 0}, {0.2f, 0.2f}, true, std::nullopt);
  Frames(2);
  EXPECT_EQ(Log(zone), std::vector<std::string>({"drop(Clone):Untagged"}));
  EXPECT_TRUE(Col(clone)->isTrigger());
  EXPECT_EQ(Body(clone)->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FALSE(Body(tpl)->simulated());
}

TEST_F(PhysicsTest, SceneLoadAndShutdownDestroyBodiesInAnyOrder) {
  engine::SceneManager::RegisterScene("Battle", [] {
    for (int i = 0; i < 5; ++i) {
      auto* g = GameObject::Create("drop");
      g->AddComponent<engine::Rigidbody2D>();
      g->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(i % 2 == 0);
    }
  });
  engine::SceneManager::RegisterScene("Title", [] {});
  engine::SceneManager::LoadScene("Battle");
  Frames(3);
  engine::SceneManager::LoadScene("Title");
  Frames(1);
  engine::SceneManager::LoadScene("Battle");
  Frames(3);
  ASSERT_NE(Physics2D::Current(), nullptr);
  // Objects made after the physics module die after it at shutdown.
  Box("late", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Dynamic);
  Frames(1);
  eng.reset();
  EXPECT_EQ(Physics2D::Current(), nullptr);
}

}  // namespace
