#pragma once
// The boss mode's scene objects: the boss button, the bottom display of a boss fight and the
// two warning sprites with their sweeps. Weak references, set when the scene is built.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace battle {

struct BossRefs {
  engine::Handle<engine::GameObject> BossStageButton;
  // The bottom display: "Boss Lv." and the step, the reward box "+" and the step, the score,
  // the progress to the next step in percent and as a bar (its local x scale).
  engine::Handle<engine::ui::Label> BossBottomUITitleLabel, BossBottomUIBoxLabel, BossBottomUIScoreLabel,
      BossBottomUIPercentLabel;
  engine::Handle<engine::GameObject> BossBottomUIPercentSprite;
  // The warning: two sprites swept across the screen while the battle stands still.
  engine::Handle<engine::GameObject> m_TransformBossSprite1, m_TransformBossSprite2;
  engine::Handle<engine::ui::TweenPosition> m_TweenBossSprite1, m_TweenBossSprite2;
};

}  // namespace battle
