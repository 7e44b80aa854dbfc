// Boss mode end to end in the game's battle scene: a player's save, packed by the save tool
// from an edited dump of a fresh game's save, is loaded by the game; the test presses the
// boss button, a stage's enter button, the result's OK and the list's close as a player
// would, reads what the screen shows at each step, and reads the save back with the save tool.
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../battle/command_run.h"
#include "menu_fixture.h"
#include "data/gold_format.h"
#include "data/save/save_files.h"
#include "data/save/save_writer.h"
#include "engine/ui/format.h"
#include "framework/popup/popup_manager.h"
#include "menus/boss/boss_result_popup.h"
#include "menus/boss/boss_stage_popup.h"
#include "monsters/effects/battle_effects.h"

namespace {

using DefineEnum::GameMode;
using DefineEnum::GameState;
using DefineEnum::PopupType;
using engine::ui::UiTestDriver;
using nlohmann::json;

constexpr const char* kList = "UIRoot/PopupParent/BossStagePopup(Clone)";
constexpr const char* kResult = "UIRoot/PopupParent/BossResultPopup(Clone)";
constexpr const char* kToast = "UIRoot/PopupParent/BossToastPopup(Clone)";

std::string Row(int32_t stage) {
  return std::string(kList) + "/Window/CellPanel/BossStageCellObject(Clone): " + std::to_string(stage);
}

class BossModeEndToEndTest : public menutest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The game's own services, as the program wires them, over this test's recording log.
    services = battle::MakeGameServices(log);
    services.menus = menus::MakeMenuTabs();
    services.effects = effects::MakeBattleEffects();
    work = temp->root / "work";
    std::filesystem::create_directories(work);
  }

  // A fresh game's save, as the program writes it on quitting its first run.
  json FreshSave() const {
    const std::filesystem::path config = work / "quillbarrow.conf";
    std::ofstream(config) << "ntp.servers = 127.0.0.1\nntp.deadline_seconds = 0.2\n";
    const battletest::CommandResult run =
        battletest::RunCommand(std::string(QB_BINARY_ROOT) + "/src/quillbarrow --headless --quiet --frames 240 --seed 5 "
                               "--data-dir '" + (work / "fresh").string() + "' --config '" + config.string() +
                               "' 2>/dev/null");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    return battletest::DumpSave((work / "fresh" / "persistent" / data::kSuperSaveDataFile).string());
  }

  // Packs the edited dump into this test's save file, where the battle scene reads it.
  void PackAsTheGamesSave(const json& edited) const {
    const std::filesystem::path file = work / "edited.json";
    std::ofstream(file) << edited.dump(2);
    const std::string save = data::SavePath(data::kSuperSaveDataFile);
    std::filesystem::create_directories(std::filesystem::path(save).parent_path());
    const battletest::CommandResult pack =
        battletest::RunCommand(std::string(QB_SAVETOOL) + " pack '" + file.string() + "' '" + save + "' 2>&1");
    ASSERT_EQ(pack.exitCode, 0) << pack.out;
  }

  static std::string Shown(const std::string& path) { return UiTestDriver::Text(path); }
  bool ListOpen() const { return UiTestDriver::Find(kList) && UiTestDriver::IsActive(kList); }

  std::filesystem::path work;
};

TEST_F(BossModeEndToEndTest, APlayerPastWaveTwentyFightsStageOneSeesScoreAndRewardsAndReturnsToTheirWave) {
  json save = FreshSave();
  ASSERT_FALSE(save.is_discarded());
  ASSERT_TRUE(save.contains("m_nNowWave"));
  save["m_nNowWave"] = 150;
  save["m_nLastPlayWave"] = 150;
  save["BossTicket"] = 4;
  // Strong enough to live through the first step of 30 s, not to win all twenty.
  for (const char* level : {"m_nHeroAttLevel", "m_nHeroHpLevel", "m_nHeroDefLevel", "m_nHeroRecoveryLevel"})
    save[level] = 400;
  PackAsTheGamesSave(save);

  StartMenus();
  ASSERT_EQ(dm->m_nNowWave, 150);
  ASSERT_EQ(dm->BossTicket, 4);
  const DefineStruct::WorldBossStageData before = *dm->vWorldBossStageData.at(0);
  ASSERT_EQ(before.nBestScore, 0);
  ASSERT_FALSE(before.bStageClearFlag);
  // Past wave 20 the start panel offers this wave again and the next: this one.
  ASSERT_TRUE(Press("UIRoot/Hud/NextWavePanel/AutoButton"));
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_EQ(dm->m_nNowWave, 150);

  // The boss button: stage 3 locked on top, then 2 and 1 open.
  ASSERT_TRUE(Press("UIRoot/Hud/BossStageButton"));
  ASSERT_TRUE(RunUntil([&] { return ListOpen(); }, 60));
  Frames(30);  // its appearance
  EXPECT_EQ(Shown(std::string(kList) + "/Window/Ticket/Label"), ": 4");
  for (int32_t stage : {3, 2, 1}) ASSERT_NE(UiTestDriver::Find(Row(stage)), nullptr) << stage;
  EXPECT_TRUE(UiTestDriver::IsActive(Row(3) + "/LockParent"));
  EXPECT_FALSE(UiTestDriver::IsActive(Row(3) + "/OpenParent"));
  EXPECT_EQ(Shown(Row(3) + "/LockParent/LockLabel"), "Reach wave 300 to open");
  for (int32_t stage : {2, 1}) {
    EXPECT_TRUE(UiTestDriver::IsActive(Row(stage) + "/OpenParent")) << stage;
    EXPECT_EQ(Shown(Row(stage) + "/CellTitle"), "Boss Stage " + std::to_string(stage));
    EXPECT_EQ(Shown(Row(stage) + "/OpenParent/PrevTitle"), "0");
  }
  EXPECT_EQ(Shown(Row(1) + "/OpenParent/EnterButton/TicketCount"), "-2");

  // Stage 1 costs two of the four tickets.
  ASSERT_TRUE(Press(Row(1) + "/OpenParent/EnterButton"));
  EXPECT_EQ(dm->BossTicket, 2);
  EXPECT_EQ(dm->eGameMode, GameMode::Boss);
  EXPECT_NE(LabelText(gm->refs.BossStageTicketLabel).find("x2"), std::string::npos)
      << LabelText(gm->refs.BossStageTicketLabel);
  ASSERT_TRUE(RunUntilPlay(60 * 5));
  EXPECT_FALSE(ListOpen());
  EXPECT_TRUE(Active(gm->refs.BossBottomUI));
  EXPECT_EQ(LabelText(gm->refs.boss.BossBottomUITitleLabel), "Boss Lv.1");

  // The fight to its result; the hero lives through at least one step-up and its notice.
  int toastsSeen = 0;
  bool toastShowing = false;
  std::string toastText;
  const bool ended = RunUntil(
      [&] {
        const bool showing = UiTestDriver::Find(kToast) != nullptr;
        if (showing && !toastShowing) ++toastsSeen;
        if (showing) toastText = Shown(std::string(kToast) + "/Background/Line1");
        toastShowing = showing;
        return UiTestDriver::Find(kResult) != nullptr;
      },
      60 * 60 * 5);
  ASSERT_TRUE(ended) << "step " << dm->BossStageStep << ", state " << DefineEnum::ToInt(State());
  EXPECT_GE(dm->BossStageStep, 1);
  EXPECT_GE(toastsSeen, 1);
  EXPECT_EQ(toastText, "Boss Level Up!!");
  EXPECT_GT(dm->BossStageScore, 0);
  Frames(30);

  auto* result = UiTestDriver::Find(kResult)->GetComponent<BossResultPopup>();
  ASSERT_NE(result, nullptr);
  const int64_t score = dm->BossStageScore;
  const int32_t step = dm->BossStageStep;
  const std::string shownScore = engine::ui::Format("{0:#,##0}", score);
  EXPECT_EQ(LabelText(gm->refs.boss.BossBottomUIScoreLabel), shownScore);
  EXPECT_EQ(Shown(std::string(kResult) + "/Window/NowScore"), shownScore);
  EXPECT_EQ(Shown(std::string(kResult) + "/Window/PrevScore"), "0");
  EXPECT_EQ(Shown(std::string(kResult) + "/Window/Title"), dm->BossClearFlag ? "Boss Cleared!" : "Boss Failed");
  EXPECT_TRUE(UiTestDriver::IsActive(std::string(kResult) + "/Window/NewRecord"));
  const std::array<int32_t, 11> rewards{result->WMaterial, result->AMaterial, result->SMaterial, result->HMaterial,
                                        result->SRune,     result->CRune,     result->ERune,     result->ARune,
                                        result->HRune,     result->Gold,      result->MagicStone};
  for (size_t i = 0; i < rewards.size(); ++i)
    EXPECT_EQ(Shown(std::string(kResult) + "/Window/Rewards/Reward" + std::to_string(i) + "/Label"),
              engine::ui::Format("{0:#,##0}", rewards[i]))
        << i;
  // Stage 1's first result always gives its stones; its gold range starts above 0.
  EXPECT_EQ(result->MagicStone, dm->vWorldBossMonsterInfo.at(0).MagicStone.Max);
  EXPECT_GE(result->Gold, dm->vWorldBossMonsterInfo.at(0).Gold.Min);

  const int64_t gold = dm->m_nGold;
  const int32_t stones = dm->m_nMagicStone;
  std::array<int32_t, 4> materials{};
  for (int32_t m = 0; m < 4; ++m) materials[static_cast<size_t>(m)] = dm->GetDroptItemCount(m);
  std::array<int32_t, 5> runes{};
  for (int32_t r = 0; r < 5; ++r)
    runes[static_cast<size_t>(r)] = dm->m_vRuneInfoList.at(static_cast<DefineEnum::RuneType>(r))->nRuneValue;

  // OK: the rewards on the counters, then the list again, still in boss mode.
  ASSERT_TRUE(Press(std::string(kResult) + "/Window/OkButton"));
  EXPECT_EQ(dm->m_nGold, gold + result->Gold);
  EXPECT_EQ(dm->m_nMagicStone, stones + result->MagicStone);
  EXPECT_EQ(LabelText(gm->refs.m_GoldCountLabel), data::FormatGoldCount(dm->m_nGold));
  EXPECT_EQ(LabelText(gm->refs.m_MagicStoneCountLabel), data::FormatGoldCount(dm->m_nMagicStone));
  const std::array<int32_t, 4> materialRewards{result->WMaterial, result->AMaterial, result->SMaterial,
                                               result->HMaterial};
  for (int32_t m = 0; m < 4; ++m)
    EXPECT_EQ(dm->GetDroptItemCount(m), materials[static_cast<size_t>(m)] + materialRewards[static_cast<size_t>(m)])
        << m;
  const std::array<int32_t, 5> runeRewards{result->SRune, result->CRune, result->ERune, result->ARune, result->HRune};
  for (int32_t r = 0; r < 5; ++r)
    EXPECT_EQ(dm->m_vRuneInfoList.at(static_cast<DefineEnum::RuneType>(r))->nRuneValue,
              runes[static_cast<size_t>(r)] + runeRewards[static_cast<size_t>(r)])
        << r;
  ASSERT_TRUE(RunUntil([&] { return ListOpen() && !UiTestDriver::Find(kResult); }, 120));
  Frames(30);
  EXPECT_EQ(dm->eGameMode, GameMode::Boss);
  EXPECT_EQ(Shown(std::string(kList) + "/Window/Ticket/Label"), ": 2");
  EXPECT_EQ(Shown(Row(1) + "/OpenParent/PrevTitle"), shownScore);

  // What the game saved with the grant: the records, the tickets and the rewards together.
  const json saved = battletest::DumpSave(data::SavePath(data::kSuperSaveDataFile));
  ASSERT_FALSE(saved.is_discarded());
  const json& stage1 = saved.at("vWorldBossStageData").at(0);
  EXPECT_EQ(stage1.at("nBestScore").get<int64_t>(), score);
  EXPECT_EQ(stage1.at("nBestStep").get<int32_t>(), step);
  EXPECT_TRUE(stage1.at("bStageClearFlag").get<bool>());
  EXPECT_EQ(saved.at("BossTicket").get<int32_t>(), 2);
  EXPECT_EQ(saved.at("m_nGold").get<int64_t>(), dm->m_nGold);
  EXPECT_EQ(saved.at("m_nMagicStone").get<int32_t>(), dm->m_nMagicStone);
  for (int32_t m = 0; m < 4; ++m)
    EXPECT_EQ(saved.at("m_vHeroItemData").at(m).get<int32_t>(), dm->GetDroptItemCount(m)) << m;
  for (int32_t r = 0; r < 5; ++r)
    EXPECT_EQ(saved.at("m_vRuneInfoList").at(r).at("nRuneValue").get<int32_t>(),
              dm->m_vRuneInfoList.at(static_cast<DefineEnum::RuneType>(r))->nRuneValue)
        << r;

  // Close: back to wave 150 in the normal game.
  ASSERT_TRUE(Press(std::string(kList) + "/Window/CloseButton"));
  EXPECT_EQ(dm->eGameMode, GameMode::Single);
  ASSERT_TRUE(RunUntilPlay(60 * 5));
  EXPECT_EQ(dm->m_nNowWave, 150);
  EXPECT_EQ(LabelText(gm->refs.m_WaveCountLabel), "150");
  EXPECT_FALSE(Active(gm->refs.BossBottomUI));
  Frames(40);
  EXPECT_FALSE(ListOpen());
  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  const json after = battletest::DumpSave(data::SavePath(data::kSuperSaveDataFile));
  EXPECT_EQ(after.at("m_nNowWave").get<int32_t>(), 150);
  EXPECT_EQ(after.at("m_nLastPlayWave").get<int32_t>(), 150);
  EXPECT_EQ(after.at("vWorldBossStageData").at(0).at("nBestScore").get<int64_t>(), score);
}

}  // namespace
