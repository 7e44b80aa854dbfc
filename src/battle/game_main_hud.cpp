// The heads-up display's fixed texts, the six tab buttons and the hide button of the tab
// panel, the switches to the store and achievement tabs from elsewhere, and the three
// popup buttons of the display.
#include <array>
#include <string>

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/ui/format.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "framework/lists/list_manager.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr OrvSound::eSound kButtonClickSound = OrvSound::eSound::ButtonClick;
constexpr float kHideAfterSeconds = 0.4f;

using HudLabel = engine::Handle<engine::ui::Label> HudRefs::*;

struct LabelText {
  HudLabel label;
  const char* key;
};

constexpr std::array<LabelText, 29> kHudTexts{{
    {&HudRefs::GoldCaptionLabel, "Hud_GoldCaption"},
    {&HudRefs::MagicStoneCaptionLabel, "Hud_MagicStoneCaption"},
    {&HudRefs::WaveCaptionLabel, "Hud_WaveCaption"},
    {&HudRefs::TicketCaptionLabel, "Hud_TicketCaption"},
    {&HudRefs::AutoButtonNextButtonLabel1_1, "NextChallange"},
    {&HudRefs::AutoButtonNextButtonLabel2_1, "NextChallange"},
    {&HudRefs::RevivalTextLabel, "RevivalText"},
    {&HudRefs::RevivalToMagicTextLabel2, "RevivalText"},
    {&HudRefs::StoryTitleLabel, "TabText_Story"},
    {&HudRefs::CharacterTitleLabel, "TabText_Character"},
    {&HudRefs::SkillTitleLabel, "TabText_Skill"},
    {&HudRefs::EquipmentTitleLabel, "TabText_Equipment"},
    {&HudRefs::StoreTitleLabel, "TabText_Store"},
    {&HudRefs::AchievementLabel, "TabText_Achievement"},
    {&HudRefs::BackCharacterAutoUpgradeLabel, "BackCharacterAutoUpgrade"},
    {&HudRefs::BackCharacterAutoAchievementGetLabel, "BackCharacterAutoAchievement"},
    {&HudRefs::BackHealButtonLabel, "Common_Heal"},
    {&HudRefs::BossBottomUIHealLabel, "Common_Heal"},
    {&HudRefs::BackAttackButtonLabel, "Common_Attack"},
    {&HudRefs::BossBottomUIAttackLabel, "Common_Attack"},
    {&HudRefs::RevivalToAdLabel1, "NextButton_RightNowRevivalText1"},
    {&HudRefs::RevivalToMagicStoneLabel1, "NextButton_RightNowRevivalText1"},
    {&HudRefs::RevivalToAdLabel2, "NextButton_RightNowRevivalText2"},
    {&HudRefs::RevivalToMagicStoneLabel2, "NextButton_RightNowRevivalText4"},
    {&HudRefs::FreeRevivalLabel, "NextButton_RightNowRevivalText3"},
    {&HudRefs::ContinuButtonLabel, "Common_Continue"},
    {&HudRefs::BossBottomUIScoreTitleLabel, "BossIngame_ScoreText"},
    {&HudRefs::FreeMagicStoneButtonLabel, "OfferwallButtonText"},
    {&HudRefs::PosionDiscountLabel, nullptr},
}};

struct LockText {
  HudLabel label;
  int32_t wave;
};

constexpr std::array<LockText, 9> kLockTexts{{
    {&HudRefs::BackSkillLockLabel, 9},
    {&HudRefs::BackAutoUpLockLabel, 21},
    {&HudRefs::BackPosionLockLabel, 31},
    {&HudRefs::BackBuffLockLabel, 11},
    {&HudRefs::TabStoryLockLabel, 6},
    {&HudRefs::TabSkillLockLabel, 9},
    {&HudRefs::TabEquipmentLockLabel, 15},
    {&HudRefs::TabStoreLockLabel, 11},
    {&HudRefs::TabAchievementLockLabel, 7},
}};

void PlayTween(engine::ui::Tweener* tween, bool forward) {
  if (tween) tween->Play(forward);
}

}  // namespace

void GameMain::GameTextSetting() {
  const auto write = [this](const LabelRef& label, const std::string& text) {
    engine::ui::Label* l = label.get();
    if (!l) return;
    l->SetText(text);
    if (services.texts) services.texts->SetFont(*l);
  };
  const auto fontOnly = [this](const LabelRef& label) {
    if (engine::ui::Label* l = label.get(); l && services.texts) services.texts->SetFont(*l);
  };
  for (const LabelText& t : kHudTexts) {
    if (t.key) write(refs.hud.*(t.label), Text(t.key));
    else fontOnly(refs.hud.*(t.label));
  }
  write(refs.NextButtonLabel, Text("NextButtonLabel"));
  for (size_t i = 0; i < refs.LeftTouchLabel.size(); ++i) {
    write(refs.LeftTouchLabel[i], Text("Tutorial_Part2_1_1"));
    write(refs.RightTouchLabel[i], Text("Tutorial_Part2_1_2"));
  }
  write(refs.hud.PerfectWaveCount, engine::ui::Format(Text("PerfectClear_Wave"), 2));
  for (const LockText& t : kLockTexts) write(refs.hud.*(t.label), engine::ui::Format(Text("Common_WaveOpen"), t.wave));
  for (const LabelRef* label : {&refs.AutoNextWaveLabel, &refs.NextWaveLabel, &refs.BossStageTicketLabel,
                                &refs.m_GoldCountLabel, &refs.m_MagicStoneCountLabel, &refs.m_WaveCountLabel})
    fontOnly(*label);
}

engine::Routine GameMain::TabLoadProcess() {
  InitTickCount = 1;
  for (const ObjectRef& tab : refs.TabObjects) Show(tab, true);
  co_await engine::NextFrame();
  Show(refs.hud.TabBackgroundPanel, false);
}

void GameMain::ShowTabPanel() {
  if (!DM || !DM->m_bHideFlag) return;
  DM->m_bHideFlag = false;
  PlayTween(refs.hud.m_TabObject.get(), false);
  PlayTween(refs.hud.m_HideButtonTween.get(), false);
}

void GameMain::TabButtonPressed(ActiveTabType type, std::optional<TutorialStep> step) {
  PlaySound(kButtonClickSound);
  // A slid-away panel only comes back: the tab's tutorial waits for a panel already shown.
  if (DM->m_bHideFlag) ShowTabPanel();
  else if (step && !DM->m_bTutorialProgress[step->savedFlag] && services.tutorial)
    services.tutorial->TutorialStart(step->type);
  DM->m_eActiveTabType = type;
}

void GameMain::ClickStoryButton() {
  if (DM) TabButtonPressed(ActiveTabType::Story, std::nullopt);
}

void GameMain::ClickCharacterStatButton() {
  if (!DM) return;
  TabButtonPressed(ActiveTabType::Character, TutorialStep{TutorialType::Part3, 3});
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::CharacterStatTab);
}

void GameMain::ClickSkillStatButton() {
  if (!DM) return;
  TabButtonPressed(ActiveTabType::Skill, std::nullopt);
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::SkillGoldCheck);
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::SkillUnlockCheck);
}

void GameMain::ClickEquipmentButton() {
  if (!DM) return;
  TabButtonPressed(ActiveTabType::Equipment, TutorialStep{TutorialType::Part4, 4});
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::EquipmentAll);
}

void GameMain::ClickStoreButton() {
  if (!DM) return;
  TabButtonPressed(ActiveTabType::Store, std::nullopt);
  ShowStoreFromTop();
  DM->FairyTipTimeReset(FairyTipType::StoreVisit);
}

void GameMain::ClickAchievementButton() {
  if (!DM) return;
  TabButtonPressed(ActiveTabType::Achievement, std::nullopt);
  ListManager::GetInstance()->UpgradeAllCellAchievement(ListViewType::AchievementRefresh,
                                                        ToInt(AchievementConditionType::WaveClear));
}

void GameMain::ClickHideTab() {
  if (!DM) return;
  PlaySound(kButtonClickSound);
  if (DM->m_bHideFlag) {
    Util::instance()->WaitAfterCallback(kHideAfterSeconds, this, [h = engine::MakeHandle(this)] {
      if (GameMain* gm = h.get()) gm->HideAfterMethod();
    });
    ShowTabPanel();
    return;
  }
  DM->m_bHideFlag = true;
  PlayTween(refs.hud.m_TabObject.get(), true);
  PlayTween(refs.hud.m_HideButtonTween.get(), true);
  if (!DM->m_bTutorialProgress[ToInt(TutorialType::Part2_2)] && DM->m_nLastPlayWave > 4 && services.tutorial)
    services.tutorial->TutorialEnd(TutorialType::Part2_2, false);
}

void GameMain::GotoStore() {
  if (!DM) return;
  if (engine::ui::Toggle* t = refs.hud.StoreToggleObject.get()) t->Set(true, true);
  ShowStoreFromTop();
  DM->m_eActiveTabType = ActiveTabType::Store;
  if (DM->m_bHideFlag) ClickHideTab();
}

void GameMain::ShowStoreFromTop() {
  // A hidden list measures no rows; the store tab starts from the top itself when shown.
  engine::ui::ScrollView* view = refs.hud.StoreScrollView.get();
  if (!view || !view->gameObject()->activeInHierarchy()) return;
  view->ResetPosition();
  if (engine::ui::ReuseGrid* grid = refs.hud.StoreScrollGrid.get()) grid->RefreshAll();
}

void GameMain::GotoAchievement() {
  if (!DM) return;
  if (engine::ui::Toggle* t = refs.hud.AchievementToggleObject.get()) t->Set(true, true);
  DM->m_eActiveTabType = ActiveTabType::Achievement;
  if (DM->m_bHideFlag) ClickHideTab();
}

bool GameMain::OpenPopup(PopupType type) {
  if (services.popups && services.popups->CreatePopup(type, PopupAddType::Overlap)) return true;
  engine::log::Warning(std::string("battle: the popup ") + PopupTypeName(type) + " is not available");
  return false;
}

void GameMain::PreferencesOpen() { OpenPopup(PopupType::PreferencesPopup2); }
void GameMain::ClickComebackGoldButton() { OpenPopup(PopupType::ComebackMoneyPopup); }
void GameMain::HideComebackGoldButton() { Show(refs.ComebackGoldButton, false); }
// The hub fills itself when it opens (its own set-up).
void GameMain::ClickFreeMagicStone() { OpenPopup(PopupType::FreeMagicStonePopup); }

void GameMain::callbackBanner() { BannerPopupFlag = true; }

}  // namespace battle
