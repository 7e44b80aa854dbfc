#include "battle/scene/boss_scene.h"

#include <array>

#include "battle/game_main.h"
#include "battle/main_scene_refs.h"
#include "battle/scene/scene_builder.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace battle::scene {

namespace {

using engine::GameObject;
using engine::MakeHandle;
using engine::Vec3;

// The warning sweeps take a second of real time, the time the battle stands still for it.
constexpr float kWarningSweepSeconds = 1.f;

void BuildBossButton(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  const Vec3 at = Ui(470, 1100);
  engine::ui::Sprite* button =
      AddButton(hud, "BossStageButton", at, 150, 56, "ui_boss_button", gm, &GameMain::ClickBossStageButton);
  refs.boss.BossStageButton = MakeHandle(button->gameObject());
  // The boss lock stands on the button it keeps closed.
  if (GameObject* lock = refs.BossLockSprite.get()) lock->SetLocalPosition(at + Vec3{50, 0, 0});
}

void BuildBottomDisplay(GameObject* hud, MainSceneRefs& refs) {
  engine::ui::Sprite* back = AddSprite(hud, "BossBottomUI", Ui(360, 100), 700, 190, "ui_boss_bottom", 8, false);
  GameObject* ui = back->gameObject();
  refs.BossBottomUI = MakeHandle(ui);
  BossRefs& b = refs.boss;
  engine::ui::Label* title = AddLabel(ui, "Title", {-150, 55, 0}, "Boss Lv.1", 38, 360, 10);
  title->SetColor(engine::Color::FromHex(0xffd040));
  b.BossBottomUITitleLabel = MakeHandle(title);

  AddSprite(ui, "Box", {270, 40, 0}, 90, 90, "ui_boss_box", 9);
  engine::ui::Label* box = AddLabel(ui, "BoxLabel", {270, -20, 0}, "+1", 30, 120, 10);
  box->SetColor(engine::Color::FromHex(0xffffff));
  b.BossBottomUIBoxLabel = MakeHandle(box);

  engine::ui::Label* scoreTitle = AddLabel(ui, "ScoreTitle", {-250, 0, 0}, "", 26, 140, 10);
  scoreTitle->SetColor(engine::Color::FromHex(0xe0e0e0));
  refs.hud.BossBottomUIScoreTitleLabel = MakeHandle(scoreTitle);
  engine::ui::Label* score = AddLabel(ui, "Score", {-20, 0, 0}, "0", 34, 320, 10);
  score->SetColor(engine::Color::FromHex(0xffffff));
  b.BossBottomUIScoreLabel = MakeHandle(score);

  // The progress to the next step: the bar grows from its left end.
  AddSprite(ui, "BarBack", {-40, -55, 0}, 560, 30, "ui_boss_bar_back", 9);
  engine::ui::Sprite* bar = AddSprite(ui, "Bar", {-320, -55, 0}, 560, 30, "ui_boss_bar", 10);
  bar->SetPivot(engine::ui::Pivot::Left);
  bar->gameObject()->SetLocalScale({0, 1, 1});
  b.BossBottomUIPercentSprite = MakeHandle(bar->gameObject());
  engine::ui::Label* percent = AddLabel(ui, "Percent", {-40, -55, 0}, "0.00%", 22, 200, 11);
  percent->SetColor(engine::Color::FromHex(0xffffff));
  b.BossBottomUIPercentLabel = MakeHandle(percent);

  // Which held button heals and which attacks, under each.
  refs.hud.BossBottomUIHealLabel = MakeHandle(AddLabel(ui, "HealLabel", {-300, -82, 0}, "", 18, 100, 10));
  refs.hud.BossBottomUIAttackLabel = MakeHandle(AddLabel(ui, "AttackLabel", {300, -82, 0}, "", 18, 100, 10));
}

// The normal display's groups, in their fixed order; element 7 is the come-back gold button,
// which the normal set-up shows only while its reward waits.
void GatherNormalGroups(GameObject* hud, MainSceneRefs& refs) {
  static constexpr std::array<const char*, 11> kGroups{
      "SkillButtons", "BuffButtons", "PosionButton",       "AutoUpgradeButton", "AutoAchievementButton", "ProgressMap",
      "WaveLocks",    "ComebackGoldButton", "Tabs", "HideTabButton", "BossStageButton"};
  refs.NormalUIParent.clear();
  for (const char* name : kGroups) refs.NormalUIParent.push_back(MakeHandle(hud->FindChild(name)));
}

void BuildWarning(GameObject* root, MainSceneRefs& refs) {
  GameObject* panel = Node(root, "BossWarning");
  AddPanel(panel, 4);
  BossRefs& b = refs.boss;
  // Two bands start off screen on opposite sides and cross the battlefield.
  const std::array<std::pair<const char*, Vec3>, 2> kBands{{{"BossSprite1", {720, 180, 0}}, {"BossSprite2", {-720, 60, 0}}}};
  for (size_t i = 0; i < kBands.size(); ++i) {
    engine::ui::Sprite* s = AddSprite(panel, kBands[i].first, kBands[i].second, 720, 110, "ui_boss_warning", 1);
    auto* sweep = s->gameObject()->AddComponent<engine::ui::TweenPosition>();
    sweep->from = kBands[i].second;
    sweep->to = {-kBands[i].second.x, kBands[i].second.y, 0};
    sweep->duration = kWarningSweepSeconds;
    sweep->timeBase = engine::ui::TweenTime::Unscaled;
    sweep->SetEnabled(false);
    (i == 0 ? b.m_TransformBossSprite1 : b.m_TransformBossSprite2) = MakeHandle(s->gameObject());
    (i == 0 ? b.m_TweenBossSprite1 : b.m_TweenBossSprite2) = MakeHandle(sweep);
  }
}

}  // namespace

void BuildBossDisplay(GameObject* root, GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  BuildBossButton(hud, refs, gm);
  BuildBottomDisplay(hud, refs);
  GatherNormalGroups(hud, refs);
  BuildWarning(root, refs);
}

}  // namespace battle::scene
