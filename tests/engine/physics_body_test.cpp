// Bodies: gravity, forces, body types and the write-back to objects, in world units.
#include <gtest/gtest.h>

#include "physics_fixture.h"

using engine::ForceMode2D;
using engine::GameObject;
using engine::Physics2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using qbtest::PhysicsTest;

namespace {

TEST_F(PhysicsTest, FreeFallIsInWorldUnits) {
  Physics2D::SetGravity({0, -2});
  EXPECT_NEAR(Physics2D::gravity().y, -2, 1e-6);
  GameObject* ball = Circle("ball", {0, 0}, 0.05f, false, RigidbodyType2D::Dynamic);
  GameObject* floating = Circle("floating", {1, 0}, 0.05f, false, RigidbodyType2D::Dynamic);
  Body(floating)->SetGravityScale(0);
  Frames(50);  // one second
  EXPECT_NEAR(Body(ball)->velocity().y, -2, 1e-3);
  EXPECT_NEAR(ball->position().y, -1, 0.03);  // g t² / 2, stepped
  EXPECT_EQ(floating->position().y, 0);
}

TEST_F(PhysicsTest, ForceActsForOneStepAndImpulseAtOnce) {
  struct Case {
    ForceMode2D mode;
    float expected;  // velocity x, mass 2
  };
  const Case cases[] = {{ForceMode2D::Force, 100 * 0.02f / 2}, {ForceMode2D::Impulse, 10.0f / 2}};
  for (const Case& c : cases) {
    GameObject* g = Circle("drop", {0, 0}, 0.05f, false, RigidbodyType2D::Dynamic);
    Body(g)->SetGravityScale(0);
    Body(g)->SetMass(2);
    Body(g)->AddForce({c.mode == ForceMode2D::Force ? 100.0f : 10.0f, 0}, c.mode);
    if (c.mode == ForceMode2D::Impulse) {
      EXPECT_NEAR(Body(g)->velocity().x, c.expected, 1e-4);
    }
    Frames(10);
    EXPECT_NEAR(Body(g)->velocity().x, c.expected, 1e-4);
    GameObject::Destroy(g);
    Frames(1);
  }
}

TEST_F(PhysicsTest, ThrownDropLandsOnItsGroundAndRests) {
  // Like a monster's drop: thrown by one ordinary force, scaled after the throw.
  GameObject* ground = Box("ground", {0, -0.5f}, {3, 0.1f}, false, std::nullopt);
  GameObject* coin = Circle("coin", {0, 0}, 0.2f, false, RigidbodyType2D::Dynamic);
  Body(coin)->AddForce({30, 150});
  coin->SetLocalScale({0.18f, 0.18f, 0});
  float highest = 0;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    highest = std::max(highest, coin->position().y);
  }
  EXPECT_GT(highest, 0.2f);  // thrown up first
  EXPECT_GT(coin->position().x, 0.2f);
  const float restY = -0.5f + 0.05f + 0.2f * 0.18f;
  EXPECT_NEAR(coin->position().y, restY, 0.003f);
  EXPECT_NEAR(Body(coin)->velocity().y, 0, 0.01f);
  (void)ground;
}

TEST_F(PhysicsTest, BodyTypeSwitchesAtRunTime) {
  GameObject* coin = Circle("coin", {0, 0}, 0.05f, false, RigidbodyType2D::Dynamic);
  Frames(10);
  EXPECT_LT(Body(coin)->velocity().y, 0);
  // Made kinematic to stop it; code still moves it.
  Body(coin)->SetBodyType(RigidbodyType2D::Kinematic);
  const float y = coin->position().y;
  Frames(10);
  EXPECT_EQ(Body(coin)->velocity().y, 0);
  EXPECT_EQ(coin->position().y, y);
  coin->Translate({-0.1f, 0, 0});
  Frames(1);
  EXPECT_NEAR(coin->position().x, -0.1f, 1e-6);
  // A kinematic body moves by its velocity, written back to the object.
  Body(coin)->SetVelocity({1, 0});
  Frames(10);
  EXPECT_NEAR(coin->position().x, 0.1f, 1e-4);
  // Thrown again from there.
  Body(coin)->SetBodyType(RigidbodyType2D::Dynamic);
  Frames(10);
  EXPECT_LT(coin->position().y, y);
}

TEST_F(PhysicsTest, WriteBackKeepsTheObjectUnderItsParent) {
  GameObject* layer = GameObject::Create("CoinParent");
  layer->SetLocalPosition({1, 1, 5});
  layer->SetLocalScale({2, 2, 1});
  auto* coin = Box("coin", {0, 0}, {0.05f, 0.05f}, false, RigidbodyType2D::Kinematic, layer);
  Body(coin)->SetVelocity({1, 0});
  Frames(50);
  EXPECT_NEAR(coin->position().x, 2, 1e-3);  // one world unit per second
  EXPECT_NEAR(coin->localPosition().x, 0.5f, 1e-3);
  EXPECT_NEAR(coin->localPosition().y, 0, 1e-5);
  EXPECT_EQ(coin->position().z, 5);
}

TEST_F(PhysicsTest, RotationIsSyncedBothWays) {
  GameObject* ground = Box("ground", {0, -0.5f}, {6, 0.1f}, false, std::nullopt);
  ground->SetLocalEulerAngles({0, 0, 30});
  GameObject* box = Box("box", {0, 0}, {0.1f, 0.1f}, false, RigidbodyType2D::Dynamic);
  Frames(40);
  // It slid down the slope, turned to lie on it.
  EXPECT_LT(box->position().x, -0.05f);
  const float z = std::fmod(box->eulerAngles().z + 360.0f, 90.0f);
  EXPECT_NEAR(z, 30, 1.0);
  Body(box)->SetFreezeRotation(true);
  const float before = box->eulerAngles().z;
  Frames(20);
  EXPECT_NEAR(box->eulerAngles().z, before, 1e-3);
}

TEST_F(PhysicsTest, BoundsAreWorldUnitsFromTheTransform) {
  struct Case {
    const char* name;
    bool circle;
    Vec2 scale;
    float angle;
    Vec2 min, max;
  };
  // Box 0.4 x 0.2 with offset (0.1, 0); circle radius 0.1 with the same offset; object at (1, 1).
  const Case cases[] = {
      {"box", false, {1, 1}, 0, {0.9f, 0.9f}, {1.3f, 1.1f}},
      {"box scaled", false, {0.5f, 2}, 0, {0.95f, 0.8f}, {1.15f, 1.2f}},
      {"box turned", false, {1, 1}, 90, {0.9f, 0.9f}, {1.1f, 1.3f}},
      {"circle uses the larger scale", true, {0.5f, 2}, 0, {0.85f, 0.8f}, {1.25f, 1.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = GameObject::Create("g");
    g->SetLocalPosition({1, 1, 0});
    g->SetLocalScale({c.scale.x, c.scale.y, 1});
    g->SetLocalEulerAngles({0, 0, c.angle});
    engine::Collider2D* col = nullptr;
    if (c.circle) {
      auto* circle = g->AddComponent<engine::CircleCollider2D>();
      circle->SetRadius(0.1f);
      col = circle;
    } else {
      auto* box = g->AddComponent<engine::BoxCollider2D>();
      box->SetSize({0.4f, 0.2f});
      col = box;
    }
    col->SetOffset({0.1f, 0});
    const engine::Bounds2D b = col->bounds();
    EXPECT_NEAR(b.min.x, c.min.x, 1e-5);
    EXPECT_NEAR(b.min.y, c.min.y, 1e-5);
    EXPECT_NEAR(b.max.x, c.max.x, 1e-5);
    EXPECT_NEAR(b.max.y, c.max.y, 1e-5);
    GameObject::Destroy(g);
  }
}

TEST_F(PhysicsTest, ShrunkToNothingAColliderTouchesNothing) {
  // Interface coins are scaled (1, 1, 0); a zero x or y scale leaves no shape to simulate.
  GameObject* zone = Box("zone", {0, 0}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
  GameObject* coin = Circle("coin", {1, 0}, 0.05f, false, RigidbodyType2D::Dynamic);
  Body(coin)->SetGravityScale(0);
  coin->SetLocalScale({0, 0, 1});
  Frames(1);
  MoveTo(coin, 0, 0);
  Frames(2);
  EXPECT_TRUE(Log(zone).empty());
  coin->SetLocalScale({1, 1, 0});
  Frames(1);
  EXPECT_EQ(Log(zone).size(), 1u);
}

}  // namespace
