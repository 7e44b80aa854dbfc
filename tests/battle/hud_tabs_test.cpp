// The heads-up display's fixed texts and captioned counters, and the bottom tab panel with
// its hide button, pressed by path as a player would.
#include <map>
#include <string>

#include "battle_fixture.h"
#include "engine/ui/tween.h"
#include "framework/text/text_manager.h"

namespace battletest {
namespace {

using DefineEnum::ActiveTabType;
using DefineEnum::OrvCountryCode;
using DefineEnum::TutorialType;

class HudTabsTest : public BattleTest {
 protected:
  bool Hidden() const { return dm->m_bHideFlag; }
};

struct LabelCase {
  const char* name;
  battle::LabelRef (*label)(const battle::MainSceneRefs&);
  const char* english;
  const char* korean;
};

const LabelCase kLabels[] = {
    {"gold caption", [](const battle::MainSceneRefs& r) { return r.hud.GoldCaptionLabel; }, "Gold", "골드"},
    {"stone caption", [](const battle::MainSceneRefs& r) { return r.hud.MagicStoneCaptionLabel; }, "Magic Stones",
     "마법석"},
    {"wave caption", [](const battle::MainSceneRefs& r) { return r.hud.WaveCaptionLabel; }, "Wave", "웨이브"},
    {"ticket caption", [](const battle::MainSceneRefs& r) { return r.hud.TicketCaptionLabel; }, "Boss Tickets",
     "보스 티켓"},
    {"story tab", [](const battle::MainSceneRefs& r) { return r.hud.StoryTitleLabel; }, "Story", "스토리"},
    {"store tab", [](const battle::MainSceneRefs& r) { return r.hud.StoreTitleLabel; }, "Store", nullptr},
    {"heal button", [](const battle::MainSceneRefs& r) { return r.hud.BackHealButtonLabel; }, nullptr, nullptr},
    {"attack button", [](const battle::MainSceneRefs& r) { return r.hud.BackAttackButtonLabel; }, nullptr, nullptr},
    {"continue", [](const battle::MainSceneRefs& r) { return r.hud.ContinuButtonLabel; }, nullptr, nullptr},
    {"free stones", [](const battle::MainSceneRefs& r) { return r.hud.FreeMagicStoneButtonLabel; }, nullptr, nullptr},
};

TEST_F(HudTabsTest, TheFixedLabelsReadInTheChosenLanguage) {
  StartScene();
  std::map<std::string, std::string> english;
  for (const LabelCase& c : kLabels) {
    const std::string text = LabelText(c.label(gm->refs));
    EXPECT_FALSE(text.empty()) << c.name;
    if (c.english) {
      EXPECT_EQ(text, c.english) << c.name;
    }
    english[c.name] = text;
  }
  dm->m_eCountryCode = OrvCountryCode::KR;
  OrvTextLanguage::TextManager::instance()->TextInitialize();
  gm->GameTextSetting();
  for (const LabelCase& c : kLabels) {
    const std::string text = LabelText(c.label(gm->refs));
    EXPECT_FALSE(text.empty()) << c.name;
    if (c.korean) {
      EXPECT_EQ(text, c.korean) << c.name;
    }
    EXPECT_NE(text, english[c.name]) << c.name << " did not change language";
  }
}

TEST_F(HudTabsTest, LockLabelsNameTheWaveThatOpensTheirFeature) {
  StartScene();
  const battle::HudRefs& h = gm->refs.hud;
  const std::pair<battle::LabelRef, int> locks[] = {
      {h.BackSkillLockLabel, 9},     {h.BackAutoUpLockLabel, 21}, {h.BackPosionLockLabel, 31},
      {h.BackBuffLockLabel, 11},     {h.TabStoryLockLabel, 6},    {h.TabSkillLockLabel, 9},
      {h.TabEquipmentLockLabel, 15}, {h.TabStoreLockLabel, 11},   {h.TabAchievementLockLabel, 7},
  };
  for (const auto& [label, wave] : locks) {
    ASSERT_TRUE(label);
    EXPECT_EQ(LabelText(label), "Opens at wave " + std::to_string(wave)) << label->gameObject()->name();
  }
}

TEST_F(HudTabsTest, CountersShowTheirValuesAndTheTierCounterStaysHidden) {
  StartScene();
  dm->m_nGold = 1234567;
  dm->m_nMagicStone = 1500;
  dm->BossTicket = 2;
  dm->GameUICountLabelInit();
  gm->SetBossStageTicketLabel("[000000]x2[-]");
  EXPECT_EQ(LabelText(gm->refs.m_GoldCountLabel), "1,234,567");
  EXPECT_EQ(LabelText(gm->refs.m_MagicStoneCountLabel), "1,500");
  EXPECT_EQ(LabelText(gm->refs.BossStageTicketLabel), "[000000]x2[-]");
  EXPECT_FALSE(Active(battle::ObjectRef(gm->refs.m_TotalLevelCountLabel->gameObject())));
  // Each counter sits on its plate beside its icon.
  for (const char* plate : {"GoldCount", "MagicStoneCount", "WaveCount", "BossStageTicket"}) {
    engine::GameObject* hud = gm->refs.m_GoldCountLabel->gameObject()->parent()->parent();
    engine::GameObject* p = hud->FindChild(plate);
    ASSERT_NE(p, nullptr) << plate;
    EXPECT_NE(p->FindChild("Icon"), nullptr) << plate;
    EXPECT_NE(p->FindChild("Caption"), nullptr) << plate;
  }
}

TEST_F(HudTabsTest, ATabPressOnTheHiddenPanelOnlyBringsItBack) {
  StartScene();
  dm->m_bTutorialProgress[3] = false;
  dm->m_bTutorialProgress[4] = false;
  ASSERT_FALSE(Hidden());
  ASSERT_TRUE(Press("UIRoot/Hud/HideTabButton"));
  EXPECT_TRUE(Hidden());
  Frames(30);

  log->calls.clear();
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/CharacterTab"));
  EXPECT_FALSE(Hidden());
  EXPECT_EQ(dm->m_eActiveTabType, ActiveTabType::Character);
  EXPECT_FALSE(log->Has("TutorialStart")) << "the character tutorial waits for a shown panel";
  Frames(30);

  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/EquipmentTab"));
  EXPECT_EQ(dm->m_eActiveTabType, ActiveTabType::Equipment);
  EXPECT_TRUE(log->Has("TutorialStart " + std::to_string(static_cast<int>(TutorialType::Part4))));
}

TEST_F(HudTabsTest, EachTabButtonSwitchesItsTab) {
  StartScene();
  const std::pair<const char*, ActiveTabType> tabs[] = {
      {"StoryTab", ActiveTabType::Story}, {"CharacterTab", ActiveTabType::Character},
      {"SkillTab", ActiveTabType::Skill}, {"EquipmentTab", ActiveTabType::Equipment},
      {"StoreTab", ActiveTabType::Store}, {"AchievementTab", ActiveTabType::Achievement},
  };
  for (const auto& [name, type] : tabs) {
    ASSERT_TRUE(Press(std::string("UIRoot/Hud/Tabs/") + name));
    EXPECT_EQ(dm->m_eActiveTabType, type) << name;
  }
}

TEST_F(HudTabsTest, HidingThePanelEndsTheHideTutorialFromWaveFive) {
  for (const auto& [wave, ends] : {std::pair{4, false}, std::pair{5, true}}) {
    StartScene();
    dm->m_bTutorialProgress[static_cast<size_t>(TutorialType::Part2_2)] = false;
    dm->m_nLastPlayWave = wave;
    log->calls.clear();
    gm->ClickHideTab();
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(log->Has("TutorialEnd " + std::to_string(static_cast<int>(TutorialType::Part2_2))), ends) << wave;
    eng.reset();
    SetUp();
  }
}

TEST_F(HudTabsTest, ThePanelSlidesAwayAndBack) {
  StartScene();
  engine::GameObject* tabs = gm->refs.hud.m_TabObject->gameObject();
  const engine::Vec3 shown = tabs->localPosition();
  gm->ClickHideTab();
  Frames(40);
  EXPECT_LT(tabs->localPosition().y, shown.y - 50) << "slid down out of the way";
  gm->ClickHideTab();
  Frames(40);
  EXPECT_NEAR(tabs->localPosition().y, shown.y, 0.5f);
  EXPECT_FALSE(Hidden());
}

TEST_F(HudTabsTest, GotoAchievementOnAShownPanelIsSilentAndStill) {
  StartScene();
  log->calls.clear();
  engine::GameObject* tabs = gm->refs.hud.m_TabObject->gameObject();
  const engine::Vec3 shown = tabs->localPosition();
  gm->GotoAchievement();
  Frames(20);
  EXPECT_EQ(dm->m_eActiveTabType, ActiveTabType::Achievement);
  EXPECT_FALSE(log->Has("PlaySound"));
  EXPECT_EQ(tabs->localPosition().y, shown.y);

  gm->ClickHideTab();
  Frames(20);
  gm->GotoStore();
  EXPECT_FALSE(Hidden()) << "switching to the store brings the panel back";
  EXPECT_EQ(dm->m_eActiveTabType, ActiveTabType::Store);
}

TEST_F(HudTabsTest, TheHideFlagStartsClearedWithEachScene) {
  StartScene();
  gm->ClickHideTab();
  ASSERT_TRUE(Hidden());
  eng.reset();
  SetUp();
  // The state object is made again with the new engine; the flag of a reload agrees with the panel.
  StartScene();
  EXPECT_FALSE(Hidden());
}

TEST_F(HudTabsTest, TheDisplayButtonsOpenTheirPopups) {
  StartScene();
  log->calls.clear();
  ASSERT_TRUE(Press("UIRoot/Hud/PreferencesButton"));
  ASSERT_TRUE(Press("UIRoot/Hud/FreeMagicStoneButton"));
  gm->ClickComebackGoldButton();
  EXPECT_TRUE(log->Has("CreatePopup PreferencesPopup2"));
  EXPECT_TRUE(log->Has("CreatePopup FreeMagicStonePopup"));
  EXPECT_TRUE(log->Has("CreatePopup ComebackMoneyPopup"));
}

TEST_F(HudTabsTest, TheTabPanelsArePreparedOnceAndTheBannerArmed) {
  StartScene();
  dm->m_nLastPlayWave = 10;
  Frames(2);
  EXPECT_EQ(gm->InitTickCount, 1);
  EXPECT_FALSE(Active(gm->refs.hud.TabBackgroundPanel));
  EXPECT_FALSE(gm->BannerPopupFlag);
  backend->AdvanceClock(1.6);
  log->calls.clear();
  Frames(2);
  EXPECT_TRUE(log->Has("CreatePopup BannerPopup")) << "the cross-promotion popup opens once its delay has passed";
}

}  // namespace
}  // namespace battletest
