// The hero's freeze skill on one monster: it stands (sliding only with the scrolling world),
// its animations crawl at a tenth of their speed, and it thaws after the skill's time in
// real seconds, also while the game is paused.
#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/combat/combat_terms.h"
#include "monsters/monster_object.h"

namespace {
constexpr float kFrozenAnimationFactor = 0.1f;
}  // namespace

void MonsterObject::Freeze() {
  const DataManager* dm = DM();
  if (!dm) return;
  const double thawAt =
      engine::Time::realtimeSinceStartup() + combat::SkillAbility(*dm, DefineEnum::SkillType::AreaOfEffectFreeze);
  if (bFreezeFlag) {
    // Frozen already: the speeds saved by the first freeze are the ones to give back, so
    // only the thaw moves later.
    m_fFreezeEndTime = std::max(m_fFreezeEndTime, thawAt);
    return;
  }
  bFreezeFlag = true;
  fFreezeMoveSpeedBackup = m_Stat.MoveSpeed();
  fFreezeMoveSpeedAnimationBackup = kFrozenAnimationFactor;
  m_Stat.SetMoveSpeed(0.f);
  if (engine::SkeletonAnimation* anim = AnimationObject.get()) {
    fFreezeAnimationTimeBackup = anim->timeScale;
    anim->timeScale = 0.f;
  }
  m_fFreezeEndTime = thawAt;
  // The mark follows the monster; the thaw takes it away early when it comes first.
  if (const auto effects = dm->BattlePorts.effects.lock())
    FreezeEffectObject = engine::MakeHandle(effects->PlayEffects(DefineEnum::EffectType::FreezeEffect, gameObject()));
  StartCoroutine(FreezeTimer(), "FreezeTimer");
}

engine::Routine MonsterObject::FreezeTimer() {
  while (engine::Time::realtimeSinceStartup() < m_fFreezeEndTime) co_await engine::NextFrame();
  EndFreeze();
}

void MonsterObject::EndFreeze() {
  if (!bFreezeFlag) return;
  bFreezeFlag = false;
  m_Stat.SetMoveSpeed(fFreezeMoveSpeedBackup);
  fFreezeMoveSpeedAnimationBackup = 1.f;
  if (engine::SkeletonAnimation* anim = AnimationObject.get())
    anim->timeScale = fFreezeAnimationTimeBackup == 0.f ? 1.f : fFreezeAnimationTimeBackup;
  if (engine::GameObject* effect = FreezeEffectObject.get()) engine::GameObject::Destroy(effect);
  FreezeEffectObject.reset();
}
