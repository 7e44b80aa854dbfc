// The curve helpers' skeleton changes: a slot's setup attachment changed on one skeleton,
// shown once its slots go back to the setup pose, and never on the others of that data.
#include "../engine/skeleton_fixture.h"
#include "framework/util/pim_util.h"
#include "framework/util/util.h"

namespace {

using qbtest::SkeletonTest;

TEST_F(SkeletonTest, ChangedSetupAttachmentsShowAfterASkinChangeOnThatSkeletonAlone) {
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::SkeletonAnimation>("Skeleton/Test");
  ASSERT_TRUE(other->valid());

  PimUtill::SkeletonChangeWeapon(anim, "weapon", "dagger");
  PimUtill::SkeletonChangeSkin(anim, "eye", "");
  EXPECT_EQ(anim->FindSlot("weapon")->attachment()->region, "sword_a");
  Util::SkeletonSkinChange(anim, "red");  // the skin change ends in the setup pose
  EXPECT_EQ(anim->FindSlot("weapon")->attachment()->region, "dagger_a");
  EXPECT_EQ(anim->FindSlot("eye")->attachment(), nullptr);
  EXPECT_EQ(anim->FindSlot("body")->attachment()->region, "body_red");

  Util::SkeletonSkinChange(other, "red");
  EXPECT_EQ(other->FindSlot("weapon")->attachment()->region, "sword_a");
  ASSERT_NE(other->FindSlot("eye")->attachment(), nullptr);

  // Without a skeleton, or for a slot it does not have, nothing changes.
  PimUtill::SkeletonChangeSkin(nullptr, "weapon", "dagger");
  PimUtill::SkeletonChangeWeapon(other, "shield", "dagger");
  other->SetSlotsToSetupPose();
  EXPECT_EQ(other->FindSlot("weapon")->attachment()->region, "sword_a");
}

}  // namespace
