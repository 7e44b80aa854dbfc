// Equipment and materials: crediting and spending, moving up a chain by hand and
// automatically, the end of a chain, pictures and the random item of a grade.
#include "engine/core/random.h"
#include "upgrade_fixture.h"

namespace {

using namespace DefineEnum;
using upgradetest::UpgradeTest;

int32_t Held(const DataManager& dm, EquipmentType slot) { return dm.m_vEquipStorage.at(slot); }

TEST_F(UpgradeTest, MaterialsAreCreditedAndSpentButNeverBeyondTheStock) {
  EXPECT_EQ(dm->GetDroptItemCount(2), 0);
  dm->AddDropItem(2, 5);
  EXPECT_EQ(dm->GetDroptItemCount(2), 5);
  EXPECT_EQ(dm->GetDropItemInfo(2)->nItemCount, 5);  // the table's record is the held one
  EXPECT_TRUE(Saved());
  EXPECT_EQ(lists->cellRefreshes.back(), ListViewType::EquipmentItemRefresh);

  ForgetSave();
  EXPECT_TRUE(dm->UseItem(2, 3));
  EXPECT_EQ(dm->GetDroptItemCount(2), 2);
  EXPECT_TRUE(Saved());

  // Refusals change nothing and save nothing.
  ForgetSave();
  const size_t refreshes = lists->cellRefreshes.size();
  EXPECT_FALSE(dm->UseItem(2, 3));
  EXPECT_FALSE(dm->UseItem(2, -1));
  EXPECT_FALSE(dm->UseItem(4, 0));
  dm->AddDropItem(2, -5);
  dm->AddDropItem(4, 5);
  dm->AddDropItem(-1, 5);
  EXPECT_EQ(dm->GetDroptItemCount(2), 2);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(lists->cellRefreshes.size(), refreshes);

  EXPECT_EQ(dm->GetDroptItemCount(4), -1);
  EXPECT_EQ(dm->GetDroptItemCount(-1), -1);
  EXPECT_EQ(dm->GetDropItemInfo(4)->nItemCount, 0);
  EXPECT_NE(dm->GetDropItemInfo(4), dm->GetDropItemInfo(4));  // a new empty record each time
}

TEST_F(UpgradeTest, AMonsterDropCreditsItsRowsMaterialOrNothing) {
  dm->vMonsterStat[0].nDropItemIndex = 1;
  dm->vMonsterStat[0].nDropItemCount = 3;
  dm->vMonsterStat[1].nDropItemIndex = 4;  // the number of materials: no drop
  dm->vMonsterStat[1].nDropItemCount = 3;

  EXPECT_EQ(dm->GetDropItem(0), 3);
  EXPECT_EQ(dm->GetDroptItemCount(1), 3);
  EXPECT_TRUE(Saved());

  ForgetSave();
  EXPECT_EQ(dm->GetDropItem(1), 0);
  EXPECT_EQ(dm->GetDropItem(-1), 0);
  EXPECT_EQ(dm->GetDropItem(static_cast<int32_t>(dm->vMonsterStat.size())), 0);
  EXPECT_FALSE(Saved());
  for (int m = 0; m < 4; ++m) EXPECT_EQ(dm->GetDroptItemCount(m), m == 1 ? 3 : 0) << m;
}

class EquipmentChainTest : public UpgradeTest {
 public:
  void SetUp() override {
    UpgradeTest::SetUp();
    // Weapon: items 0-2 needing 5, 10, (last) 99; armor: one item; helmet: items 9 and 10.
    refusedTables = {"Data/Equipment"};  // no shield, no helmet 0, grades missing
    tables.SetRows("Equipment",
                   "0,0,0,0,10,w0,0,5,0,W0\n1,0,1,1,20,w1,0,10,0,W1\n2,0,2,1,30,w2,0,99,0,W2\n"
                   "3,1,0,0,10,a0,1,5,0,A0\n"
                   "4,3,9,2,10,h9,3,5,0,H9\n5,3,10,2,20,h10,3,5,0,H10\n");
    Reload();
  }
};

TEST_F(EquipmentChainTest, AManualMoveUpTheChainPaysThenRaisesAndTheLastItemIsRefused) {
  EXPECT_EQ(dm->GetHighEquipmentLevel(), 0);
  dm->AddDropItem(0, 20);
  EXPECT_TRUE(dm->isEquipUpgradePossible());

  // As the equipment row does: pay the held item's need, then move on.
  ASSERT_TRUE(dm->UseItem(0, dm->GetEquipToIndex(EquipmentType::Weapon).nMaterialNeedCount));
  ForgetSave();
  EXPECT_TRUE(dm->UpgradeEquip(EquipmentType::Weapon));
  EXPECT_EQ(Held(*dm, EquipmentType::Weapon), 1);
  EXPECT_EQ(dm->GetDroptItemCount(0), 15);
  EXPECT_TRUE(Saved());  // the item is kept with the material that paid for it
  ASSERT_EQ(pictures->calls.size(), 1u);
  EXPECT_EQ(pictures->calls[0].picture, "w1");
  EXPECT_EQ(pictures->calls[0].lookGroup, 1);

  EXPECT_TRUE(dm->UseItem(0, 10));
  EXPECT_TRUE(dm->UpgradeEquip(EquipmentType::Weapon));
  EXPECT_EQ(dm->GetHighEquipmentLevel(), 2);

  dm->AddDropItem(0, 500);
  ForgetSave();
  EXPECT_FALSE(dm->isEquipUpgradePossible());
  EXPECT_FALSE(dm->UpgradeEquip(EquipmentType::Weapon));
  EXPECT_FALSE(dm->UpgradeEquip(EquipmentType::Armor));
  EXPECT_EQ(Held(*dm, EquipmentType::Weapon), 2);
  EXPECT_EQ(Held(*dm, EquipmentType::Armor), 0);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(pictures->calls.size(), 2u);
}

TEST_F(EquipmentChainTest, AHeldItemOutsideItsChainNeitherRisesNorCountsAsUpgradable) {
  dm->m_vEquipStorage[EquipmentType::Weapon] = 7;  // from an edited or damaged save
  dm->AddDropItem(0, 500);
  EXPECT_FALSE(dm->isEquipUpgradePossible());
  EXPECT_FALSE(dm->UpgradeEquip(EquipmentType::Weapon));
  dm->EquipmentAutoUpgrade();
  EXPECT_EQ(Held(*dm, EquipmentType::Weapon), 7);
  EXPECT_EQ(dm->GetDroptItemCount(0), 500);
  EXPECT_EQ(dm->GetEquipToIndex(EquipmentType::Weapon).strName, "");
  EXPECT_FALSE(dm->SetEquip(EquipmentType::Weapon, 3));
  EXPECT_TRUE(dm->SetEquip(EquipmentType::Weapon, 1));
}

TEST_F(EquipmentChainTest, TheAutomaticUpgradeMovesEachSlotOneItemPerCallUpToTheLast) {
  dm->AddDropItem(0, 100);
  dm->AddDropItem(1, 100);
  dm->EquipmentAutoUpgrade();
  EXPECT_EQ(Held(*dm, EquipmentType::Weapon), 1);
  EXPECT_EQ(dm->GetDroptItemCount(0), 95);
  EXPECT_EQ(lists->cellRefreshes.back(), ListViewType::EquipmentAll);
  dm->EquipmentAutoUpgrade();
  EXPECT_EQ(Held(*dm, EquipmentType::Weapon), 2);
  EXPECT_EQ(dm->GetDroptItemCount(0), 85);
  dm->EquipmentAutoUpgrade();
  EXPECT_EQ(Held(*dm, EquipmentType::Weapon), 2);
  EXPECT_EQ(dm->GetDroptItemCount(0), 85);
  EXPECT_EQ(Held(*dm, EquipmentType::Armor), 0);  // a one-item chain
  EXPECT_EQ(dm->GetDroptItemCount(1), 100);
}

TEST_F(EquipmentChainTest, PicturesGoOnTheHeroWithTheirLookGroup) {
  ASSERT_TRUE(dm->SetEquip(EquipmentType::Helmet, 9));
  dm->AddDropItem(3, 5);
  dm->EquipmentAutoUpgrade();
  dm->EquipmentInitialize();
  ASSERT_EQ(pictures->calls.size(), 6u);
  EXPECT_EQ(pictures->calls[0].lookGroup, 1);  // item 9
  EXPECT_EQ(pictures->calls[1].picture, "h10");
  EXPECT_EQ(pictures->calls[1].lookGroup, 2);
  EXPECT_EQ(pictures->calls[2].type, EquipmentType::Weapon);
  EXPECT_EQ(pictures->calls[2].picture, "w0");
  EXPECT_EQ(pictures->calls[4].picture, "");  // the shield has no rows
  EXPECT_EQ(pictures->calls[5].type, EquipmentType::Helmet);
}

TEST_F(EquipmentChainTest, ARandomItemOfAGradeComesFromThatSlotAndGradeOrIsMinusOne) {
  engine::Random::Instance().ScriptInts({1, 0});
  EXPECT_EQ(dm->GetEquipLocalDataToGade(EquipmentType::Weapon, 1), 2);
  EXPECT_EQ(dm->GetEquipLocalDataToGade(EquipmentType::Weapon, 1), 1);
  EXPECT_EQ(dm->GetEquipLocalDataToGade(EquipmentType::Shield, 0), -1);
  EXPECT_EQ(dm->GetEquipLocalDataToGade(EquipmentType::Weapon, 5), -1);
  EXPECT_EQ(dm->GetEquipDataCount(EquipmentType::Weapon), 3);
  EXPECT_EQ(dm->GetEquipDataCount(EquipmentType::Shield), 0);
}

TEST_F(UpgradeTest, TheEquipmentMarkFollowsEveryChangeOfMaterial) {
  engine::GameObject* mark = engine::GameObject::Create("EquipmentNew");
  dm->NewButtonObject[ToInt(GameNewButtonUIType::EQUIPMENT)] = mark;
  dm->m_nLastPlayWave = 15;
  dm->AddDropItem(0, 4);  // the weapon needs 5
  EXPECT_FALSE(mark->activeSelf());
  dm->AddDropItem(0, 1);
  EXPECT_TRUE(mark->activeSelf());
  dm->UseItem(0, 5);
  EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
