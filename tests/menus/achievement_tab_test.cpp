// The achievement tab in the battle scene: the chains' rows (counts, texts, claims, the
// finished mark, the hidden chain), the collect-all lock, and the special-mission panel with
// its gauge and the claim that pays a reward and starts the next mission.
#include <cmath>
#include <string>

#include "../battle/command_run.h"
#include "data/save/save_files.h"
#include "engine/core/time.h"
#include "menu_fixture.h"
#include "menus/achievement/achievement_cell_object.h"
#include "menus/achievement/achievement_tab_script.h"

namespace menutest {
namespace {

using DefineEnum::AchievementConditionType;
using DefineEnum::SpecialMissionRewardType;
using DefineEnum::SpecialMissionType;

constexpr const char* kAchievementPanel = "UIRoot/Hud/Tabs/TabPanels/AchievementPanel/Content/CellPanel";

class AchievementTabTest : public MenuTest {
 public:
  void StartTab() {
    StartMenus();
    dm->m_eActiveTabType = DefineEnum::ActiveTabType::Achievement;
    Frames(1);
  }
  AchievementTabScript* Tab() const {
    engine::GameObject* root = engine::ui::UiTestDriver::Find("UIRoot/Hud/Tabs/TabPanels/AchievementPanel");
    return root ? root->GetComponent<AchievementTabScript>() : nullptr;
  }
  AchievementCellObject* Row(AchievementConditionType type) const {
    AchievementTabScript* tab = Tab();
    if (!tab || !tab->AchievementCellList) return nullptr;
    const size_t i = static_cast<size_t>(DefineEnum::ToInt(type));
    return i < tab->AchievementCellList->size()
               ? dynamic_cast<AchievementCellObject*>((*tab->AchievementCellList)[i].get())
               : nullptr;
  }
  DefineStruct::AchievementInfo& Step(AchievementConditionType type) { return *dm->m_vAchievementData.at(type); }
  // The chain's last row of the table as its current step.
  void AtLastStep(AchievementConditionType type) {
    std::shared_ptr<DefineStruct::AchievementInfo> last;
    for (const auto& row : dm->vAchievementInfo)
      if (row && row->nIndex == DefineEnum::ToInt(type) && (!last || row->nOrder > last->nOrder)) last = row;
    ASSERT_TRUE(last);
    dm->m_vAchievementData[type] = std::make_shared<DefineStruct::AchievementInfo>(*last);
  }
  // One running mission, then a second one so that the claim has a next.
  void OneMission(SpecialMissionRewardType reward, int32_t value, int32_t target = 100, int32_t progress = 100) {
    dm->m_vSpecialMissionList.clear();
    dm->m_vSpecialMissionList[0] = {SpecialMissionType::MonsterHunt, target, reward, value};
    dm->m_vSpecialMissionList[1] = {SpecialMissionType::MonsterHunt, 5, SpecialMissionRewardType::Gold, 100};
    dm->nNowMissionIndex = 0;
    dm->nNowMissionCompleteValue = progress;
    Tab()->SpecialMissionAllRefresh();
  }
  nlohmann::json SavedNow() const { return battletest::DumpSave(data::SavePath(data::kSuperSaveDataFile)); }
};

TEST_F(AchievementTabTest, RowsShowEachChainsCountTextAndButtonByItsState) {
  StartTab();
  AchievementTabScript* tab = Tab();
  ASSERT_TRUE(tab);
  ASSERT_EQ(tab->AchievementCellList->size(), 16u);
  // The title row, the mission panel and fifteen chains: the revival chain has no row.
  EXPECT_EQ(tab->CellObjectList->size(), 17u);
  AchievementCellObject* hidden = Row(AchievementConditionType::DeathAfterLive);
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->gameObject()->activeSelf());

  // The play-time chain counts seconds and names minutes.
  Step(AchievementConditionType::TotalPlayTime).nRewardConditionCountMax = 3600;
  dm->TotalPlayTime = 1200;
  AchievementCellObject* play = Row(AchievementConditionType::TotalPlayTime);
  play->m_bRefreshFlag = true;
  Frames(1);
  EXPECT_EQ(Text(play->TextLabel), "Play for 60 minutes");
  EXPECT_EQ(Text(play->ConditionCountLabel), "[683024]([-][FF0000]1200[-][683024]/3600)[-]");
  EXPECT_TRUE(play->ImpossibleButton->activeSelf());
  EXPECT_FALSE(play->GetAchievementButton->activeSelf());
  EXPECT_EQ(Text(play->ImpossibleLabel),
            engine::ui::Format("Reward {0:#,##0}", Step(AchievementConditionType::TotalPlayTime).nRewardCount));

  // Reached: the claim button instead.
  dm->TotalPlayTime = 3600;
  ListManager::GetInstance()->UpgradeAllCellAchievement(DefineEnum::ListViewType::AchievementSolo,
                                                        DefineEnum::ToInt(AchievementConditionType::TotalPlayTime));
  Frames(1);
  EXPECT_TRUE(play->GetAchievementButton->activeSelf());
  EXPECT_FALSE(play->ImpossibleButton->activeSelf());
  EXPECT_FALSE(play->AchievementCompleteObject->activeSelf());
}

TEST_F(AchievementTabTest, RowsMarkedWhileTheTabIsHiddenRedrawWhenItShows) {
  StartTab();
  dm->m_eActiveTabType = DefineEnum::ActiveTabType::Character;
  Frames(1);
  AchievementCellObject* kills = Row(AchievementConditionType::MonsterKill);
  dm->m_nMonsterKillCount = 7;
  dm->UpAddAchievementCount(AchievementConditionType::MonsterKill);
  Frames(2);
  EXPECT_TRUE(kills->m_bRefreshFlag) << "a hidden row keeps its mark";
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/AchievementTab"));
  Frames(2);
  EXPECT_FALSE(kills->m_bRefreshFlag);
  EXPECT_NE(Text(kills->ConditionCountLabel).find("[FF0000]8[-]"), std::string::npos)
      << Text(kills->ConditionCountLabel);
}

TEST_F(AchievementTabTest, AStoneRewardPaysItsAmountInCoinsAndInStones) {
  StartTab();
  const auto type = AchievementConditionType::SkillUse;
  DefineStruct::AchievementInfo& step = Step(type);
  step.eRewardType = DefineEnum::AchievementRewardType::MAGICSTONE;
  step.nRewardCount = 5;
  step.nRewardConditionCountMax = 1;
  dm->m_nSkillUseCount = 1;
  const int64_t gold = dm->m_nGold;
  const int32_t stones = dm->m_nMagicStone;
  const int32_t order = step.nOrder;
  AchievementCellObject* row = Row(type);
  row->GetAchievementButtonClick();
  EXPECT_EQ(dm->m_nMagicStone, stones + 5);
  EXPECT_EQ(Step(type).nOrder, order + 1);
  EXPECT_TRUE(RunUntil([&] { return dm->m_nGold == gold + 5; }, 60 * 5)) << "the streamed coins credit 5 gold";
  // A second press finds the next step out of reach.
  row->GetAchievementButtonClick();
  EXPECT_EQ(dm->m_nMagicStone, stones + 5);
}

TEST_F(AchievementTabTest, AFinishedChainShowsItsMarkAndTheFullCountAfterTheNextRedraw) {
  StartTab();
  const auto type = AchievementConditionType::GetTreasureBox;
  AtLastStep(type);
  dm->m_nTreasureBoxGetCount = static_cast<int32_t>(Step(type).nRewardConditionCountMax);
  AchievementCellObject* row = Row(type);
  row->m_bRefreshFlag = true;
  Frames(1);
  ScrollTo(row->gameObject());
  ASSERT_TRUE(Press(row->gameObject()->Path() + "/GetAchievementButton"));
  EXPECT_TRUE(Step(type).bCompleteFlag);
  EXPECT_EQ(Text(row->ConditionCountLabel), "(100/100)");
  EXPECT_TRUE(row->AchievementCompleteObject->activeSelf());
  EXPECT_FALSE(row->GetAchievementButton->activeSelf());
  EXPECT_FALSE(row->ImpossibleButton->activeSelf());
  row->m_bRefreshFlag = true;
  Frames(1);
  EXPECT_EQ(Text(row->ConditionCountLabel), "100/100");
  // Finished chains pay nothing more.
  const int32_t stones = dm->m_nMagicStone;
  row->GetAchievementButtonClick();
  EXPECT_EQ(dm->m_nMagicStone, stones);
}

TEST_F(AchievementTabTest, CollectAllOpensAfterWaveTwentyAndClaimsTheHiddenChainToo) {
  StartTab();
  AchievementTabScript* tab = Tab();
  dm->m_nLastPlayWave = 20;
  Frames(1);
  EXPECT_TRUE(tab->AchievementAutoUpgradeButtonLock->activeSelf());
  dm->m_nLastPlayWave = 21;
  Frames(1);
  EXPECT_FALSE(tab->AchievementAutoUpgradeButtonLock->activeSelf());

  const auto type = AchievementConditionType::DeathAfterLive;
  const int32_t order = Step(type).nOrder;
  dm->m_nDeathAfterLiveCount = static_cast<int32_t>(Step(type).nRewardConditionCountMax);
  AchievementCellObject* kills = Row(AchievementConditionType::MonsterKill);
  kills->ConditionCountLabel->SetText("stale");
  ASSERT_TRUE(Press(std::string(kAchievementPanel) + "/AchievementTitleObject(Clone)/GetAllButton"));
  EXPECT_GT(Step(type).nOrder, order);
  EXPECT_NE(Text(kills->ConditionCountLabel), "stale") << "every row is marked and redrawn";
}

TEST_F(AchievementTabTest, TheMissionGaugeTruncatesItsSinglePrecisionPercent) {
  StartTab();
  AchievementTabScript* tab = Tab();
  struct Case {
    int32_t progress;
    const char* text;
    float gauge;
    bool claimable;
  };
  for (const Case& c : {Case{49, "49 / 100 (49%)", 0.49f, false}, Case{53, "53 / 100 (52%)", 0.53f, false},
                        Case{59, "59 / 100 (58%)", 0.59f, false}, Case{100, "100 / 100 (100%)", 1.f, true}}) {
    SCOPED_TRACE(c.progress);
    OneMission(SpecialMissionRewardType::Gold, 500, 100, c.progress);
    EXPECT_EQ(Text(tab->SpecialProgreassLabel), c.text);
    EXPECT_FLOAT_EQ(tab->ForegroundGaugeSprite->localScale().x, c.gauge);
    EXPECT_EQ(tab->GetButton->activeSelf(), c.claimable);
    EXPECT_EQ(tab->RewardGauteObject->activeSelf(), !c.claimable);
  }
  EXPECT_EQ(Text(tab->SpecialTitleLabel), "Special Mission 1");
  EXPECT_EQ(Text(tab->SpecialMissionLabel), "Defeat 100 monsters");
  EXPECT_EQ(Text(tab->SpecialRewardLabel), "500");
  EXPECT_EQ(Picture(tab->RewardSprite), "ui_12");
}

TEST_F(AchievementTabTest, AMissionClaimGrantsByRewardTypeAndStartsTheNextMission) {
  StartTab();
  AchievementTabScript* tab = Tab();
  struct Case {
    SpecialMissionRewardType reward;
    int32_t value;
    std::function<double()> held;
    double gain;
  };
  const auto gold = [&] { return static_cast<double>(dm->m_nGold); };
  const auto runeC = [&] {
    return static_cast<double>(dm->m_vRuneInfoList.at(DefineEnum::RuneType::Critical)->nRuneValue);
  };
  const auto speedBuff = [&] {
    return static_cast<double>(dm->m_vStoreBuffData[DefineEnum::ToInt(DefineEnum::StoreBuffType::GameSpeed)]->fTime);
  };
  const auto stones = [&] { return static_cast<double>(dm->m_nMagicStone); };
  for (const Case& c :
       {Case{SpecialMissionRewardType::Gold, 500, gold, 500}, Case{SpecialMissionRewardType::RuneC, 3, runeC, 3},
        Case{SpecialMissionRewardType::BuffGameSpeed2X, 60, speedBuff, 60},
        Case{static_cast<SpecialMissionRewardType>(40), 7, stones, 0}}) {
    SCOPED_TRACE(DefineEnum::ToInt(c.reward));
    OneMission(c.reward, c.value);
    const double before = c.held();
    ASSERT_TRUE(tab->GetButton->activeSelf());
    tab->ClickSpecialMissionReward();
    EXPECT_NEAR(c.held(), before + c.gain, 0.1) << "a running buff may have counted down a frame";
    EXPECT_EQ(dm->nNowMissionIndex, 1);
    EXPECT_EQ(dm->nNowMissionCompleteValue, 0);
    EXPECT_FALSE(tab->GetButton->activeSelf());
    EXPECT_TRUE(tab->RewardGauteObject->activeSelf());
    EXPECT_EQ(Text(tab->SpecialTitleLabel), "Special Mission 2");
    EXPECT_EQ(Text(tab->SpecialProgreassLabel), "0 / 5 (0%)");
    const nlohmann::json saved = SavedNow();
    EXPECT_EQ(saved.value("nNowMissionIndex", -1), 1) << "the claim is saved";
  }
  EXPECT_TRUE(engine::GameObject::Find("MissionRewardPopup(Clone)")) << "the reward toast";
}

TEST_F(AchievementTabTest, AClaimedMaterialRewardIsSavedWithTheNextMissionAndPaysOnce) {
  StartTab();
  AchievementTabScript* tab = Tab();
  dm->m_nLastPlayWave = 30;
  OneMission(SpecialMissionRewardType::EquipWeaponMaterial, 10, 1, 1);
  const int32_t material = dm->GetDroptItemCount(0);
  tab->ClickSpecialMissionReward();
  EXPECT_EQ(dm->GetDroptItemCount(0), material + 10);
  // The save that the material's grant would write holds the next mission with the material.
  const nlohmann::json saved = SavedNow();
  EXPECT_EQ(saved.value("nNowMissionIndex", -1), 1);
  EXPECT_EQ(saved.value("nNowMissionCompleteValue", -1), 0);
  ASSERT_TRUE(saved.contains("m_vHeroItemData")) << saved.dump();
  EXPECT_EQ(saved["m_vHeroItemData"][0].get<int32_t>(), material + 10);

  // A kill right after counts for the next mission; the claim is not paid again.
  dm->UpAddAchievementCount(AchievementConditionType::MonsterKill);
  EXPECT_EQ(dm->nNowMissionCompleteValue, 1);
  tab->ClickSpecialMissionReward();
  EXPECT_EQ(dm->GetDroptItemCount(0), material + 10);
  EXPECT_EQ(dm->nNowMissionIndex, 1);
}

TEST_F(AchievementTabTest, TheLastMissionClaimedLeavesTheDoneMarkAndNoIcon) {
  StartTab();
  AchievementTabScript* tab = Tab();
  OneMission(SpecialMissionRewardType::MagicStone, 3);
  dm->m_vSpecialMissionList.erase(1);
  const int32_t stones = dm->m_nMagicStone;
  tab->ClickSpecialMissionReward();
  EXPECT_EQ(dm->m_nMagicStone, stones + 3);
  for (const auto* label : {&tab->SpecialProgreassLabel, &tab->SpecialRewardLabel, &tab->SpecialMissionLabel})
    EXPECT_EQ(Text(*label), "완료");
  EXPECT_FALSE(tab->RewardSprite->gameObject()->activeSelf());
  EXPECT_FALSE(tab->GetButton->activeSelf());
  // Progress events after the last mission leave the panel as it is.
  dm->SpecialMissionCallback.Invoke();
  EXPECT_EQ(Text(tab->SpecialProgreassLabel), "완료");
  tab->ClickSpecialMissionReward();
  EXPECT_EQ(dm->m_nMagicStone, stones + 3);
}

}  // namespace
}  // namespace menutest
