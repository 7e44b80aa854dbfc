// Trigger enters: once per meeting, to both objects, again after a separation.
#include <gtest/gtest.h>

#include "physics_fixture.h"

using engine::GameObject;
using engine::RigidbodyType2D;
using qbtest::PhysicsTest;
using Strings = std::vector<std::string>;

namespace {

TEST_F(PhysicsTest, KinematicMovedByCodeEntersOncePerMeetingOnBothSides) {
  GameObject* hero = Box("hero", {0, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
  hero->SetTag("Hero");
  GameObject* monster = Box("monster", {1, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
  monster->SetTag("Monster");

  // Walks in by code, a little each frame, and stays in contact.
  for (int i = 0; i < 20; ++i) {
    monster->Translate({-0.05f, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(Log(hero), Strings({"monster:Monster"}));
  EXPECT_EQ(Log(monster), Strings({"hero:Hero"}));

  // Jumps back out (an escape) and walks in again: a new meeting.
  MoveTo(monster, 1, 0);
  Frames(2);
  EXPECT_EQ(Log(hero).size(), 1u);
  MoveTo(monster, 0.05f, 0);
  Frames(2);
  EXPECT_EQ(Log(hero), Strings({"monster:Monster", "monster:Monster"}));
  EXPECT_EQ(Log(monster), Strings({"hero:Hero", "hero:Hero"}));
}

TEST_F(PhysicsTest, DynamicBodyPassingThroughATriggerZoneEntersEachTime) {
  // A zone without a rigidbody: a static body that follows its transform.
  GameObject* zone = Box("zone", {0, 0}, {0.2f, 0.2f}, true, std::nullopt);
  GameObject* ball = Circle("ball", {-0.5f, 0}, 0.05f, false, RigidbodyType2D::Dynamic);
  Body(ball)->SetGravityScale(0);
  Body(ball)->SetVelocity({1, 0});

  Frames(60);  // through the zone and out on the far side
  EXPECT_GT(ball->position().x, 0.3f);
  EXPECT_EQ(Log(zone), Strings({"ball:Untagged"}));
  EXPECT_EQ(Log(ball), Strings({"zone:Untagged"}));

  Body(ball)->SetVelocity({-1, 0});
  Frames(60);
  EXPECT_LT(ball->position().x, -0.3f);
  EXPECT_EQ(Log(zone).size(), 2u);
  EXPECT_EQ(Log(ball).size(), 2u);
}

TEST_F(PhysicsTest, ZoneMovedByCodeOverAStillBodyEnters) {
  GameObject* zone = Box("zone", {1, 0}, {0.2f, 0.2f}, true, std::nullopt);
  GameObject* coin = Circle("coin", {0, 0}, 0.05f, false, RigidbodyType2D::Kinematic);
  Frames(2);
  EXPECT_TRUE(Log(coin).empty());
  MoveTo(zone, 0, 0);
  Frames(1);
  EXPECT_EQ(Log(coin), Strings({"zone:Untagged"}));
}

TEST_F(PhysicsTest, TwoCollidersWithoutAMovingBodyNeverMeet) {
  // As with rigidbodies elsewhere: bodiless and static-body colliders do not report each other.
  GameObject* a = Box("a", {0, 0}, {0.2f, 0.2f}, true, std::nullopt);
  GameObject* b = Box("b", {0, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Static);
  GameObject* c = Box("c", {0, 0}, {0.2f, 0.2f}, false, std::nullopt);
  Frames(3);
  EXPECT_TRUE(Log(a).empty());
  EXPECT_TRUE(Log(b).empty());
  EXPECT_TRUE(Log(c).empty());
  // A kinematic body among them meets all three.
  GameObject* k = Box("k", {0, 0}, {0.2f, 0.2f}, false, RigidbodyType2D::Kinematic);
  Frames(1);
  EXPECT_EQ(Log(k).size(), 2u);  // a and b are triggers; c is solid like k
  EXPECT_EQ(Log(a), Strings({"k:Untagged"}));
}

TEST_F(PhysicsTest, LeavingTheWorldWhileOverlappingGivesANewEnterOnReturn) {
  struct Case {
    const char* name;
    std::function<void(GameObject*, bool)> setIn;
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject* g, bool on) { Col(g)->SetEnabled(on); }},
      {"object hidden", [](GameObject* g, bool on) { g->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* monster = Box("monster", {0, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
    GameObject* sword = Box("sword", {0, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
    Frames(2);
    EXPECT_EQ(Log(monster).size(), 1u);
    c.setIn(sword, false);
    Frames(2);
    EXPECT_EQ(Log(monster).size(), 1u);
    c.setIn(sword, true);
    Frames(2);
    EXPECT_EQ(Log(monster).size(), 2u);
    EXPECT_EQ(Log(sword).size(), 2u);
    GameObject::Destroy(monster);
    GameObject::Destroy(sword);
    Frames(1);
  }
}

TEST_F(PhysicsTest, MissileHiddenByItsFirstHitSkipsTheOtherMonsterOfTheSameStep) {
  GameObject* m1 = Box("m1", {0, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
  GameObject* m2 = Box("m2", {0.05f, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
  m1->SetTag("Monster");
  m2->SetTag("Monster");
  GameObject* missile = Circle("missile", {2, 0}, 0.05f, true, RigidbodyType2D::Kinematic);
  int hits = 0;
  missile->GetComponent<qbtest::TriggerLog>()->onEnter = [&](GameObject* other) {
    if (!other->CompareTag("Monster")) return;
    ++hits;
    missile->SetActive(false);
  };
  Frames(2);
  MoveTo(missile, 0.03f, 0);  // lands on both monsters in one step
  Frames(1);
  EXPECT_EQ(hits, 1);
  Frames(3);
  EXPECT_EQ(hits, 1);
  // Only the monster that was hit heard of the missile.
  EXPECT_EQ(Log(m1).size() + Log(m2).size(), 3u);  // each other, plus one missile
}

TEST_F(PhysicsTest, NothingIsReportedWhileTimeStands) {
  GameObject* hero = Box("hero", {0, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
  GameObject* monster = Box("monster", {1, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
  Frames(1);
  engine::Time::SetTimeScale(0);
  MoveTo(monster, 0, 0);
  Frames(3);
  EXPECT_TRUE(Log(hero).empty());
  engine::Time::SetTimeScale(1);
  Frames(2);
  EXPECT_EQ(Log(hero).size(), 1u);
}

}  // namespace
