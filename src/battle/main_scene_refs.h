#pragma once
// The battle scene's objects that the controller works with, set when the scene is built
// and never replaced. Every reference is weak: a missing or destroyed object is skipped.
#include <array>
#include <string>
#include <vector>

#include "battle/scene/boss_refs.h"
#include "battle/scene/hud_refs.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"

namespace battle {

class SkillButton;

using ObjectRef = engine::Handle<engine::GameObject>;
using LabelRef = engine::Handle<engine::ui::Label>;
using SpriteRef = engine::Handle<engine::ui::Sprite>;

inline constexpr int kSkillButtonCount = 10;
inline constexpr int kWaveLockCount = 12;
inline constexpr int kBuffButtonCount = 5;
inline constexpr int kNewButtonCount = 5;
inline constexpr int kLaneCount = 5;

struct MainSceneRefs {
  // Battle layers.
  ObjectRef BattleCamera;                       // shaken by combat; parent of the battle world
  ObjectRef CharacterParent;                    // hero, monsters, missiles
  ObjectRef GaugePanel;                         // gauges and bubbles, in gauge-panel units
  ObjectRef MainCoinParent;                     // battle coins and pick-ups
  ObjectRef GameTouchParent;                    // the treasure chest, in interface units
  ObjectRef UICoinParent;                       // interface coins
  std::array<ObjectRef, kLaneCount> Grounds{};  // lane n at n - 1

  // Templates by resource path.
  std::string HpBar = "Prefab/Object/HpBar";
  std::string heroSpeechBubble = "Prefab/Object/SpeechBubble";
  std::string HeroTemplate = "Prefab/Object/Hero01";

  // Fairies.
  ObjectRef AttackerFairy, HealerFairy;
  ObjectRef AttackerBackgroundEffect, HealerBackgroundEffect;

  // Counters, wave title and black-out.
  LabelRef m_GoldCountLabel, m_MagicStoneCountLabel, m_WaveCountLabel, m_TotalLevelCountLabel;
  LabelRef m_WaveTitle;
  SpriteRef m_BlackOut;

  // Next-wave panel: AutoButton and AutoButton2 start the next wave, NextWaveButton switches
  // the automatic next wave.
  ObjectRef AutoButton, AutoButton2, NextWaveButton, AutoNextWave, AutoCheckSprite, AutoNextWaveSprite;
  SpriteRef NextWaveButtonSprite;
  LabelRef AutoNextWaveLabel, NextWaveLabel, NextWaveTimeLabel, NextButtonLabel, NextButtonLabel2;
  LabelRef AutoButtonLabel, AutoButtonLabel2;

  // Revival panel.
  ObjectRef RevivalToAdButton, RevivalToMagicStoneButton, FreeRevivalButton, PrevWaveButton, ContinueButton;
  LabelRef PreWaveButtonLebel, PreWaveTimeLabel;

  // Touch hints.
  std::array<ObjectRef, 2> LeftTouchObject{}, RightTouchObject{};
  std::array<LabelRef, 2> LeftTouchLabel{}, RightTouchLabel{};

  // Feature locks.
  std::array<ObjectRef, kWaveLockCount> WaveLimitLockObject{};
  std::array<ObjectRef, kWaveLockCount> LockObjects{};
  ObjectRef BossLockSprite;

  // Progress map.
  ObjectRef FlowHero;
  engine::Handle<engine::ui::Widget> StandardWidget;

  // Wave clear signs.
  ObjectRef WaveClearObject, PerfectClearObject;

  // Loading curtains.
  std::array<engine::Handle<engine::ui::TweenPosition>, 2> LoadingTweenPos{};
  std::vector<ObjectRef> NormalUIParent;
  ObjectRef BossBottomUI;
  BossRefs boss;

  // Other heads-up objects.
  std::array<engine::Handle<SkillButton>, kSkillButtonCount> SkillButtons{};
  std::array<ObjectRef, kSkillButtonCount> SkillButtonObject{};
  std::array<LabelRef, kSkillButtonCount> SkillButtonNameLabel{};
  std::array<LabelRef, kBuffButtonCount> BuffButtonLabel{};
  // Per buff, the bubble offering to extend it, with its label.
  std::array<SpriteRef, kBuffButtonCount> BuffAddPopup{};
  std::array<LabelRef, kBuffButtonCount> BuffAddPopupLabel{};
  std::vector<ObjectRef> TabObjects;
  std::array<ObjectRef, kNewButtonCount> NewButton{};
  ObjectRef StoryGrid, AchievementGrid, SkillGrid, AchievementPop;
  ObjectRef PosionButtonX, PosionDiscountObject, ComebackGoldButton, FreeMagicStoneNotiSprite;
  LabelRef PosionLabel, BossStageTicketLabel, PlayRewardTimeLabel;
  ObjectRef PlayRewardBackLight;
  ObjectRef AttackButton, HealButton;
  // Shown with the reason when the battle cannot start.
  LabelRef ErrorLabel;
  SpriteRef AttackButtonSprite, HealButtonSprite;
  // Captioned counters, fixed labels, tab panel, background tiles and the smaller objects.
  HudRefs hud;
};

// Shows or hides a scene object; a missing one is skipped.
inline void Show(const ObjectRef& obj, bool shown) {
  if (engine::GameObject* g = obj.get()) g->SetActive(shown);
}
inline bool Shown(const ObjectRef& obj) {
  const engine::GameObject* g = obj.get();
  return g && g->activeSelf();
}

}  // namespace battle
