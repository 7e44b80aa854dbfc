// Fairies: buying and changing the fairy in use with its pet, levels and their limits, and
// the ability slots derived from the owned fairies.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/skeleton_fixture.h"
#include "upgrade_fixture.h"

namespace {

using namespace DefineEnum;
using upgradetest::UpgradeTest;

class FairyTest : public UpgradeTest {
 public:
  void SetUp() override {
    UpgradeTest::SetUp();
    // Skill types by position: healers 1 2 3 1 1 1 1, attackers 1 1 2 3 1 1 1.
    const std::array<int, 7> healer{1, 2, 3, 1, 1, 1, 1};
    const std::array<int, 7> attacker{1, 1, 2, 3, 1, 1, 1};
    std::string fairies;
    for (int i = 0; i < 7; ++i) {
      fairies += std::to_string(i) + ",0," + std::to_string(i) + "," + std::to_string(healer[i]) + ",H,HS,100\n";
      fairies += std::to_string(7 + i) + ",1," + std::to_string(i) + "," + std::to_string(attacker[i]) + ",A,AS,100\n";
    }
    tables.SetRows("Fairy", fairies);
    // Levels (price, hundredths): healer 0: 1 (10, 10), 2 (20, 20); healer 3: 1 (10, 5);
    // attacker 0: 1 (30, 10), 2 (40, 15); attacker 1: 1 (10, 5); attacker 4: 1 (10, 7).
    tables.SetRows("Fairy_Upgrade",
                   "0,0,0,1,10,10\n1,0,0,2,20,20\n2,0,3,1,10,5\n"
                   "3,1,0,1,30,10\n4,1,0,2,40,15\n5,1,1,1,10,5\n6,1,4,1,10,7\n");
    Reload();
    stage = std::make_shared<upgradetest::FakeFairyStage>();  // on the test's engine
    dm->UpgradePorts.fairyStage = stage;
  }

  DefineStruct::FairyInfo& Fairy(FairyType type, int i) {
    auto& list = type == FairyType::Attaker ? dm->vAttackerFairyInfo : dm->vHealerFairyInfo;
    return *list[static_cast<size_t>(i)];
  }
  std::vector<FairyState> States(FairyType type) {
    std::vector<FairyState> out;
    for (auto& f : type == FairyType::Attaker ? dm->vAttackerFairyInfo : dm->vHealerFairyInfo)
      out.push_back(f->ePurchaseState);
    return out;
  }
  DefineStruct::FairyLevelInfo& LevelState(FairyType type, int key) {
    for (auto& s : dm->vFairyLevelInfo)
      if (s->nFiaryType == type && s->nFiarySkillType == key) return *s;
    throw std::logic_error("no level state");
  }

  std::shared_ptr<upgradetest::FakeFairyStage> stage;
};

constexpr FairyState O = FairyState::Open, U = FairyState::Use, P = FairyState::Purchase;

TEST_F(FairyTest, BuyingAndChangingPutOneFairyInUseAndShowItsPet) {
  qbtest::TempAssets assets;
  assets.Write("Skeleton/Fairy/AttackerPet6.json", qbtest::kTestSkeleton);
  assets.Write("Skeleton/Fairy/AttackerPet1.json", qbtest::kTestSkeleton);
  EXPECT_EQ(States(FairyType::Attaker), (std::vector<FairyState>{U, P, P, P, P, P, P}));
  EXPECT_EQ(States(FairyType::Healer), (std::vector<FairyState>{U, P, P, P, P, P, P}));

  dm->FairyBuy(FairyType::Attaker, 5);
  EXPECT_EQ(States(FairyType::Attaker), (std::vector<FairyState>{O, P, P, P, P, U, P}));
  EXPECT_EQ(stage->Pet(FairyType::Attaker).skeletonDataPath(), "Skeleton/Fairy/AttackerPet6");
  EXPECT_TRUE(stage->Pet(FairyType::Attaker).valid());
  EXPECT_TRUE(stage->Decorated(FairyType::Attaker));
  EXPECT_EQ(stage->Pet(FairyType::Healer).skeletonDataPath(), "Skeleton/Fairy/HealerPet1");
  EXPECT_TRUE(Saved());

  dm->FairyChange(FairyType::Attaker, 0);
  EXPECT_EQ(States(FairyType::Attaker), (std::vector<FairyState>{U, P, P, P, P, O, P}));
  EXPECT_EQ(stage->Pet(FairyType::Attaker).skeletonDataPath(), "Skeleton/Fairy/AttackerPet1");
  EXPECT_TRUE(stage->Pet(FairyType::Attaker).valid());
  EXPECT_FALSE(stage->Decorated(FairyType::Attaker));
  EXPECT_EQ(lists->cellRefreshes.back(), ListViewType::FairyAttacker);

  // Positions outside the list and other types are refused whole.
  ForgetSave();
  dm->FairyChange(FairyType::Attaker, 7);
  dm->FairyChange(FairyType::Attaker, -1);
  dm->FairyChange(FairyType::Max, 0);
  dm->FairyBuy(FairyType::Healer, 9);
  dm->FairyBuy(FairyType::Max, 1);
  EXPECT_EQ(States(FairyType::Attaker), (std::vector<FairyState>{U, P, P, P, P, O, P}));
  EXPECT_EQ(States(FairyType::Healer), (std::vector<FairyState>{U, P, P, P, P, P, P}));
  EXPECT_EQ(stage->Pet(FairyType::Attaker).skeletonDataPath(), "Skeleton/Fairy/AttackerPet1");
  EXPECT_FALSE(Saved());
}

TEST_F(FairyTest, LevelsRiseToTheHighestRowAndNoFurther) {
  EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Attaker, 0), 0);
  EXPECT_TRUE(dm->GetFairyPossibleUpgrade(FairyType::Attaker, 0));
  EXPECT_EQ(dm->GetFairyUpgradePrice(FairyType::Attaker, 0), 30);

  dm->LevelupFairy(FairyType::Attaker, 0);
  EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Attaker, 0), 1);
  EXPECT_FLOAT_EQ(dm->fFairyAttacker[1], 0.10f);  // the attacker in use is level-scaled
  EXPECT_EQ(dm->GetFairyUpgradePrice(FairyType::Attaker, 0), 40);
  EXPECT_FLOAT_EQ(dm->GetFairyLevelAbility(FairyType::Attaker, 0, 1), 0.15f);

  dm->LevelupFairy(FairyType::Attaker, 0);
  EXPECT_TRUE(Saved());
  EXPECT_FALSE(dm->GetFairyPossibleUpgrade(FairyType::Attaker, 0));
  EXPECT_EQ(dm->GetFairyUpgradePrice(FairyType::Attaker, 0), 0);
  EXPECT_FLOAT_EQ(dm->GetFairyLevelAbility(FairyType::Attaker, 0, 0), 0.15f);
  EXPECT_FLOAT_EQ(dm->GetFairyLevelAbility(FairyType::Attaker, 0, 1), 0.f);

  ForgetSave();
  dm->LevelupFairy(FairyType::Attaker, 0);
  EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Attaker, 0), 2);
  EXPECT_FALSE(Saved());

  // A level past the rows, from an edited or damaged save, counts as the highest.
  LevelState(FairyType::Healer, 0).nFairyNowLevel = 5;
  EXPECT_FALSE(dm->GetFairyPossibleUpgrade(FairyType::Healer, 0));
  dm->LevelupFairy(FairyType::Healer, 0);
  EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Healer, 0), 5);
  EXPECT_FALSE(Saved());

  // No rows and no level state: nothing to raise, nothing to pay.
  for (const auto& [type, key] : {std::pair{FairyType::Attaker, 6}, std::pair{FairyType::Max, 0}}) {
    EXPECT_EQ(dm->GetFairyNowLevel(type, key), 0);
    EXPECT_EQ(dm->GetFairyUpgradePrice(type, key), 0);
    EXPECT_FLOAT_EQ(dm->GetFairyLevelAbility(type, key, 1), 0.f);
    EXPECT_FALSE(dm->GetFairyPossibleUpgrade(type, key));
  }
}

TEST_F(FairyTest, AbilitySlotsComeFromEveryOwnedFairy) {
  struct Owned {
    FairyType type;
    int position;
    FairyState state;
  };
  struct Case {
    const char* name;
    std::vector<Owned> owned;  // every other fairy is not bought
    std::array<float, 4> heal;
    std::array<float, 4> attack;
    size_t autoHeals;
    size_t autoAttacks;
  };
  const FairyType H = FairyType::Healer, A = FairyType::Attaker;
  const std::vector<Case> cases{
      {"starting fairies", {{H, 0, U}, {A, 0, U}}, {0, 0.20f, 0, 0}, {0, 0.10f, 0, 0}, 0, 0},
      {"two level-scaled attackers, either in use", {{A, 0, O}, {A, 1, U}}, {}, {0, 0.15f, 0, 0}, 0, 0},
      {"sword critical and automatic attack owned", {{A, 0, U}, {A, 2, O}, {A, 3, O}}, {}, {0, 0.10f, 1, 1}, 0, 1},
      {"revival and automatic heal owned", {{H, 1, O}, {H, 2, O}, {H, 3, U}}, {0, 0.05f, 1, 1}, {}, 1, 0},
      {"a level-scaled fairy at level 0 adds nothing", {{A, 4, U}}, {}, {}, 0, 0},
      {"nothing owned", {}, {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const FairyType type : {H, A})
      for (int i = 0; i < 7; ++i) Fairy(type, i).ePurchaseState = P;
    for (const Owned& o : c.owned) Fairy(o.type, o.position).ePurchaseState = o.state;
    LevelState(H, 0).nFairyNowLevel = 2;
    LevelState(H, 3).nFairyNowLevel = 1;
    LevelState(A, 0).nFairyNowLevel = 1;
    LevelState(A, 1).nFairyNowLevel = 1;
    stage->autoHeal.clear();
    stage->autoAttack.clear();

    dm->FairyAbilityInitialize();
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_FLOAT_EQ(dm->fFairyHeal[slot], c.heal[slot]) << "healer slot " << slot;
      EXPECT_FLOAT_EQ(dm->fFairyAttacker[slot], c.attack[slot]) << "attacker slot " << slot;
    }
    EXPECT_EQ(stage->autoHeal, std::vector<bool>(c.autoHeals, true));
    EXPECT_EQ(stage->autoAttack, std::vector<bool>(c.autoAttacks, true));
  }
}

}  // namespace
