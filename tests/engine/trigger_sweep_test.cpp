// The trigger pass's sweep against a test of every pair: over random worlds of boxes and
// circles that move, come and go from step to step, both report the same new meetings in
// the same order.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/trigger_tracker.h"
#include "engine_fixture.h"

using engine::physics_detail::BodyRecord;
using engine::physics_detail::ColliderRecord;
using engine::physics_detail::CollisionFilter;
using engine::physics_detail::PairKey;
using engine::physics_detail::ShapesOverlap;
using engine::physics_detail::TriggerEnter;
using engine::physics_detail::TriggerTracker;
using Pairs = std::vector<std::pair<uint64_t, uint64_t>>;

namespace {

constexpr int kLayers = 4;
constexpr float kField = 30;  // metres

class TriggerSweepTest : public qbtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int layer = 0; layer < kLayers; ++layer) {
      engine::GameObject* g = engine::GameObject::Create("layer");
      g->SetLayer(layer);
      m_layerObjects.push_back(g);
    }
    m_filter.SetLayerIgnored(1, 2, true);
    m_filter.SetLayerIgnored(3, 3, true);
  }

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_rng); }
  bool Chance(float p) { return Uniform(0, 1) < p; }
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_rng); }

  BodyRecord& MakeBody(b2BodyType type, b2Vec2 at, float angle, int layer) {
    auto body = std::make_unique<BodyRecord>();
    body->object = m_layerObjects[static_cast<size_t>(layer)];
    b2BodyDef def;
    def.type = type;
    def.position = at;
    def.angle = angle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
    body->body = m_world.CreateBody(&def);
    m_bodies.push_back(std::move(body));
    return *m_bodies.back();
  }

  ColliderRecord& AddFixture(BodyRecord& body, const b2Shape& shape, bool sensor) {
    auto rec = std::make_unique<ColliderRecord>();
    rec->id = m_nextId++;
    rec->body = &body;
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = sensor;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    rec->fixture = body.body->CreateFixture(&def);
    body.colliders.push_back(rec.get());
    m_tracker.Add(*rec);
    m_colliders.push_back(std::move(rec));
    return *m_colliders.back();
  }

  static b2PolygonShape Box(float halfW, float halfH, b2Vec2 center = {0, 0}) {
    b2PolygonShape box;
    box.SetAsBox(halfW, halfH, center, 0);
    return box;
  }

  void AddRandomFixture(BodyRecord& body) {
    const bool sensor = Chance(0.5f);
    const b2Vec2 center{Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f)};
    ColliderRecord* rec;
    if (Chance(0.6f)) {
      rec = &AddFixture(body, Box(Uniform(0.05f, 1.5f), Uniform(0.05f, 1.5f), center), sensor);
    } else {
      b2CircleShape circle;
      circle.m_p = center;
      circle.m_radius = Uniform(0.05f, 1.5f);
      rec = &AddFixture(body, circle, sensor);
    }
    if (m_colliders.size() > 1 && Chance(0.1f)) {
      ColliderRecord& other = *m_colliders[Pick(m_colliders.size() - 1)];
      CollisionFilter::SetPairIgnored(*rec, other, true);
    }
  }

  void AddRandomBody() {
    const float kind = Uniform(0, 1);
    const b2BodyType type = kind < 0.3f ? b2_staticBody : kind < 0.8f ? b2_kinematicBody : b2_dynamicBody;
    // Most stand upright, as the battle's do; some turn, for Box2D's general test.
    const float angle = Chance(0.25f) ? Uniform(-3, 3) : 0;
    BodyRecord& body = MakeBody(type, {Uniform(0, kField), Uniform(0, kField)}, angle, static_cast<int>(Pick(kLayers)));
    AddRandomFixture(body);
    if (Chance(0.15f)) AddRandomFixture(body);
  }

  void RemoveBody(size_t index) {
    BodyRecord& body = *m_bodies[index];
    for (ColliderRecord* c : body.colliders) {
      m_tracker.Remove(*c);
      CollisionFilter::Forget(*c);
      std::erase_if(m_colliders, [&](const auto& owned) { return owned.get() == c; });
    }
    m_world.DestroyBody(body.body);
    m_bodies.erase(m_bodies.begin() + static_cast<std::ptrdiff_t>(index));
  }

  // Most bodies step a little, as walkers do; a few jump (an escape, a spawn from the pool),
  // and now and then one is switched off or on.
  void MoveBodies() {
    for (const auto& body : m_bodies) {
      b2Body* b = body->body;
      const float roll = Uniform(0, 1);
      if (roll < 0.7f)
        b->SetTransform(b->GetPosition() + b2Vec2(Uniform(-0.3f, 0.3f), Uniform(-0.3f, 0.3f)), b->GetAngle());
      else if (roll < 0.75f)
        b->SetTransform({Uniform(0, kField), Uniform(0, kField)}, b->GetAngle());
      else if (roll < 0.76f)
        b->SetEnabled(!b->IsEnabled());
    }
  }

  // Every pair asked, by the same rules: a trigger on one side, two bodies not both static,
  // layers and ignored pairs allowing it, the trigger (the older of two) asking first.
  Pairs EveryPairEntered() {
    std::vector<PairKey> now;
    for (size_t i = 0; i < m_colliders.size(); ++i) {
      for (size_t j = i + 1; j < m_colliders.size(); ++j) {
        ColliderRecord* p = m_colliders[i].get();
        ColliderRecord* q = m_colliders[j].get();
        if (!p->fixture->IsSensor() && !q->fixture->IsSensor()) continue;
        const bool pAsks = p->fixture->IsSensor() && (!q->fixture->IsSensor() || p->id < q->id);
        ColliderRecord* a = pAsks ? p : q;
        ColliderRecord* b = pAsks ? q : p;
        const b2Body* bodyA = a->fixture->GetBody();
        const b2Body* bodyB = b->fixture->GetBody();
        if (bodyA == bodyB || !bodyA->IsEnabled() || !bodyB->IsEnabled()) continue;
        if (bodyA->GetType() == b2_staticBody && bodyB->GetType() == b2_staticBody) continue;
        if (!m_filter.MayTouch(*a, *b) || !ShapesOverlap(a->fixture, b->fixture)) continue;
        now.push_back(PairKey::Of(a->id, b->id));
      }
    }
    std::sort(now.begin(), now.end());
    Pairs entered;
    for (const PairKey& k : now)
      if (!std::binary_search(m_before.begin(), m_before.end(), k)) entered.emplace_back(k.lo, k.hi);
    m_before = std::move(now);
    return entered;
  }

  Pairs SweepEntered() {
    std::vector<TriggerEnter> entered;
    m_tracker.Update(m_filter, entered);
    Pairs out;
    for (const TriggerEnter& e : entered) out.emplace_back(e.idA, e.idB);
    return out;
  }

  // Both ways agree on this step; returns how many meetings began.
  size_t ExpectSameStep(int step) {
    const Pairs expected = EveryPairEntered();
    const Pairs got = SweepEntered();
    EXPECT_EQ(got, expected) << "step " << step << ", " << m_colliders.size() << " colliders";
    return expected.size();
  }

  std::mt19937 m_rng{24};
  b2World m_world{{0, 0}};
  CollisionFilter m_filter;
  TriggerTracker m_tracker;
  std::vector<engine::GameObject*> m_layerObjects;
  std::vector<std::unique_ptr<BodyRecord>> m_bodies;
  std::vector<std::unique_ptr<ColliderRecord>> m_colliders;
  std::vector<PairKey> m_before;
  uint64_t m_nextId = 1;
};

TEST_F(TriggerSweepTest, FindsWhatEveryPairFindsAsBodiesMoveComeAndGo) {
  // A crowd at once (a whole sort), then a trickle in and out (the kept order put right),
  // with a second crowd and a mass removal along the way.
  for (int i = 0; i < 150; ++i) AddRandomBody();
  size_t meetings = 0;
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    if (step % 100 == 50)
      for (int i = 0; i < 60; ++i) AddRandomBody();
    if (Chance(0.3f)) AddRandomBody();
    if (!m_bodies.empty() && Chance(0.3f)) RemoveBody(Pick(m_bodies.size()));
    if (step % 100 == 80)
      while (m_bodies.size() > 40) RemoveBody(Pick(m_bodies.size()));
    meetings += ExpectSameStep(step);
    MoveBodies();
  }
  // Crowded enough to mean something.
  EXPECT_GT(meetings, 1000u);
}

TEST_F(TriggerSweepTest, ShapesBarelyTouchingStillMeet) {
  // Upright boxes whose skins just meet: the boxes' edges are equal, not apart.
  BodyRecord& left = MakeBody(b2_kinematicBody, {0, 0}, 0, 0);
  BodyRecord& right = MakeBody(b2_kinematicBody, {1 + 2 * b2_polygonRadius, 0}, 0, 0);
  const ColliderRecord& l = AddFixture(left, Box(0.5f, 0.5f), true);
  const ColliderRecord& r = AddFixture(right, Box(0.5f, 0.5f), false);
  ASSERT_TRUE(ShapesOverlap(l.fixture, r.fixture));

  // A turned box a little short of an upright one: Box2D's general test counts a gap below
  // its tolerance as touching, though the two boxes do not overlap.
  BodyRecord& turned = MakeBody(b2_kinematicBody, {0, 10}, b2_pi / 4, 0);
  const ColliderRecord& t = AddFixture(turned, Box(0.5f, 0.5f), true);
  b2AABB corner;
  t.fixture->GetShape()->ComputeAABB(&corner, turned.body->GetTransform(), 0);
  BodyRecord& upright = MakeBody(b2_staticBody, {corner.upperBound.x + 5e-7f + b2_polygonRadius + 0.5f, 10}, 0, 0);
  const ColliderRecord& u = AddFixture(upright, Box(0.5f, 0.5f), false);
  ASSERT_TRUE(ShapesOverlap(t.fixture, u.fixture));

  EXPECT_EQ(ExpectSameStep(0), 2u);
}

}  // namespace
