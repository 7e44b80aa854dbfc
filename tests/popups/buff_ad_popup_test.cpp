// The buff advertisement: its offer text per buff, a completed view's grant (time, the
// video count, the slot's view time) and closing, the extra time of a repeated view, and a
// view that ends after the popup was closed.
#include <string>

#include "../data/progress_fakes.h"
#include "popups/buff_ad_popup.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::PopupType;
using DefineEnum::StoreBuffType;

constexpr const char* kPopup = "BuffAdPopup(Clone)/Window/";

class BuffAdTest : public poptest::RewardPopupTest {
 public:
  void SetUp() override {
    RewardPopupTest::SetUp();
    dm->ProgressPorts.hud = hud;  // the buffs count down while a battle screen shows them
  }
  std::shared_ptr<dmtest::FakeProgressHud> hud = std::make_shared<dmtest::FakeProgressHud>();
  BuffAdPopup* OpenFor(StoreBuffType type) {
    dm->m_eNowBuffType = type;
    return Open<BuffAdPopup>(PopupType::BuffAdPopup);
  }
  DefineStruct::StoreBuffData& Buff(StoreBuffType type) {
    auto& b = dm->m_vStoreBuffData[DefineEnum::ToInt(type)];
    if (!b) b = std::make_shared<DefineStruct::StoreBuffData>();
    return *b;
  }
  // Opens the offer, watches the video to its end; the seconds it added.
  float WatchFor(StoreBuffType type) {
    if (!OpenFor(type)) return -1;
    Click(std::string(kPopup) + "WatchButton", 0);
    const float before = Buff(type).fTime;
    ads->Complete();
    const float added = Buff(type).fTime - before;
    Frames(30);
    return added;
  }
};

TEST_F(BuffAdTest, EachBuffNamesItselfInItsOfferText) {
  const std::pair<StoreBuffType, const char*> cases[] = {
      {StoreBuffType::AutoSkill, "Auto Skill"}, {StoreBuffType::AutoSword, "Auto Attack"},
      {StoreBuffType::AutoHeal, "Auto Heal"},   {StoreBuffType::GameSpeed, "Speed x2"},
      {StoreBuffType::Gold, "Gold x2"},
  };
  for (const auto& [type, name] : cases) {
    BuffAdPopup* p = OpenFor(type);
    ASSERT_TRUE(p);
    EXPECT_NE(p->TextLabel->text().find(name), std::string::npos) << p->TextLabel->text();
    EXPECT_EQ(p->CloseLabel->text(), "Close");
    EXPECT_EQ(p->ShowADLabel->text(), "Watch Video");
    Click(std::string(kPopup) + "CloseButton", 30);
  }
}

TEST_F(BuffAdTest, ACompletedViewGrantsTheTimeCountsTheVideoStampsTheSlotAndCloses) {
  const auto slotBefore = dm->AdLimitTimeDate[DefineEnum::ToInt(StoreBuffType::GameSpeed)];
  EXPECT_NEAR(WatchFor(StoreBuffType::GameSpeed), 120.f, 0.1f);
  EXPECT_TRUE(Buff(StoreBuffType::GameSpeed).bUseFlag);
  EXPECT_EQ(dm->m_nWatchAdCount, 1);
  EXPECT_GT(dm->AdLimitTimeDate[DefineEnum::ToInt(StoreBuffType::GameSpeed)], slotBefore);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_EQ(ads->shows, 1);
  // Again while it runs: the extra minute comes on top.
  EXPECT_NEAR(WatchFor(StoreBuffType::GameSpeed), 180.f, 0.1f);
  // Once it has run out, a video starts it afresh at 120.
  Buff(StoreBuffType::GameSpeed).fTime = 0.05f;
  RunUntil([&] { return !Buff(StoreBuffType::GameSpeed).bUseFlag; }, 120);
  ASSERT_FALSE(Buff(StoreBuffType::GameSpeed).bUseFlag);
  EXPECT_NEAR(WatchFor(StoreBuffType::GameSpeed), 120.f, 0.1f);
  EXPECT_EQ(dm->m_nWatchAdCount, 3);
}

TEST_F(BuffAdTest, ClosingFirstGrantsNothingAndALateViewIsHarmless) {
  ASSERT_TRUE(OpenFor(StoreBuffType::AutoHeal));
  Click(std::string(kPopup) + "WatchButton");
  Click(std::string(kPopup) + "CloseButton", 30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  ads->Complete();  // the video ends after the popup went
  Frames(2);
  EXPECT_FALSE(Buff(StoreBuffType::AutoHeal).bUseFlag);
  EXPECT_EQ(Buff(StoreBuffType::AutoHeal).fTime, 0.f);
  EXPECT_EQ(dm->m_nWatchAdCount, 0);
}

}  // namespace
