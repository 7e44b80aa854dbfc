#pragma once
// Headless engine stepping physics once per frame, with helpers to build bodies.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine_fixture.h"

namespace qbtest {

// Records every trigger enter of its object ("name:tag" of the other object).
class TriggerLog : public engine::Component {
 public:
  std::vector<std::string> entered;
  std::function<void(engine::GameObject*)> onEnter;
  void OnTriggerEnter2D(engine::GameObject* other) override {
    entered.push_back(other->name() + ":" + other->tag());
    if (onEnter) onEnter(other);
  }
};

class PhysicsTest : public EngineTest {
 public:
  static constexpr double kStep = 0.02;  // the engine's default fixed step

  void SetUp() override {
    EngineTest::SetUp();
    // One frame per fixed step keeps step counts exact.
    backend->SetFramePeriod(kStep);
    Frames(1);
  }

  // An object with a box collider, and a rigidbody unless body is empty.
  engine::GameObject* Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size, bool trigger,
                          std::optional<engine::RigidbodyType2D> body, engine::GameObject* parent = nullptr) {
    auto* g = engine::GameObject::Create(name, parent);
    g->SetLocalPosition({pos.x, pos.y, 0});
    if (body) g->AddComponent<engine::Rigidbody2D>()->SetBodyType(*body);
    auto* c = g->AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    g->AddComponent<TriggerLog>();
    return g;
  }

  engine::GameObject* Circle(const std::string& name, engine::Vec2 pos, float radius, bool trigger,
                             std::optional<engine::RigidbodyType2D> body) {
    auto* g = engine::GameObject::Create(name);
    g->SetLocalPosition({pos.x, pos.y, 0});
    if (body) g->AddComponent<engine::Rigidbody2D>()->SetBodyType(*body);
    auto* c = g->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    g->AddComponent<TriggerLog>();
    return g;
  }

  static std::vector<std::string>& Log(engine::GameObject* g) { return g->GetComponent<TriggerLog>()->entered; }
  static engine::Collider2D* Col(engine::GameObject* g) { return g->GetComponent<engine::Collider2D>(); }
  static engine::Rigidbody2D* Body(engine::GameObject* g) { return g->GetComponent<engine::Rigidbody2D>(); }
  static void MoveTo(engine::GameObject* g, float x, float y) { g->SetLocalPosition({x, y, 0}); }
};

}  // namespace qbtest
