// Skeleton helpers: playing an animation and changing the skin.
#include "engine/skeleton/skeleton_animation.h"
#include "framework/util/util.h"

void Util::PlaySkeletonAnimation(engine::SkeletonAnimation* SAni, const std::string& AniName, bool loop, float time) {
  if (!SAni) return;
  SAni->RestartAnimation(0, AniName, loop);
  SAni->timeScale = time;
}

void Util::SkeletonSkinChange(engine::SkeletonAnimation* SAni, const std::string& skinName) {
  if (!SAni) return;
  SAni->SetSkin(skinName);
  SAni->SetSlotsToSetupPose();
}
