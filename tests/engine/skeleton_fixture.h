#pragma once
// A headless engine with a small skeleton under "Skeleton/Test" and a component to play it.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine_fixture.h"
#include "temp_assets.h"

namespace qbtest {

// Bones: root, arm (x 10, turned 90). Slots: body, weapon (on arm), eye (half alpha).
// Skins: default (the weapon slot also has a "dagger"); "red" with its own body. Animations: "attack" (1.0, hits 2 and 3),
// "run" (looped 0.5, steps 0 and 1, fades the eye), "blink" (hides the weapon until 0.2).
inline const char* kTestSkeleton = R"({
  "skeleton": {"width": 100, "height": 200, "scale": 0.01, "atlas": "Skeleton/Test_atlas"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 90}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "weapon", "bone": "arm", "attachment": "sword"},
    {"name": "eye", "bone": "root", "attachment": "eye", "color": "ffffff80"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"width": 40, "height": 80}},
      "weapon": {"sword": {"path": "sword_a", "width": 10, "height": 30},
                 "dagger": {"path": "dagger_a", "width": 6, "height": 18}},
      "eye": {"eye": {"type": "shape", "shape": "ellipse", "width": 4, "height": 4}}
    },
    "red": {"body": {"body": {"path": "body_red", "width": 40, "height": 80}}}
  },
  "animations": {
    "attack": {"duration": 1.0, "events": [
      {"time": 0.75, "name": "hit", "int": 3, "float": 1.5, "string": "late"},
      {"time": 0.25, "name": "hit", "int": 2}]},
    "run": {"duration": 0.5,
      "events": [{"time": 0.1, "name": "step", "int": 0}, {"time": 0.35, "name": "step", "int": 1}],
      "slots": {"eye": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "ffffff00"}]}}},
    "blink": {"duration": 0.4,
      "slots": {"weapon": {"attachment": [{"time": 0, "name": ""}, {"time": 0.2, "name": "sword"}]}}}
  }
})";

class SkeletonTest : public EngineTest {
 public:
  // What the listeners heard: "complete attack", "event hit 2", with the frame it came in.
  struct Heard {
    std::string what;
    int frame;
  };

  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<TempAssets>();
    assets->Write("Skeleton/Test.json", kTestSkeleton);
    object = engine::GameObject::Create("Hero");
    anim = object->AddComponent<engine::SkeletonAnimation>("Skeleton/Test");
    ASSERT_TRUE(anim->valid());
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets.reset();
  }

  void Listen(engine::SkeletonAnimation* a) {
    a->state().Complete.Add([this](const engine::TrackEntry& e) {
      heard.push_back({"complete " + e.animationName(), frame});
    });
    a->state().Event.Add([this](const engine::TrackEntry&, const engine::SkeletonEvent& ev) {
      heard.push_back({"event " + ev.name + " " + std::to_string(ev.intValue), frame});
    });
  }
  void Step(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      eng->RunFrame();
    }
  }
  std::vector<std::string> HeardNames() const {
    std::vector<std::string> out;
    for (const auto& h : heard) out.push_back(h.what);
    return out;
  }

  std::unique_ptr<TempAssets> assets;
  engine::GameObject* object = nullptr;
  engine::SkeletonAnimation* anim = nullptr;
  std::vector<Heard> heard;
  int frame = 0;
};

}  // namespace qbtest
