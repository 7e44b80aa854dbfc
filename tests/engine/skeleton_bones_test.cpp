// Bone timelines: animations move, turn and scale bones, and children follow.
#include <gtest/gtest.h>

#include <memory>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine_fixture.h"
#include "temp_assets.h"

namespace {

// Bones: root > body (y 10) > arm (x 20). "swing" keys the body's translate and the arm's
// rotate; "grow" keys the body's scale from 0.5 s on; "sway" turns the body (a second track).
const char* kBones = R"({
  "skeleton": {"scale": 0.5},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10},
            {"name": "arm", "parent": "body", "x": 20}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}],
  "skins": {"default": {"hand": {"hand": {"width": 2, "height": 2}}}},
  "animations": {
    "swing": {"duration": 1.0, "bones": {
      "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 8, "y": -4}]},
      "arm": {"rotate": [{"time": 0.5, "angle": 90}, {"time": 0, "angle": 0}]}}},
    "grow": {"duration": 1.0, "bones": {"body": {"scale": [{"time": 0.5, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 3}]}}},
    "sway": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 20}]}}}
  }
})";

class SkeletonBones : public qbtest::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    assets.Write("Skeleton/Bones.json", kBones);
    anim = engine::GameObject::Create("Fighter")->AddComponent<engine::SkeletonAnimation>("Skeleton/Bones");
    ASSERT_TRUE(anim->valid());
  }
  engine::Vec2 Origin(const char* bone) const {
    const auto* s = anim->skeleton();
    const engine::Affine2& m = s->boneWorld(s->data().FindBone(bone));
    return {m.tx, m.ty};
  }

  qbtest::TempAssets assets;
  engine::SkeletonAnimation* anim = nullptr;
};

TEST_F(SkeletonBones, KeysBlendLinearlyInSkeletonUnitsAndChildrenFollow) {
  // Setup pose: body at (0, 5), arm 10 to its right (scale 0.5).
  EXPECT_NEAR(Origin("arm").x, 10, 1e-4);
  EXPECT_NEAR(Origin("arm").y, 5, 1e-4);
  anim->SetAnimation(0, "swing", false);
  anim->state().Update(0.25f);
  // Body moved by a quarter of (8, -4) units: (1, -0.5); the arm turned 45 degrees.
  EXPECT_NEAR(Origin("body").x, 1, 1e-4);
  EXPECT_NEAR(Origin("body").y, 4.5f, 1e-4);
  const auto* s = anim->skeleton();
  const engine::Affine2& arm = s->boneWorld(s->data().FindBone("arm"));
  EXPECT_NEAR(arm.c, std::sqrt(0.5f), 1e-4);  // keys listed out of order are sorted
  anim->state().Update(0.5f);
  // After its last key a timeline holds it: the arm stays at 90.
  EXPECT_NEAR(s->boneWorld(s->data().FindBone("arm")).c, 1, 1e-4);
  EXPECT_NEAR(Origin("arm").x, 13, 1e-4);  // the child follows the body (x 3 at 0.75)
}

TEST_F(SkeletonBones, BeforeTheFirstKeyTheFirstValueHoldsAndScaleMultiplies) {
  anim->SetAnimation(0, "grow", false);
  anim->state().Update(0.25f);
  EXPECT_NEAR(Origin("arm").x, 10, 1e-4);
  anim->state().Update(0.5f);  // 0.75: halfway from (1, 1) to (2, 3)
  EXPECT_NEAR(Origin("arm").x, 15, 1e-4);
}

TEST_F(SkeletonBones, AnotherAnimationOrAClearedTrackLeavesNoPoseBehind) {
  anim->SetAnimation(0, "swing", false);
  anim->state().Update(0.5f);
  anim->SetAnimation(0, "grow", false);  // keys no translate: the body is back at its setup place
  EXPECT_NEAR(Origin("body").x, 0, 1e-4);
  EXPECT_NEAR(Origin("body").y, 5, 1e-4);

  // Two tracks add up; clearing one keeps the other's pose only.
  anim->SetAnimation(0, "swing", false);
  anim->SetAnimation(1, "sway", true);
  anim->state().Update(1.0f);
  const auto* s = anim->skeleton();
  EXPECT_NEAR(s->boneWorld(s->data().FindBone("body")).c, std::sin(10 * 3.14159265f / 180), 1e-4);
  EXPECT_NEAR(Origin("body").x, 4, 1e-4);
  anim->state().ClearTrack(0);
  EXPECT_NEAR(Origin("body").x, 0, 1e-4);
  EXPECT_NEAR(s->boneWorld(s->data().FindBone("body")).c, std::sin(10 * 3.14159265f / 180), 1e-4);
}

TEST_F(SkeletonBones, AnUnknownBoneRefusesTheFile) {
  std::string error;
  const auto data = engine::SkeletonData::Parse(
      R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"tail": {"rotate": [{"time": 0, "angle": 1}]}}}}})",
      "Skeleton/Bad", &error);
  EXPECT_EQ(data, nullptr);
  EXPECT_NE(error.find("unknown bone tail"), std::string::npos) << error;
  // The duration defaults to the last bone key.
  const auto ok = engine::SkeletonData::Parse(
      R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"scale": [{"time": 1.5, "x": 2}]}}}}})",
      "Skeleton/Ok", &error);
  ASSERT_NE(ok, nullptr);
  EXPECT_FLOAT_EQ(ok->FindAnimation("a")->duration, 1.5f);
  EXPECT_FLOAT_EQ(ok->FindAnimation("a")->bones[0].scale[0].y, 1.0f);  // y defaults to 1
}

}  // namespace
