// Coupons kept on the device: the enciphered table, lookups and the codes used.
#include <gtest/gtest.h>

#include "data/save/save_cipher.h"
#include "data/save/save_loader.h"
#include "engine/core/binary.h"
#include "engine/core/resources.h"
#include "save_game_fixture.h"

namespace {

struct Row {
  std::string code;
  int64_t expiry;
  int32_t product;
  int32_t count;
};

qbtest::Bytes CouponTable(const std::vector<Row>& rows) {
  engine::BinaryWriter w;
  w.WriteString32("coupon table");
  w.WriteInt32(static_cast<int32_t>(rows.size()));
  for (const Row& r : rows) {
    w.WriteString32(r.code);
    w.WriteInt64(r.expiry);
    w.WriteInt32(r.product);
    w.WriteInt32(r.count);
  }
  return w.Take();
}

class LocalCoupons : public qbtest::SaveGameTest {
 protected:
  void SetUp() override {
    SaveGameTest::SetUp();
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot((temp->root / "resources").string());
    std::filesystem::create_directories(temp->root / "resources" / "Data");
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot);
    SaveGameTest::TearDown();
  }
  void PutTable(const qbtest::Bytes& plain) const {
    ASSERT_TRUE(engine::Files::WriteAll((temp->root / "resources" / "Data" / "Coupon").string(),
                                        data::EncryptData(plain).value()));
  }
  std::string previousRoot;
};

TEST_F(LocalCoupons, TableLoadsWholeOrNotAtAll) {
  EXPECT_FALSE(dm->ReadCounponData());  // no table
  PutTable(CouponTable({}));
  EXPECT_TRUE(dm->ReadCounponData());
  EXPECT_TRUE(dm->vCouponLocalData.empty());

  const qbtest::Bytes two = CouponTable({{"SPRING", 638'000'000'000'000'000, 1, 500}, {"SPRING", 1, 0, 7}});
  qbtest::Bytes cut(two.begin(), two.end() - 3);
  PutTable(cut);
  std::string error;
  EXPECT_FALSE(dm->ReadCounponData(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(dm->vCouponLocalData.empty());

  PutTable(two);
  ASSERT_TRUE(dm->ReadCounponData());
  ASSERT_EQ(dm->vCouponLocalData.size(), 2u);
  const auto found = dm->GetLocalCouponData("SPRING");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->ProductCount, 500);  // the earlier of two with the same code
  EXPECT_EQ(found->ProductType, DefineEnum::CouponProductType::Gold);
  EXPECT_EQ(dm->GetLocalCouponData("spring"), nullptr);
}

TEST_F(LocalCoupons, ACodeIsUsedOnceAndTheUseIsSaved) {
  dm->ReadDataFile();
  EXPECT_TRUE(dm->useCoupon("ABC"));
  EXPECT_TRUE(engine::Files::Exists(SavedFile()));
  EXPECT_FALSE(dm->useCoupon("ABC"));
  EXPECT_TRUE(dm->useCoupon("abc"));
  EXPECT_TRUE(dm->isUsedCoupon("abc"));
  EXPECT_FALSE(dm->isUsedCoupon("ab"));
  EXPECT_EQ(dm->vCouponUseData, (std::map<int32_t, std::string>{{0, "ABC"}, {1, "abc"}}));
}

TEST_F(LocalCoupons, HashOfTheCouponFile) {
  EXPECT_EQ(dm->getCouponDataHashData(), "");
  ASSERT_TRUE(
      engine::Files::WriteAllText(engine::JoinPath(engine::Files::TemporaryCachePath(), "SaveData2.Data"), "abc"));
  EXPECT_EQ(dm->getCouponDataHashData(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
