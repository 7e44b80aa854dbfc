// One physics step of a busy battle: 100 moving triggers and 80 drops on five lanes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using engine::GameObject;

void BM_PhysicsStep(benchmark::State& state) {
  engine::Engine eng(std::make_unique<engine::HeadlessBackend>());
  const int coinLayer = engine::Layers::NameToLayer("Coin");
  engine::Physics2D::IgnoreLayerCollision(coinLayer, coinLayer, true);

  std::vector<engine::Collider2D*> grounds;
  for (int lane = 0; lane < 5; ++lane) {
    auto* g = GameObject::Create("ground" + std::to_string(lane));
    g->SetLocalPosition({0, -0.3f - 0.03f * static_cast<float>(lane), 0});
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2, 0.02f});
    grounds.push_back(box);
  }
  for (int i = 0; i < 80; ++i) {
    auto* coin = GameObject::Create("coin");
    coin->SetLayer(coinLayer);
    coin->SetLocalPosition({-0.5f + 0.0125f * static_cast<float>(i), 0.2f, 0});
    coin->SetLocalScale({0.18f, 0.18f, 0});
    auto* rb = coin->AddComponent<engine::Rigidbody2D>();
    rb->SetFreezeRotation(true);  // else the coins roll off their grounds
    auto* c = coin->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.1f);
    for (int lane = 0; lane < 5; ++lane)
      if (lane != i % 5) engine::Physics2D::IgnoreCollision(c, grounds[static_cast<size_t>(lane)], true);
    rb->AddForce({30, 120});
  }
  std::vector<GameObject*> triggers;
  for (int i = 0; i < 100; ++i) {
    auto* t = GameObject::Create("trigger");
    t->SetLocalPosition({-0.5f + 0.01f * static_cast<float>(i), -0.2f + 0.004f * static_cast<float>(i), 0});
    t->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = t->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.1f, 0.15f});
    box->SetIsTrigger(true);
    triggers.push_back(t);
  }
  engine::Physics2D* physics = engine::Physics2D::Current();
  float dir = 0.01f;
  int step = 0;
  for (auto _ : state) {
    // Triggers walk by code, back and forth, so pairs keep beginning and ending.
    if (++step % 50 == 0) dir = -dir;
    for (GameObject* t : triggers) t->Translate({dir, 0, 0});
    physics->FixedStep(0.02f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep);

}  // namespace
