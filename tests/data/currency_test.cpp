// Gold and magic stones, the counter labels and the tab new-marks.
#include <limits>

#include "data/gold_format.h"
#include "stats_fakes.h"

namespace {

using namespace DefineEnum;

class CurrencyTest : public dmtest::LoadedDataManagerTest {
 public:
  void SetUp() override {
    LoadedDataManagerTest::SetUp();
    ui = std::make_shared<dmtest::FakeInterface>();
    hud = std::make_shared<dmtest::FakeHud>();
    dm->Ports.listRefresher = ui;
    dm->StatsPorts.hud = hud;
    dm->StatsPorts.labels = hud;
    for (const char* name : {"GoldLabel", "MagicStoneLabel", "WaveLabel"}) {
      dm->CountUILabel[labels.size()] = engine::GameObject::Create(name);
      labels.push_back(name);
    }
  }

  void SetBonuses(GameMode mode, bool goldUp, float story, bool buff) {
    dm->eGameMode = mode;
    dm->m_fStoryGoldBonus = story;
    dm->m_vStoreBuffData[ToInt(StoreBuffType::Gold)]->bUseFlag = buff;
    auto& skill = dm->m_vHeroSkillData.at(ToInt(SkillType::GoldUp));
    skill->bSkillUseFlag = goldUp;
    skill->fSkillAbility = 0.5f;
  }

  std::shared_ptr<dmtest::FakeInterface> ui;
  std::shared_ptr<dmtest::FakeHud> hud;
  std::vector<std::string> labels;
};

TEST_F(CurrencyTest, BattleGoldTakesTheGoldUpSkillTheStoryBonusAndTheGoldBuff) {
  struct Case {
    GameMode mode;
    bool goldUp;
    float story;
    bool buff;
    int64_t credited;
  };
  const Case cases[] = {
      {GameMode::Single, true, 0.25f, true, 374},  // 100 + 50 = 150; 150 + 37 = 187; doubled
      {GameMode::Boss, true, 0.25f, true, 250},    // the skill does not count in boss mode
      {GameMode::Single, false, 0.f, false, 100},   {GameMode::Single, true, 0.f, false, 150},
      {GameMode::Single, false, 0.25f, false, 125}, {GameMode::Single, false, 0.f, true, 200},
  };
  for (const Case& c : cases) {
    dm->m_nGold = 7;
    dm->m_nAccGold = 1000;
    SetBonuses(c.mode, c.goldUp, c.story, c.buff);
    dm->AddGold(100);
    EXPECT_EQ(dm->m_nGold, 7 + c.credited);
    EXPECT_EQ(dm->m_nAccGold, 1000 + c.credited);
  }
}

TEST_F(CurrencyTest, GoldWithoutBonusesAndSpending) {
  SetBonuses(GameMode::Single, true, 0.25f, true);
  dm->StoreAndAchievAddGold(100);
  EXPECT_EQ(dm->m_nGold, 100);
  EXPECT_EQ(dm->m_nAccGold, 100);
  dm->UseGold(130);
  EXPECT_EQ(dm->m_nGold, -30) << "callers test the balance";
  EXPECT_EQ(dm->m_nAccGold, 100);
}

TEST_F(CurrencyTest, LargeGoldIsCountedIn64BitsAndSaturates) {
  constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  SetBonuses(GameMode::Single, true, 0.25f, true);
  // 2147483647 + 1073741824 = 3221225471; + 805306368 = 4026531839; doubled.
  dm->AddGold(kMax32);
  EXPECT_EQ(dm->m_nGold, 8053063678);
  EXPECT_EQ(dm->m_nAccGold, 8053063678);

  dm->m_nGold = kMax64 - 10;
  dm->AddGold(kMax32);
  EXPECT_EQ(dm->m_nGold, kMax64);
  dm->StoreAndAchievAddGold(kMax64);
  EXPECT_EQ(dm->m_nAccGold, kMax64);
  dm->m_nGold = std::numeric_limits<int64_t>::min() + 5;
  dm->UseGold(10);
  EXPECT_EQ(dm->m_nGold, std::numeric_limits<int64_t>::min());
}

TEST_F(CurrencyTest, GoldMovesRefreshTheGoldRowsAndTheCharacterMark) {
  dm->m_nLastPlayWave = 3;
  engine::GameObject* mark = engine::GameObject::Create("CharacterNew");
  dm->NewButtonObject[ToInt(GameNewButtonUIType::CHARACTER)] = mark;

  dm->StoreAndAchievAddGold(1234567);
  EXPECT_EQ(hud->texts.at("GoldLabel"), "1,234,567");
  EXPECT_EQ(ui->cellRefreshes,
            (std::vector<ListViewType>{ListViewType::CharacterStatTabGoldCheck, ListViewType::SkillGoldCheck}));
  EXPECT_TRUE(mark->activeSelf()) << "the gold covers a level";

  dm->UseGold(1234567 - 89);  // below the cheapest price, 90
  EXPECT_EQ(hud->texts.at("GoldLabel"), "89");
  EXPECT_EQ(ui->cellRefreshes.size(), 4u);
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(CurrencyTest, MagicStonesAndTheNoStoneMark) {
  dm->AddMagicStone(4, 0);
  EXPECT_EQ(dm->m_nMagicStone, 4);
  EXPECT_EQ(dm->m_nAccMagicStone, 4);
  EXPECT_EQ(hud->texts.at("MagicStoneLabel"), "4");
  EXPECT_EQ(hud->posionMarks, (std::vector<bool>{false}));

  dm->UseMagicStone(5);
  EXPECT_EQ(dm->m_nMagicStone, 4) << "too few: nothing changes";
  EXPECT_EQ(hud->posionMarks.size(), 1u);
  dm->UseMagicStone(3);
  EXPECT_EQ(dm->m_nMagicStone, 1);
  EXPECT_EQ(hud->posionMarks.size(), 1u);
  dm->UseMagicStone(1);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(hud->texts.at("MagicStoneLabel"), "0");
  EXPECT_EQ(hud->posionMarks, (std::vector<bool>{false, true}));
  EXPECT_EQ(dm->m_nAccMagicStone, 4);

  dm->AddMagicStone(std::numeric_limits<int32_t>::max(), 1);
  dm->AddMagicStone(5, 1);
  EXPECT_EQ(dm->m_nMagicStone, std::numeric_limits<int32_t>::max());
}

TEST_F(CurrencyTest, CounterLabelsShowGoldAndStonesGroupedAndTheWavePlain) {
  dm->m_nGold = 1201;
  dm->m_nMagicStone = 1000000;
  dm->m_nNowWave = 1201;
  dm->GameUICountLabelInit();
  EXPECT_EQ(hud->texts.at("GoldLabel"), "1,201");
  EXPECT_EQ(hud->texts.at("MagicStoneLabel"), "1,000,000");
  EXPECT_EQ(hud->texts.at("WaveLabel"), "1201");

  dm->CountUILabel.fill({});
  dm->AddGold(5);  // no labels: the gold still moves
  EXPECT_EQ(dm->m_nGold, 1206);
}

TEST(GoldFormat, GroupsDigitsByThree) {
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1,000"},
                                                   {-1234, "-1,234"},
                                                   {-100, "-100"},
                                                   {123456789, "123,456,789"},
                                                   {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(data::FormatGoldCount(value), text);
}

TEST_F(CurrencyTest, NewMarksShowOnlyOnceTheirTabIsOpen) {
  struct Case {
    GameNewButtonUIType type;
    int32_t lastWave;
    bool flag;
    bool shown;
  };
  const Case cases[] = {
      {GameNewButtonUIType::EQUIPMENT, 14, true, false},  {GameNewButtonUIType::EQUIPMENT, 15, true, true},
      {GameNewButtonUIType::SKILL, 4, true, false},       {GameNewButtonUIType::SKILL, 5, true, true},
      {GameNewButtonUIType::CHARACTER, 2, true, false},   {GameNewButtonUIType::CHARACTER, 3, true, true},
      {GameNewButtonUIType::STORY, 1, true, true},        {GameNewButtonUIType::ACHIEVEMENT, 1, true, true},
      {GameNewButtonUIType::EQUIPMENT, 99, false, false},
  };
  for (const Case& c : cases) {
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    dm->NewButtonObject[ToInt(c.type)] = mark;
    dm->m_nLastPlayWave = c.lastWave;
    dm->SetNewButtonActive(c.type, c.flag);
    EXPECT_EQ(mark->activeSelf(), c.shown) << ToInt(c.type) << " at wave " << c.lastWave;
  }
  dm->NewButtonObject.fill({});
  dm->SetNewButtonActive(GameNewButtonUIType::STORY, true);  // no mark object: nothing
  dm->SetNewButtonActive(GameNewButtonUIType::MAX, true);
}

}  // namespace
