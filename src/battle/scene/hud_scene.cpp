// Positions are in design space (720 x 1280, origin bottom left) through Ui(), or local to
// their parent.
#include "battle/scene/hud_scene.h"

#include <array>
#include <string>

#include "battle/game_main.h"
#include "battle/main_scene_refs.h"
#include "battle/scene/scene_builder.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"

namespace battle::scene {

namespace {

using engine::GameObject;
using engine::MakeHandle;
using engine::ui::Label;
using engine::ui::Sprite;

constexpr engine::Color kPlateText{0.23f, 0.16f, 0.10f, 1.f};

// A light plate with an icon, a small caption over the value; returns the value label.
Label* CounterPlate(GameObject* hud, const char* name, float x, float y, int w, const char* sprite,
                    engine::Handle<Label>& caption) {
  Sprite* plate = AddSprite(hud, name, Ui(x, y), w, 56, "ui_counter_plate", 3);
  GameObject* p = plate->gameObject();
  AddSprite(p, "Icon", {-w / 2.f + 30.f, 0, 0}, 46, 46, sprite, 4);
  Label* c = AddLabel(p, "Caption", {-w / 2.f + 58.f, 14, 0}, "", 17, w - 66, 5);
  c->SetPivot(engine::ui::Pivot::Left);
  c->SetAlignment(engine::ui::Alignment::Left);
  c->SetColor(kPlateText);
  caption = MakeHandle(c);
  Label* v = AddLabel(p, "Value", {-w / 2.f + 58.f, -9, 0}, "0", 28, w - 66, 5);
  v->SetPivot(engine::ui::Pivot::Left);
  v->SetAlignment(engine::ui::Alignment::Left);
  v->SetColor(kPlateText);
  return v;
}

Label* SmallLabel(GameObject* parent, const char* name, engine::Vec3 at, int size, int width) {
  return AddLabel(parent, name, at, "", size, width, 8);
}

}  // namespace

void BuildCounterPlates(GameObject* hud, MainSceneRefs& refs) {
  HudRefs& h = refs.hud;
  refs.m_GoldCountLabel =
      MakeHandle(CounterPlate(hud, "GoldCount", 165, 1240, 310, "ui_icon_gold", h.GoldCaptionLabel));
  refs.m_MagicStoneCountLabel =
      MakeHandle(CounterPlate(hud, "MagicStoneCount", 500, 1240, 340, "ui_icon_magicstone", h.MagicStoneCaptionLabel));
  refs.m_WaveCountLabel =
      MakeHandle(CounterPlate(hud, "WaveCount", 165, 1182, 310, "ui_icon_wave", h.WaveCaptionLabel));
  refs.BossStageTicketLabel =
      MakeHandle(CounterPlate(hud, "BossStageTicket", 500, 1182, 340, "ui_icon_ticket", h.TicketCaptionLabel));
  // No rule fills the tier counter: it stays out of sight.
  refs.m_TotalLevelCountLabel = MakeHandle(AddLabel(hud, "TotalLevelCount", Ui(480, 1190), "1", 28, 300, 5, false));
}

void BuildTabPanel(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  HudRefs& h = refs.hud;
  GameObject* tabs = Node(hud, "Tabs", Ui(360, 60));
  auto* slide = tabs->AddComponent<engine::ui::TweenPosition>();
  slide->from = tabs->localPosition();
  slide->to = tabs->localPosition() + engine::Vec3{0, -(kTabContentTop + kTabBarHalfHeight + 5), 0};
  slide->duration = 0.3f;
  slide->timeBase = engine::ui::TweenTime::Unscaled;
  slide->SetEnabled(false);
  h.m_TabObject = MakeHandle(slide);
  h.TabBackgroundPanel =
      MakeHandle(AddSprite(hud, "TabBackgroundPanel", Ui(360, 60), 720, 120, "ui_tab_background", 9)->gameObject());

  struct TabButton {
    const char* name;
    void (GameMain::*handler)();
    engine::Handle<Label> HudRefs::*title;
    engine::Handle<Label> HudRefs::*lock;
  };
  static constexpr std::array<TabButton, kTabCount> kTabs{{
      {"StoryTab", &GameMain::ClickStoryButton, &HudRefs::StoryTitleLabel, &HudRefs::TabStoryLockLabel},
      {"CharacterTab", &GameMain::ClickCharacterStatButton, &HudRefs::CharacterTitleLabel, nullptr},
      {"SkillTab", &GameMain::ClickSkillStatButton, &HudRefs::SkillTitleLabel, &HudRefs::TabSkillLockLabel},
      {"EquipmentTab", &GameMain::ClickEquipmentButton, &HudRefs::EquipmentTitleLabel, &HudRefs::TabEquipmentLockLabel},
      {"StoreTab", &GameMain::ClickStoreButton, &HudRefs::StoreTitleLabel, &HudRefs::TabStoreLockLabel},
      {"AchievementTab", &GameMain::ClickAchievementButton, &HudRefs::AchievementLabel,
       &HudRefs::TabAchievementLockLabel},
  }};
  constexpr int kTabGroup = 7;
  for (size_t i = 0; i < kTabs.size(); ++i) {
    const TabButton& t = kTabs[i];
    // The tab's look carries its icon: "ui_tab" + the tab's index.
    const std::string look = /*sprite*/ "ui_tab" + std::to_string(i);
    Sprite* tab =
        AddButton(tabs, t.name, {-300.f + 120.f * static_cast<float>(i), 0, 0}, 114, 100, look.c_str(), gm, t.handler);
    GameObject* g = tab->gameObject();
    refs.TabObjects.push_back(MakeHandle(g));
    Sprite* active = AddSprite(g, "Active", {0, 0, 0}, 114, 100, "ui_tab_active", 3);
    auto* toggle = g->AddComponent<engine::ui::Toggle>();
    toggle->SetGroup(kTabGroup);
    toggle->SetActiveSprite(active);
    toggle->SetStartsActive(i == 1);
    if (i == 1) h.CharcterToggleObject = MakeHandle(toggle);
    if (i == 4) h.StoreToggleObject = MakeHandle(toggle);
    if (i == 5) h.AchievementToggleObject = MakeHandle(toggle);
    Label* title = AddLabel(g, "Title", {0, -36, 0}, "", 18, 108, 5);
    title->SetColor({1, 1, 1, 1});
    h.*(t.title) = MakeHandle(title);
    if (t.lock) {
      // Shown over the tab until its wave opens it (the wave locks hide the whole cover).
      Label* lock = AddLabel(g, "LockLabel", {0, -8, 0}, "", 16, 108, 9);
      h.*(t.lock) = MakeHandle(lock);
    }
    if (i < static_cast<size_t>(kNewButtonCount))
      refs.NewButton[i] = MakeHandle(AddSprite(g, "New", {44, 38, 0}, 26, 26, "ui_new", 6, false)->gameObject());
  }

  Sprite* hide = AddButton(hud, "HideTabButton", Ui(676, 134), 60, 44, "ui_tab_hide", gm, &GameMain::ClickHideTab);
  // Above an open tab's backdrop, which reaches down to the tab bar and would hide it.
  AddPanel(hide->gameObject(), kHideTabButtonDepth);
  auto* turn = hide->gameObject()->AddComponent<engine::ui::TweenRotation>();
  turn->from = {0, 0, 0};
  turn->to = {0, 0, 180};
  turn->duration = 0.3f;
  turn->timeBase = engine::ui::TweenTime::Unscaled;
  turn->SetEnabled(false);
  h.m_HideButtonTween = MakeHandle(turn);
}

void BuildHudTexts(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  HudRefs& h = refs.hud;
  const auto on = [](const ObjectRef& obj) { return obj.get(); };
  if (GameObject* b = on(refs.AutoButton))
    h.AutoButtonNextButtonLabel1_1 = MakeHandle(SmallLabel(b, "NextChallange", {0, 48, 0}, 18, 180));
  if (GameObject* b = on(refs.AutoButton2))
    h.AutoButtonNextButtonLabel2_1 = MakeHandle(SmallLabel(b, "NextChallange", {0, 48, 0}, 18, 300));
  if (GameObject* b = on(refs.RevivalToAdButton)) {
    h.RevivalToAdLabel1 = MakeHandle(SmallLabel(b, "Label1", {0, 18, 0}, 20, 190));
    h.RevivalToAdLabel2 = MakeHandle(SmallLabel(b, "Label2", {0, -18, 0}, 18, 190));
    h.RevivalTextLabel = MakeHandle(SmallLabel(b, "RevivalText", {0, 70, 0}, 22, 200));
  }
  if (GameObject* b = on(refs.RevivalToMagicStoneButton)) {
    h.RevivalToMagicStoneLabel1 = MakeHandle(SmallLabel(b, "Label1", {0, 18, 0}, 20, 190));
    h.RevivalToMagicStoneLabel2 = MakeHandle(SmallLabel(b, "Label2", {0, -18, 0}, 18, 190));
    h.RevivalToMagicTextLabel2 = MakeHandle(SmallLabel(b, "RevivalText", {0, 70, 0}, 22, 200));
  }
  if (GameObject* b = on(refs.FreeRevivalButton))
    h.FreeRevivalLabel = MakeHandle(SmallLabel(b, "Label", {0, 0, 0}, 20, 190));
  if (GameObject* b = on(refs.ContinueButton))
    h.ContinuButtonLabel = MakeHandle(SmallLabel(b, "Label", {0, 0, 0}, 32, 280));
  if (GameObject* b = on(refs.PerfectClearObject))
    h.PerfectWaveCount = MakeHandle(SmallLabel(b, "WaveCount", {0, -60, 0}, 26, 400));
  if (GameObject* b = on(refs.AttackButton))
    h.BackAttackButtonLabel = MakeHandle(SmallLabel(b, "Label", {0, -80, 0}, 22, 140));
  if (GameObject* b = on(refs.HealButton))
    h.BackHealButtonLabel = MakeHandle(SmallLabel(b, "Label", {0, -80, 0}, 22, 140));
  if (GameObject* b = on(refs.PosionDiscountObject))
    h.PosionDiscountLabel = MakeHandle(SmallLabel(b, "Label", {0, 0, 0}, 16, 90));
  if (GameObject* b = on(refs.AchievementPop)) {
    h.AchievementPopSprite = MakeHandle(b->GetComponent<Sprite>());
    h.AchievementPopLabel = MakeHandle(SmallLabel(b, "Label", {0, 0, 0}, 26, 480));
  }
  if (GameObject* p = on(refs.PosionButtonX)) h.PosionButton = MakeHandle(p->parent());

  // The automatic achievement button stands under the automatic upgrade button.
  Sprite* achieve = AddButton(hud, "AutoAchievementButton", Ui(660, 910), 100, 60, "ui_autoachievement", gm,
                              &GameMain::AutoAchievementButtonClick);
  h.AchievementAutoButton = MakeHandle(achieve->gameObject());
  h.BackCharacterAutoAchievementGetLabel = MakeHandle(SmallLabel(achieve->gameObject(), "Label", {0, 0, 0}, 16, 96));
  if (GameObject* up = hud->FindChild("AutoUpgradeButton"))
    h.BackCharacterAutoUpgradeLabel = MakeHandle(SmallLabel(up, "Label", {0, 0, 0}, 16, 96));
  Sprite* free = AddButton(hud, "FreeMagicStoneButton", Ui(640, 1110), 120, 44, "ui_freestone", gm,
                           &GameMain::ClickFreeMagicStone);
  h.FreeMagicStoneButtonLabel = MakeHandle(SmallLabel(free->gameObject(), "Label", {0, 0, 0}, 16, 116));
  AddButton(hud, "PreferencesButton", Ui(40, 1110), 56, 44, "ui_settings", gm, &GameMain::PreferencesOpen);
  // The play-time reward opens from the gift under its count-down.
  AddButton(hud, "PlayRewardButton", Ui(108, 1110), 60, 60, "ui_playreward", gm, &GameMain::PlayRewardButtonClick);
  if (GameObject* c = on(refs.ComebackGoldButton))
    if (auto* button = c->GetComponent<engine::ui::Button>())
      button->onClick.Add([gm] {
        if (GameMain* g = gm.get()) g->ClickComebackGoldButton();
      });

  // Lock labels over the locked buttons of the wave locks.
  static constexpr std::array<std::pair<size_t, engine::Handle<Label> HudRefs::*>, 4> kLocks{{
      {5, &HudRefs::BackSkillLockLabel},
      {9, &HudRefs::BackAutoUpLockLabel},
      {10, &HudRefs::BackPosionLockLabel},
      {6, &HudRefs::BackBuffLockLabel},
  }};
  for (const auto& [k, label] : kLocks)
    if (GameObject* lock = on(refs.WaveLimitLockObject[k]))
      h.*label = MakeHandle(SmallLabel(lock, "LockLabel", {0, -28, 0}, 14, 110));
}

void BuildBackgroundTiles(GameObject* world, MainSceneRefs& refs) {
  GameObject* background = Node(world, "Background");
  // Scenery goes under everything: the fighters' skeletons draw in their own queue (2000),
  // which would otherwise come before the sprites' default one.
  background->AddComponent<engine::ui::Panel>()->SetStartingRenderQueue(kBackgroundRenderQueue);
  static constexpr std::array<const char*, kBackgroundTileCount> kNames{"Far0",    "Far1",  "Middle0",
                                                                        "Middle1", "Near0", "Near1"};
  for (size_t i = 0; i < kNames.size(); ++i) {
    GameObject* tile = Node(background, kNames[i]);
    // The picture inside keeps design pixels whatever scale the tile takes.
    GameObject* picture = Node(tile, "Picture");
    auto* s = picture->AddComponent<Sprite>();
    s->SetDepth(-30 + static_cast<int>(i / 2));
    refs.hud.BackgroundTiles[i] = MakeHandle(tile);
  }
}

void BuildDeveloperButtons(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  HudRefs& h = refs.hud;
  GameObject* dev = Node(hud, "Developer", Ui(60, 1050));
  h.CheetButton = MakeHandle(
      AddButton(dev, "CheetButton", {0, 0, 0}, 90, 40, "ui_dev", gm, &GameMain::CheetButtonClick)->gameObject());
  Sprite* speed = AddButton(dev, "GameSpeedButton", {0, -50, 0}, 90, 40, "ui_dev", gm, &GameMain::GameSpeedResetButton);
  h.GameSpeedButton = MakeHandle(speed->gameObject());
  h.GameSpeedLabel = MakeHandle(SmallLabel(speed->gameObject(), "Label", {0, 0, 0}, 14, 88));
  h.GameMoneyResetButton = MakeHandle(
      AddButton(dev, "GameMoneyResetButton", {0, -100, 0}, 90, 40, "ui_dev", gm, &GameMain::GameMoneyResetButton)
          ->gameObject());
}

}  // namespace battle::scene
