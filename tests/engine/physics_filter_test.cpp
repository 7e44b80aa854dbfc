// Layer pairs that never collide and colliders that ignore each other.
#include <gtest/gtest.h>

#include "physics_fixture.h"

using engine::GameObject;
using engine::Layers;
using engine::Physics2D;
using engine::RigidbodyType2D;
using qbtest::PhysicsTest;

namespace {

TEST(Layers, NamesAreNumberedOnFirstUseUpToThirtyTwo) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  const int coin = Layers::NameToLayer("LayersTestCoin");
  EXPECT_GT(coin, 0);
  EXPECT_EQ(Layers::NameToLayer("LayersTestCoin"), coin);
  EXPECT_EQ(Layers::LayerToName(coin), "LayersTestCoin");
  EXPECT_EQ(Layers::LayerToName(40), "");
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  int last = coin;
  for (int i = 0; i < Layers::kMaxLayers; ++i) {
    const int l = Layers::NameToLayer("LayersTestFill" + std::to_string(i));
    if (l < 0) break;
    last = l;
  }
  EXPECT_EQ(last, Layers::kMaxLayers - 1);
  EXPECT_EQ(Layers::NameToLayer("LayersTestOneTooMany"), -1);
  Layers::ClearNames();
  EXPECT_EQ(Layers::LayerToName(coin), "");
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeverReportUntilAllowedAgain) {
  const int coin = Layers::NameToLayer("Coin");
  const int monster = Layers::NameToLayer("Monster");
  const int ui = Layers::NameToLayer("UI");
  const int hero = Layers::NameToLayer("Hero");
  Physics2D::IgnoreLayerCollision(coin, monster, true);
  Physics2D::IgnoreLayerCollision(coin, coin, true);
  Physics2D::IgnoreLayerCollision(ui, ui, true);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(monster, coin));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(coin, hero));

  struct Case {
    int a, b;
    bool reports;
  };
  const Case cases[] = {{coin, monster, false}, {monster, coin, false}, {coin, coin, false},
                        {ui, ui, false},        {coin, hero, true},     {monster, monster, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Layers::LayerToName(c.a) + "/" + Layers::LayerToName(c.b));
    GameObject* a = Box("a", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
    GameObject* b = Box("b", {0, 0}, {0.1f, 0.1f}, false, RigidbodyType2D::Dynamic);
    Body(b)->SetGravityScale(0);
    a->SetLayer(c.a);
    b->SetLayer(c.b);
    Frames(2);
    EXPECT_EQ(Log(a).size(), c.reports ? 1u : 0u);
    EXPECT_EQ(Log(b).size(), c.reports ? 1u : 0u);
    GameObject::Destroy(a);
    GameObject::Destroy(b);
    Frames(1);
  }

  // Allowed again while overlapping: the pair begins then.
  GameObject* a = Box("a", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  GameObject* b = Box("b", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  a->SetLayer(coin);
  b->SetLayer(monster);
  Frames(2);
  EXPECT_TRUE(Log(a).empty());
  Physics2D::IgnoreLayerCollision(coin, monster, false);
  Frames(1);
  EXPECT_EQ(Log(a).size(), 1u);
  // A layer changed at run time counts from the next step.
  b->SetLayer(coin);
  MoveTo(b, 1, 0);
  Frames(1);
  MoveTo(b, 0, 0);
  Frames(1);
  EXPECT_EQ(Log(a).size(), 1u);
}

TEST_F(PhysicsTest, IgnoredColliderPairNeverReportsAndReportsAgainWhenAllowed) {
  GameObject* sword = Box("sword", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  GameObject* monster = Box("monster", {1, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  GameObject* other = Box("other", {1, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  Frames(1);
  Physics2D::IgnoreCollision(Col(sword), Col(monster), true);
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(Col(monster), Col(sword)));
  MoveTo(monster, 0, 0);
  MoveTo(other, 0, 0);
  Frames(3);
  EXPECT_EQ(Log(sword), std::vector<std::string>({"other:Untagged"}));
  EXPECT_EQ(Log(monster), std::vector<std::string>({"other:Untagged"}));

  Physics2D::IgnoreCollision(Col(sword), Col(monster), false);
  Frames(1);
  EXPECT_EQ(Log(sword).size(), 2u);
  EXPECT_EQ(Log(monster).size(), 2u);
  EXPECT_EQ(Log(monster).back(), "sword:Untagged");
}

// Five lane grounds stacked under the drop; lane n is the n-th from the top.
class LaneTest : public PhysicsTest {
 public:
  void SetUp() override {
    PhysicsTest::SetUp();
    for (int i = 0; i < 5; ++i)
      grounds.push_back(
          Box("ground" + std::to_string(i + 1), {0, -0.1f * static_cast<float>(i)}, {2, 0.02f}, false, std::nullopt));
  }
  // A coin that collides only with the ground of its lane (1 to 5).
  void KeepToLane(GameObject* coin, int lane) {
    for (int i = 0; i < 5; ++i)
      if (i + 1 != lane) Physics2D::IgnoreCollision(Col(coin), Col(grounds[static_cast<size_t>(i)]), true);
  }
  static float GroundTop(int lane) { return -0.1f * static_cast<float>(lane - 1) + 0.01f; }
  std::vector<GameObject*> grounds;
};

TEST_F(LaneTest, DropFallsThroughIgnoredGroundsOntoItsOwn) {
  for (int lane = 1; lane <= 5; ++lane) {
    SCOPED_TRACE(lane);
    GameObject* coin = Circle("coin", {0, 0.3f}, 0.02f, false, RigidbodyType2D::Dynamic);
    KeepToLane(coin, lane);
    Frames(150);
    EXPECT_NEAR(coin->position().y, GroundTop(lane) + 0.02f, 0.005f);
    GameObject::Destroy(coin);
    Frames(1);
  }
}

TEST_F(LaneTest, HidingAColliderForgetsItsIgnoredPairs) {
  // A pooled coin thrown on lane 3, then reused on lane 1.
  GameObject* coin = Circle("coin", {0, 0.3f}, 0.02f, false, RigidbodyType2D::Dynamic);
  KeepToLane(coin, 3);
  Frames(150);
  EXPECT_NEAR(coin->position().y, GroundTop(3) + 0.02f, 0.005f);
  coin->SetActive(false);
  Frames(1);
  coin->SetActive(true);
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(Col(coin), Col(grounds[0])));
  MoveTo(coin, 0, 0.3f);
  KeepToLane(coin, 1);
  Frames(150);
  EXPECT_NEAR(coin->position().y, GroundTop(1) + 0.02f, 0.005f);
}

TEST_F(PhysicsTest, IgnoringCollidersOutsideTheWorldHasNoEffect) {
  GameObject* a = Box("a", {0, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  GameObject* b = Box("b", {1, 0}, {0.1f, 0.1f}, true, RigidbodyType2D::Kinematic);
  b->SetActive(false);
  Physics2D::IgnoreCollision(Col(a), Col(b), true);
  Physics2D::IgnoreCollision(Col(a), nullptr, true);
  Physics2D::IgnoreCollision(Col(a), Col(a), true);
  b->SetActive(true);
  MoveTo(b, 0, 0);
  Frames(2);
  EXPECT_EQ(Log(a).size(), 1u);
}

}  // namespace
