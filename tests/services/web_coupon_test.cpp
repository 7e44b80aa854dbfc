// The coupon request against the stand-in server: its body, the grants of a redeemed code
// with the lines of the result window, and the replies that grant nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/save/save_files.h"
#include "engine/core/files.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"
#include "services/web_replies.h"
#include "services/web_requests.h"
#include "web_fixture.h"

namespace {

using DefineEnum::OrvCountryCode;
using DefineEnum::RuneType;
using OrvNetwork::Web_Coupon;
using svtest::WebApiTest;

class ResultWindow : public data::ICouponResultWindow {
 public:
  void ShowCouponResult(const std::string& strMessage, bool bResetFlag) override {
    ++shown;
    message = strMessage;
    reset = bResetFlag;
  }
  int shown = 0;
  std::string message;
  bool reset = false;
};

class CouponTest : public WebApiTest {
 public:
  void SetUp() override {
    WebApiTest::SetUp();
    dm->DataAllReset();  // the battle's state containers, as in "Main"
    dm->m_eCountryCode = OrvCountryCode::US;
    OrvTextLanguage::TextManager::instance()->TextInitialize();
    nm->CouponResultWindow = window;
  }
  void TearDown() override {
    nm->CouponResultWindow.reset();
    WebApiTest::TearDown();
  }
  std::shared_ptr<Web_Coupon> Redeem(const std::string& code) {
    Indicator::instance()->SetIndicator(true);
    auto r = std::make_shared<Web_Coupon>();
    r->couponText = code;
    nm->Web_Request(r, false);
    RunUntilReal([&] { return r->m_bIsFinished; });
    return r;
  }
  std::shared_ptr<ResultWindow> window = std::make_shared<ResultWindow>();
};

TEST_F(CouponTest, BodyAlwaysHasTheIdAndTheEscapedCode) {
  server.Script("sign/coupon", {200, R"({"result":0})"});
  Redeem("AB\"C\\D");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].strPath, "sign/coupon");
  EXPECT_EQ(requests[0].Header("Content-Type"), "text/json");
  EXPECT_EQ(requests[0].strBody,
            R"({"app":"quillbarrow","os":"and","AppVersion":715,"uuid":"","CouponCode":"AB\"C\\D"})");
  EXPECT_FALSE(Indicator::instance()->m_bIndicatorFlag);
  EXPECT_EQ(window->shown, 0);
}

TEST_F(CouponTest, ARedeemedCodeGrantsListsAndRestartsAtItsWave) {
  dm->m_nGold = 100;
  dm->m_nMagicStone = 1;
  dm->BossTicket = 0;
  dm->LoadDataFileCompleteFlag = true;  // in battle, after the start-up load
  dm->NotSaveFlag = true;               // the restart's save is written all the same
  server.Script("sign/coupon",
                {200, R"({"result":1,"Wave":120,"Gold":"5000000000","RuneA":"2","MagicStone":30,"BossTicket":3})"});
  auto r = Redeem("SPRING");
  ASSERT_EQ(window->shown, 1);
  EXPECT_EQ(dm->m_nGold, 5'000'000'100);
  EXPECT_EQ(dm->m_nMagicStone, 31);
  EXPECT_EQ(dm->m_vRuneInfoList.at(RuneType::Attack)->nRuneValue, 2);
  EXPECT_EQ(dm->BossTicket, 3);
  EXPECT_EQ(dm->m_nLastPlayWave, 120);
  EXPECT_EQ(window->message,
            "5,000,000,000 Gold\n30 Magic Stones\n2 Fairy Attack rune stones\n3 Boss Tickets\n"
            "\nRewards received!\n\nThe game will restart at the coupon's wave.");
  EXPECT_TRUE(window->reset);
  EXPECT_TRUE(r->resetFlag());
  EXPECT_FALSE(Indicator::instance()->m_bIndicatorFlag);
  EXPECT_TRUE(engine::Files::Exists(engine::Files::PersistentDataPath() + "/" + data::kSuperSaveDataFile));
}

TEST_F(CouponTest, GoldSaturatesAndNonPositiveAmountsGrantNothing) {
  dm->m_nGold = INT64_MAX - 5;
  server.Script("sign/coupon", {200, R"({"result":1,"Gold":"9223372036854775807","MagicStone":-4,"Wave":0})"});
  auto r = Redeem("X");
  ASSERT_EQ(window->shown, 1);
  EXPECT_EQ(dm->m_nGold, INT64_MAX);
  EXPECT_EQ(window->message, "9,223,372,036,854,775,807 Gold\n\nRewards received!");
  EXPECT_FALSE(r->resetFlag());
}

// A bad amount anywhere, or an unreadable reply, grants nothing and opens nothing.
TEST_F(CouponTest, UnreadableRepliesGrantNothing) {
  const char* replies[] = {R"({"result":1,"MagicStone":30,"Gold":"12x"})", R"({"result":1,"RuneS":"3000000000"})",
                           R"({"result":1,"RuneH":1.5})", "garbage", R"({"result":3,"Gold":5})"};
  for (const char* reply : replies) {
    dm->m_nGold = 7;
    dm->m_nMagicStone = 0;
    server.Script("sign/coupon", {200, reply});
    Redeem("X");
    EXPECT_EQ(dm->m_nGold, 7) << reply;
    EXPECT_EQ(dm->m_nMagicStone, 0) << reply;
    EXPECT_EQ(window->shown, 0) << reply;
    EXPECT_EQ(popups->PopupOpenCount(), 0) << reply;
    EXPECT_FALSE(Indicator::instance()->m_bIndicatorFlag) << reply;
  }
}

TEST_F(CouponTest, RefusalsShowTheirMessage) {
  server.Script("sign/coupon", {200, R"({"result":-2})"});
  Redeem("X");
  EXPECT_NE(TopPopupText().find("This coupon code is not valid."), std::string::npos) << TopPopupText();
  popups->CloseAllPopup();
  Frames(30);

  server.Script("sign/coupon", {503, ""});
  Redeem("X");
  EXPECT_NE(TopPopupText().find("Network error."), std::string::npos) << TopPopupText();
  EXPECT_EQ(window->shown, 0);
}

TEST(CouponReply, AmountsAreDecimalIntegersReadBeforeAnyGrant) {
  const auto r = OrvNetwork::ParseCouponReply(R"({"result":"1","Gold":"-3","HelmetMaterial":"12"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->amounts[0], -3);
  EXPECT_EQ(r->amounts[5], 12);
  EXPECT_EQ(r->amounts[1], 0);
  EXPECT_FALSE(OrvNetwork::ParseCouponReply(R"({"result":1,"Gold":"99999999999999999999"})"));
  EXPECT_FALSE(OrvNetwork::ParseCouponReply(R"({"result":1,"Wave":{"a":1}})"));
  EXPECT_FALSE(OrvNetwork::ParseCouponReply(R"({"result":1,"Wave":""})"));
  EXPECT_TRUE(OrvNetwork::ParseCouponReply(R"({"result":-2,"Gold":"bad"})"));  // only a redeemed code's amounts count
}

}  // namespace
