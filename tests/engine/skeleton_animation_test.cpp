// The component's rules the battle code leans on: asking again for what plays, skins and
// the setup pose, slots and attachments, data replacement, drawing.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/atlas.h"
#include "skeleton_fixture.h"

namespace {

using qbtest::SkeletonTest;

TEST_F(SkeletonTest, AskingAgainForWhatPlaysChangesNothing) {
  Step(1);
  engine::TrackEntry* run = anim->SetAnimation(0, "run", true);
  ASSERT_NE(run, nullptr);
  anim->state().Update(0.2f);
  EXPECT_EQ(anim->SetAnimation(0, "run", true), run);
  EXPECT_FLOAT_EQ(run->animationTime(), 0.2f);

  // Another loop flag, or the forced form, starts afresh.
  engine::TrackEntry* once = anim->SetAnimation(0, "run", false);
  ASSERT_NE(once, nullptr);
  EXPECT_FLOAT_EQ(once->animationTime(), 0.0f);
  anim->state().Update(0.1f);
  EXPECT_FLOAT_EQ(anim->RestartAnimation(0, "run", false)->animationTime(), 0.0f);

  // A finished one-shot is not playing any more: asking again plays it again.
  Listen(anim);
  anim->SetAnimation(0, "attack", false);
  anim->state().Update(1.5f);
  anim->SetAnimation(0, "attack", false);
  anim->state().Update(1.5f);
  const auto names = HeardNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "complete attack"), 2);
  EXPECT_EQ(anim->AnimationName(), "attack");
}

TEST_F(SkeletonTest, AnimationNamePropertyIgnoresTheNameLastAskedThatWay) {
  anim->loop = true;
  anim->SetAnimationName("run");
  EXPECT_EQ(anim->AnimationName(), "run");
  anim->state().Update(0.2f);
  anim->SetAnimationName("run");
  EXPECT_FLOAT_EQ(anim->state().GetCurrent(0)->animationTime(), 0.2f);

  // Even after another animation was set the other way, with the same loop flag.
  anim->SetAnimation(0, "blink", true);
  anim->SetAnimationName("run");
  EXPECT_EQ(anim->AnimationName(), "blink");
  anim->SetAnimationName("attack");
  EXPECT_EQ(anim->AnimationName(), "attack");
  anim->SetAnimationName("");
  EXPECT_EQ(anim->AnimationName(), "");
}

TEST_F(SkeletonTest, SkinChangeWithSetupPoseRestoresSlots) {
  engine::Slot* body = anim->FindSlot("body");
  engine::Slot* weapon = anim->FindSlot("weapon");
  engine::Slot* eye = anim->FindSlot("eye");
  ASSERT_TRUE(body && weapon && eye);
  EXPECT_EQ(body->attachment()->region, "body");
  EXPECT_EQ(weapon->attachment()->region, "sword_a");
  EXPECT_NEAR(eye->color().a, 128 / 255.0f, 1e-6);

  EXPECT_TRUE(anim->SetAttachment("weapon", ""));
  eye->SetAlpha(0);
  EXPECT_FALSE(anim->SetAttachment("weapon", "axe"));  // unknown: unchanged
  EXPECT_FALSE(anim->SetAttachment("tail", "sword"));
  EXPECT_EQ(weapon->attachment(), nullptr);

  EXPECT_TRUE(anim->SetSkin("red"));
  EXPECT_EQ(body->attachment()->region, "body_red");
  EXPECT_EQ(weapon->attachment(), nullptr);  // the skin alone keeps what the game set
  anim->SetSlotsToSetupPose();
  EXPECT_EQ(body->attachment()->region, "body_red");
  EXPECT_EQ(weapon->attachment()->region, "sword_a");  // from the default skin
  EXPECT_NEAR(eye->color().a, 128 / 255.0f, 1e-6);

  EXPECT_FALSE(anim->SetSkin("blue"));
  EXPECT_EQ(body->attachment()->region, "body_red");
  EXPECT_TRUE(anim->SetSkin(""));
  EXPECT_EQ(body->attachment()->region, "body");
}

// Skeletons built from one data share it: a setup attachment changed on one shows on that
// one alone, and only once its slots go back to the setup pose.
TEST_F(SkeletonTest, ASetupAttachmentChangeStaysWithItsSkeleton) {
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::SkeletonAnimation>("Skeleton/Test");
  ASSERT_TRUE(other->valid());
  ASSERT_EQ(other->GetSkeletonData(), anim->GetSkeletonData());
  engine::Slot* weapon = anim->FindSlot("weapon");

  EXPECT_TRUE(anim->SetSetupAttachment("weapon", "dagger"));
  EXPECT_EQ(weapon->attachment()->region, "sword_a");  // not before the setup pose
  anim->SetSlotsToSetupPose();
  EXPECT_EQ(weapon->attachment()->region, "dagger_a");
  EXPECT_EQ(weapon->setupAttachment(), "dagger");
  anim->SetAttachment("weapon", "");
  anim->SetSlotsToSetupPose();
  EXPECT_EQ(weapon->attachment()->region, "dagger_a");  // it is this skeleton's setup now

  other->SetSlotsToSetupPose();
  EXPECT_EQ(other->FindSlot("weapon")->attachment()->region, "sword_a");
  EXPECT_EQ(anim->GetSkeletonData()->slots[1].attachment, "sword");  // the shared data is untouched
  auto* later = engine::GameObject::Create("Later")->AddComponent<engine::SkeletonAnimation>("Skeleton/Test");
  EXPECT_EQ(later->FindSlot("weapon")->attachment()->region, "sword_a");

  // "" hides the slot in the setup pose; a name no skin has shows nothing; an unknown slot,
  // or a component without a skeleton, changes nothing.
  EXPECT_TRUE(other->SetSetupAttachment("weapon", ""));
  EXPECT_TRUE(later->SetSetupAttachment("weapon", "axe"));
  other->SetSlotsToSetupPose();
  later->SetSlotsToSetupPose();
  EXPECT_EQ(other->FindSlot("weapon")->attachment(), nullptr);
  EXPECT_EQ(later->FindSlot("weapon")->attachment(), nullptr);
  EXPECT_FALSE(anim->SetSetupAttachment("tail", "dagger"));
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<engine::SkeletonAnimation>("Skeleton/None");
  EXPECT_FALSE(empty->SetSetupAttachment("weapon", "dagger"));
  EXPECT_EQ(weapon->attachment()->region, "dagger_a");

  // A rebuild starts again from the data's setup.
  ASSERT_TRUE(anim->Initialize(true));
  EXPECT_EQ(anim->FindSlot("weapon")->attachment()->region, "sword_a");
}

TEST_F(SkeletonTest, SlotTimelinesKeyAttachmentsAndColours) {
  engine::Slot* weapon = anim->FindSlot("weapon");
  engine::Slot* eye = anim->FindSlot("eye");
  anim->SetAnimation(0, "blink", true);
  EXPECT_EQ(weapon->attachment(), nullptr);  // keyed at 0
  anim->state().Update(0.25f);
  ASSERT_NE(weapon->attachment(), nullptr);

  anim->SetAnimation(0, "run", true);
  anim->state().Update(0.25f);
  EXPECT_NEAR(eye->animatedColor().a, 0.5f, 1e-5);
  EXPECT_NEAR(eye->color().a, 128 / 255.0f, 1e-6);  // the slot's own colour is untouched
  anim->SetAnimation(0, "attack", false);           // "attack" keys no colour: the eye shows again
  EXPECT_FLOAT_EQ(eye->animatedColor().a, 1.0f);
}

TEST_F(SkeletonTest, ReplacingTheDataRebuildsAndKeepsListeners) {
  assets->Write("Skeleton/Fairy/Pet2.json", R"({
    "slots": [{"name": "wing", "attachment": "wing"}],
    "skins": {"default": {"wing": {"wing": {"type": "shape", "width": 10, "height": 10}}}},
    "animations": {"running": {"duration": 0.2}, "attack": {"duration": 0.3}}})");
  Listen(anim);
  anim->loop = true;
  anim->SetAnimationName("attack");
  std::weak_ptr<engine::Slot> weapon = anim->skeleton()->SlotHandle("weapon");
  ASSERT_FALSE(weapon.expired());

  anim->SetSkeletonData("Skeleton/Fairy/Pet2");
  EXPECT_TRUE(anim->valid());  // the old skeleton stands until the rebuild
  ASSERT_TRUE(anim->Initialize(true));
  EXPECT_TRUE(weapon.expired());
  EXPECT_EQ(anim->FindSlot("weapon"), nullptr);
  ASSERT_NE(anim->FindSlot("wing"), nullptr);
  EXPECT_EQ(anim->AnimationName(), "attack");  // the initial animation of the new data
  EXPECT_FLOAT_EQ(anim->GetSkeletonData()->width, 0.0f);

  anim->state().Update(0.35f);
  EXPECT_EQ(HeardNames(), (std::vector<std::string>{"complete attack"}));

  // A resource that is not there leaves the component empty, and says so once.
  std::string logged;
  engine::log::SetCapture(&logged);
  anim->SetSkeletonData("Skeleton/Fairy/Pet9");
  EXPECT_FALSE(anim->Initialize(true));
  EXPECT_FALSE(anim->Initialize(true));
  engine::log::SetCapture(nullptr);
  EXPECT_FALSE(anim->valid());
  EXPECT_EQ(anim->SetAnimation(0, "attack", true), nullptr);
  EXPECT_EQ(anim->FindSlot("wing"), nullptr);
  EXPECT_EQ(anim->AnimationName(), "");
  size_t mentions = 0;
  for (size_t at = logged.find("Pet9"); at != std::string::npos; at = logged.find("Pet9", at + 1)) ++mentions;
  EXPECT_EQ(mentions, 1u);
}

TEST_F(SkeletonTest, AClonePlaysOnItsOwn) {
  anim->loop = true;
  anim->SetAnimationName("run");
  Listen(anim);
  anim->SetSkin("red");
  auto* copy = engine::GameObject::Instantiate(object);
  auto* other = copy->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(other, anim);
  ASSERT_TRUE(other->valid());
  EXPECT_EQ(other->AnimationName(), "run");
  EXPECT_EQ(other->state().Complete.Count(), 0u);
  EXPECT_EQ(other->FindSlot("body")->attachment()->region, "body");  // settings, not the runtime skin
  other->state().Update(1.0f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SkeletonTest, SlotsDrawInTheWorldLayerAtTheirBones) {
  engine::RenderModule* render = engine::RenderModule::Install();
  render->SetListWanted(true);
  object->SetPosition({0.5f, 0.25f, -1});
  object->SetLocalScale({2, 2, 1});
  anim->SetColor({1, 0.5f, 1, 0.5f});
  Step(2);
  std::vector<const engine::DrawCommand*> cmds;
  for (const auto& c : render->lastFrame().commands())
    if (c.renderQueue == engine::SkeletonAnimation::kRenderQueue) cmds.push_back(&c);
  ASSERT_EQ(cmds.size(), 3u);
  const float u = engine::kViewUnitsPerWorldUnit;

  const auto& body = *cmds[0];
  EXPECT_EQ(body.kind, engine::DrawCommand::Kind::Sprite);
  EXPECT_EQ(body.atlas, "Skeleton/Test_atlas");
  EXPECT_EQ(body.sprite, "body");
  EXPECT_EQ(body.panelDepth, 1000);  // nearer than z 0
  // 40 x 80 units at scale 0.01, object scale 2, centred on the object.
  EXPECT_NEAR(body.corners[0].x, (0.5f - 0.4f) * u, 1e-2);
  EXPECT_NEAR(body.corners[0].y, (0.25f - 0.8f) * u, 1e-2);
  EXPECT_NEAR(body.corners[2].x, (0.5f + 0.4f) * u, 1e-2);
  EXPECT_NEAR(body.corners[2].y, (0.25f + 0.8f) * u, 1e-2);
  EXPECT_EQ(body.color, (engine::Color{1, 0.5f, 1, 0.5f}));

  // The sword hangs on the arm bone (x 10, turned 90): its 30-unit length lies along x.
  const auto& sword = *cmds[1];
  EXPECT_EQ(sword.sprite, "sword_a");
  const float cx = (sword.corners[0].x + sword.corners[2].x) / 2, cy = (sword.corners[0].y + sword.corners[2].y) / 2;
  EXPECT_NEAR(cx, (0.5f + 0.2f) * u, 1e-2);
  EXPECT_NEAR(cy, 0.25f * u, 1e-2);
  EXPECT_NEAR(std::abs(sword.corners[2].x - sword.corners[0].x), 0.6f * u, 1e-2);
  EXPECT_NEAR(std::abs(sword.corners[2].y - sword.corners[0].y), 0.2f * u, 1e-2);

  const auto& eye = *cmds[2];
  EXPECT_EQ(eye.kind, engine::DrawCommand::Kind::Shape);
  EXPECT_EQ(eye.shape, 1);
  EXPECT_NEAR(eye.color.a, 0.5f * 128 / 255.0f, 1e-6);

  // A slot faded out, or the whole skeleton, lists nothing.
  anim->FindSlot("eye")->SetAlpha(0);
  Step(1);
  size_t listed = 0;
  for (const auto& c : render->lastFrame().commands())
    listed += c.renderQueue == engine::SkeletonAnimation::kRenderQueue;
  EXPECT_EQ(listed, 2u);
  anim->SetColor({1, 1, 1, 0});
  Step(1);
  for (const auto& c : render->lastFrame().commands())
    EXPECT_NE(c.renderQueue, engine::SkeletonAnimation::kRenderQueue);
}

TEST_F(SkeletonTest, AttachmentsMadeFromAnAtlasRegionAtRunTime) {
  assets->Write("Skeleton/weapon/axe_atlas.json",
                R"({"image": "axe.png", "regions": [{"name": "axe", "width": 64, "height": 120,
                    "originalWidth": 70, "originalHeight": 130}]})");
  EXPECT_EQ(engine::Atlas::Load("Skeleton/weapon/nothing_atlas"), nullptr);
  auto atlas = engine::Atlas::Load("Skeleton/weapon/axe_atlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(engine::NewRegionAttachment(*atlas, "sword", 1), nullptr);
  const float scale = anim->GetSkeletonData()->scale;
  auto axe = engine::NewRegionAttachment(*atlas, "axe", scale * 1.5f);
  ASSERT_NE(axe, nullptr);
  EXPECT_FLOAT_EQ(axe->width, 70 * 0.01f * 1.5f);  // the untrimmed size
  EXPECT_FLOAT_EQ(axe->height, 130 * 0.01f * 1.5f);
  axe->rotation = -90;
  ASSERT_TRUE(anim->SetAttachment("weapon", axe));
  EXPECT_EQ(anim->FindSlot("weapon")->attachment()->atlas, "Skeleton/weapon/axe_atlas");
  EXPECT_EQ(anim->FindSlot("body")->attachment()->region, "body");  // other slots keep theirs
  EXPECT_FALSE(anim->SetAttachment("tail", axe));
}

}  // namespace
