// World transforms are kept once computed: any change to an object, or to one above it,
// must show at once in its world values and in those of everything under it, bit for bit
// what the plain computation from the local values gives.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

// The world values computed afresh from the local ones, up the parent chain.
struct Plain {
  static Quat Rotation(const GameObject* g) {
    const Quat local = Quat::FromEuler(g->localEulerAngles());
    return g->parent() ? Rotation(g->parent()) * local : local;
  }
  static Vec3 Point(const GameObject* g, Vec3 local) {
    const Vec3 p = g->localPosition() + Quat::FromEuler(g->localEulerAngles()).Rotate(g->localScale().Scaled(local));
    return g->parent() ? Point(g->parent(), p) : p;
  }
  static Vec3 Position(const GameObject* g) {
    return g->parent() ? Point(g->parent(), g->localPosition()) : g->localPosition();
  }
  static Vec3 Scale(const GameObject* g) {
    return g->parent() ? Scale(g->parent()).Scaled(g->localScale()) : g->localScale();
  }
};

void ExpectFresh(const GameObject* g) {
  SCOPED_TRACE(g->name());
  const Vec3 p = Plain::Position(g), s = Plain::Scale(g);
  const Quat q = Plain::Rotation(g);
  EXPECT_EQ(g->position(), p);
  EXPECT_EQ(g->lossyScale(), s);
  const Quat r = g->rotation();
  EXPECT_TRUE(r.w == q.w && r.x == q.x && r.y == q.y && r.z == q.z);
  const Vec3 e = q.ToEuler();
  EXPECT_EQ(g->eulerAngles(), e);
}

class TransformCacheTest : public qbtest::EngineTest {};

TEST_F(TransformCacheTest, AChangeAnywhereAboveShowsAtOnceBelow) {
  struct Case {
    const char* title;
    std::function<void(GameObject* top, GameObject* mid, GameObject* leaf, GameObject* other)> change;
  };
  const std::vector<Case> cases = {
      {"top moved",
       [](GameObject* top, GameObject*, GameObject*, GameObject*) {
         top->SetLocalPosition({3, -1, 2});
       }},
      {"top turned",
       [](GameObject* top, GameObject*, GameObject*, GameObject*) {
         top->SetLocalEulerAngles({0, 0, 75});
       }},
      {"mid scaled",
       [](GameObject*, GameObject* mid, GameObject*, GameObject*) {
         mid->SetLocalScale({2, 0.5f, 1});
       }},
      {"mid translated",
       [](GameObject*, GameObject* mid, GameObject*, GameObject*) {
         mid->Translate({0.25f, 1, 0});
       }},
      {"leaf placed in the world",
       [](GameObject*, GameObject*, GameObject* leaf, GameObject*) {
         leaf->SetPosition({-4, 7, 1});
       }},
      {"top turned in the world",
       [](GameObject* top, GameObject*, GameObject*, GameObject*) {
         top->SetEulerAngles({10, 0, -30});
       }},
      {"mid moved under another",
       [](GameObject*, GameObject* mid, GameObject*, GameObject* other) { mid->SetParent(other); }},
      {"mid moved keeping its place",
       [](GameObject*, GameObject* mid, GameObject*, GameObject* other) { mid->SetParent(other, true); }},
      {"mid made a root", [](GameObject*, GameObject* mid, GameObject*, GameObject*) { mid->SetParent(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    GameObject* top = GameObject::Create("top");
    top->SetLocalPosition({1, 2, 0});
    top->SetLocalEulerAngles({0, 0, 30});
    GameObject* mid = GameObject::Create("mid", top);
    mid->SetLocalPosition({0.5f, 0, 0});
    mid->SetLocalScale({1.5f, 1.5f, 1});
    GameObject* leaf = GameObject::Create("leaf", mid);
    leaf->SetLocalPosition({0, 0.75f, 0});
    leaf->SetLocalEulerAngles({0, 0, -45});
    GameObject* other = GameObject::Create("other");
    other->SetLocalPosition({-2, 5, 0});
    other->SetLocalEulerAngles({0, 0, 90});
    other->SetLocalScale({3, 3, 1});
    for (const GameObject* g : {top, mid, leaf, other}) ExpectFresh(g);  // now kept
    c.change(top, mid, leaf, other);
    for (const GameObject* g : {top, mid, leaf, other}) ExpectFresh(g);
    for (GameObject* g : {top, other}) GameObject::Destroy(g);
    GameObject::Destroy(mid);
    Frames(1);
  }
}

// An instantiated clone starts from its own place, not from its original's kept values.
TEST_F(TransformCacheTest, AClonePlacedAnewHasItsOwnWorldValues) {
  GameObject* original = GameObject::Create("original");
  GameObject::Create("child", original)->SetLocalPosition({1, 0, 0});
  original->SetLocalEulerAngles({0, 0, 90});
  ExpectFresh(original->GetChild(0));
  GameObject* clone = GameObject::Instantiate(original, {5, 5, 0}, {0, 0, 180});
  ExpectFresh(clone);
  ExpectFresh(clone->GetChild(0));
  ExpectFresh(original->GetChild(0));
}

}  // namespace
