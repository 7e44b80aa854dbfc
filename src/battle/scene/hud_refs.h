#pragma once
// The heads-up display's captioned counters, its fixed labels, the bottom tab panel and
// the smaller heads-up objects of the battle scene (chest layer, background tiles, banner,
// bubble, developer read-out). Weak references like the rest of the scene's refs.
#include <array>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/reuse_grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"

namespace battle {

inline constexpr int kTabCount = 6;
inline constexpr int kBackgroundTileCount = 6;
// The top of the tab panels' content above the tab bar's centre; hiding the panel slides
// the bar and the content out of sight.
inline constexpr float kTabContentTop = 440;
inline constexpr float kTabBarHalfHeight = 60;
// Panel depth of the tab-hiding button: over the tab panels (backdrop 3, rows 4).
inline constexpr int kHideTabButtonDepth = 5;

struct HudRefs {
  // Counter captions (the counters' values are the scene refs' m_*CountLabel).
  engine::Handle<engine::ui::Label> GoldCaptionLabel, MagicStoneCaptionLabel, WaveCaptionLabel, TicketCaptionLabel;

  // Fixed texts of the display.
  engine::Handle<engine::ui::Label> AutoButtonNextButtonLabel1_1, AutoButtonNextButtonLabel2_1;
  engine::Handle<engine::ui::Label> RevivalTextLabel, RevivalToMagicTextLabel2;
  engine::Handle<engine::ui::Label> StoryTitleLabel, CharacterTitleLabel, SkillTitleLabel, EquipmentTitleLabel,
      StoreTitleLabel, AchievementLabel;
  engine::Handle<engine::ui::Label> BackCharacterAutoUpgradeLabel, BackCharacterAutoAchievementGetLabel;
  engine::Handle<engine::ui::Label> BackHealButtonLabel, BossBottomUIHealLabel, BackAttackButtonLabel,
      BossBottomUIAttackLabel;
  engine::Handle<engine::ui::Label> RevivalToAdLabel1, RevivalToMagicStoneLabel1, RevivalToAdLabel2,
      RevivalToMagicStoneLabel2, FreeRevivalLabel;
  engine::Handle<engine::ui::Label> ContinuButtonLabel, PerfectWaveCount, BossBottomUIScoreTitleLabel,
      FreeMagicStoneButtonLabel, PosionDiscountLabel;
  // Lock labels ("opens at wave n").
  engine::Handle<engine::ui::Label> BackSkillLockLabel, BackAutoUpLockLabel, BackPosionLockLabel, BackBuffLockLabel;
  engine::Handle<engine::ui::Label> TabStoryLockLabel, TabSkillLockLabel, TabEquipmentLockLabel, TabStoreLockLabel,
      TabAchievementLockLabel;

  // Bottom tab panel: slid away forward, brought back in reverse, with the hide button's turn.
  engine::Handle<engine::ui::TweenPosition> m_TabObject;
  engine::Handle<engine::ui::TweenRotation> m_HideButtonTween;
  engine::Handle<engine::GameObject> TabBackgroundPanel;
  engine::Handle<engine::ui::Toggle> StoreToggleObject, AchievementToggleObject, CharcterToggleObject;
  // The store tab's scroll view and grid of rows, handed over by the store tab once it stands.
  engine::Handle<engine::ui::ScrollView> StoreScrollView;
  engine::Handle<engine::ui::ReuseGrid> StoreScrollGrid;

  // Buttons and objects of the actions and side routines.
  engine::Handle<engine::GameObject> PosionButton, AchievementAutoButton, HealerFairyAnchor;
  engine::Handle<engine::ui::Label> AchievementPopLabel;
  engine::Handle<engine::ui::Sprite> AchievementPopSprite;
  engine::Handle<engine::GameObject> CheetButton, GameSpeedButton, GameMoneyResetButton;
  engine::Handle<engine::ui::Label> GameSpeedLabel;

  // The six background tiles: far, far, middle, middle, near, near.
  std::array<engine::Handle<engine::GameObject>, kBackgroundTileCount> BackgroundTiles{};
};

}  // namespace battle
