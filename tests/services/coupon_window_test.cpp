// The coupon from the settings window to the stand-in web server and back, as a player
// makes it: the coupon button, a tap on the field, the code typed, OK; then what the
// reply shows, and the restart at "Logo" of a coupon that moves the run to another wave,
// read back from the save with the save tool.
#include <memory>
#include <string>

#include "../battle/command_run.h"
#include "data/save/save_files.h"
#include "engine/core/scene.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_test_driver.h"
#include "popups/coupon_popup.h"
#include "popups/coupon_text_popup.h"
#include "popups/text_popup.h"
#include "services/web_requests_port.h"
#include "web_fixture.h"

namespace {

using DefineEnum::PopupAddType;
using DefineEnum::PopupType;

constexpr const char* kSettings = "UIRoot/PopupParent/PreferencesPopup2(Clone)/Window/";
constexpr const char* kCoupon = "UIRoot/PopupParent/CouponPopup(Clone)/Window/";
constexpr const char* kResult = "UIRoot/PopupParent/CouponTextPopup(Clone)/Window/";

class CouponWindowTest : public svtest::WebApiTest {
 public:
  void SetUp() override {
    WebApiTest::SetUp();
    dm->DataAllReset();
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
    OrvTextLanguage::TextManager::instance()->TextInitialize();
    // As app wires them at the start-up road.
    dm->PlatformPorts.coupons = port;
    nm->CouponResultWindow = popups::CouponResultWindow();
    engine::SceneManager::RegisterScene("Logo", [this] { ++logoLoads; });
    ui = std::make_unique<engine::ui::UiTestDriver>(*eng);
    popups->CreatePopup(PopupType::PreferencesPopup2, PopupAddType::Overlap);
    Frames(30);
    Tap(std::string(kSettings) + "CouponButton");
    ASSERT_TRUE(popups->IsActivePopup(PopupType::CouponPopup));
  }
  void TearDown() override {
    nm->CouponResultWindow.reset();
    WebApiTest::TearDown();
  }
  void Tap(const std::string& path) {
    std::string why;
    EXPECT_TRUE(ui->Click(path, &why)) << path << ": " << why;
    Frames(30);
  }
  // A tap on the field, the code typed, OK; then until the reply has been handled.
  void Redeem(const std::string& typed) {
    Tap(std::string(kCoupon) + "Field/Code");
    ui->Type(typed);
    const size_t before = server.Requests().size();
    std::string why;
    ASSERT_TRUE(ui->Click(std::string(kCoupon) + "OkButton", &why)) << why;
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() > before && !Busy(); }));
    Frames(30);
  }
  static bool Busy() { return Indicator::instance()->m_bIndicatorFlag; }
  std::string SentCode() const {
    const auto requests = server.Requests();
    if (requests.empty()) return "";
    const auto body = nlohmann::json::parse(requests.back().strBody, nullptr, false);
    return body.is_object() ? body.value("CouponCode", "") : "";
  }

  std::shared_ptr<OrvNetwork::WebRequestsPort> port = std::make_shared<OrvNetwork::WebRequestsPort>();
  std::unique_ptr<engine::ui::UiTestDriver> ui;
  int logoLoads = 0;
};

TEST_F(CouponWindowTest, TheTypedCodeArrivesInUpperCaseWithinTheCodesRule) {
  auto* coupon = popups->TopPopup()->gameObject()->GetComponent<CouponPopup>();
  ASSERT_TRUE(coupon);
  EXPECT_EQ(coupon->CouponTitleLabel->text(), "Coupon");
  EXPECT_EQ(coupon->CouponLabel->text(), "Enter your coupon code") << "the prompt until something is typed";
  server.Script("sign/coupon", {200, R"({"result":0})"});
  Redeem("abc-12");
  EXPECT_EQ(SentCode(), "ABC-12");
  EXPECT_TRUE(popups->IsActivePopup(PopupType::CouponPopup)) << "a code the reply does not speak of changes nothing";
  EXPECT_FALSE(Busy());

  // Whatever else is typed stays out of the field and never reaches the server.
  coupon->CouponField()->SetValue("");
  Redeem("a b_c!d%e'f\"g;h-0123456789XYZ");
  EXPECT_EQ(SentCode(), "ABCDEFGH-0123456789X") << "letters, digits and '-', 20 at most";
}

TEST_F(CouponWindowTest, WithoutANetworkTheErrorShowsAtOnceAndTheIndicatorGoes) {
  reach->reachable = false;
  Tap(std::string(kCoupon) + "Field/Code");
  ui->Type("SPRING");
  std::string why;
  ASSERT_TRUE(ui->Click(std::string(kCoupon) + "OkButton", &why)) << why;
  EXPECT_FALSE(Busy()) << "hidden again in the frame of the press";
  ASSERT_TRUE(popups->TopPopup() && popups->TopPopup()->gameObject()->GetComponent<TextPopup>());
  Frames(30);
  EXPECT_NE(TopPopupText().find("Network error."), std::string::npos) << TopPopupText();
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CouponWindowTest, ARefusedCodeSaysSo) {
  server.Script("sign/coupon", {200, R"({"result":-2})"});
  Redeem("OLD-CODE");
  EXPECT_NE(TopPopupText().find("This coupon code is not valid."), std::string::npos) << TopPopupText();
  EXPECT_TRUE(popups->IsActivePopup(PopupType::CouponPopup));
}

TEST_F(CouponWindowTest, GrantsAreListedAndOkLeavesTheCouponWindowForAnother) {
  dm->m_nMagicStone = 1;
  server.Script("sign/coupon", {200, R"({"result":1,"MagicStone":30,"BossTicket":3})"});
  Redeem("GIFT");
  ASSERT_TRUE(popups->IsActivePopup(PopupType::CouponTextPopup));
  auto* result = popups->TopPopup()->gameObject()->GetComponent<CouponTextPopup>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->TextLabel->text(), "30 Magic Stones\n3 Boss Tickets\n\nRewards received!");
  EXPECT_FALSE(result->ResetFlag);
  EXPECT_EQ(dm->m_nMagicStone, 31);
  Tap(std::string(kResult) + "OkButton");
  EXPECT_FALSE(popups->IsActivePopup(PopupType::CouponTextPopup));
  EXPECT_TRUE(popups->IsActivePopup(PopupType::CouponPopup));
  EXPECT_EQ(logoLoads, 0);
}

TEST_F(CouponWindowTest, ACouponsWaveRestartsAtTheLogoAndTheRunGoesOnThere) {
  dm->LoadDataFileCompleteFlag = true;
  dm->m_nNowWave = dm->m_nLastPlayWave = 30;
  server.Script("sign/coupon", {200, R"({"result":1,"Wave":120,"Gold":"5000"})"});
  Redeem("WAVE-120");
  auto* result = popups->TopPopup()->gameObject()->GetComponent<CouponTextPopup>();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ResetFlag);
  EXPECT_NE(result->TextLabel->text().find("The game will restart at the coupon's wave."), std::string::npos);

  // The back key only closes it: the game goes on in the running scene.
  EXPECT_TRUE(popups->AndroidBackKeyPopupCheck());
  Frames(30);
  EXPECT_FALSE(popups->IsActivePopup(PopupType::CouponTextPopup));
  EXPECT_EQ(logoLoads, 0);

  Redeem("WAVE-120");
  Tap(std::string(kResult) + "OkButton");
  EXPECT_EQ(logoLoads, 1);
  EXPECT_EQ(dm->m_nNowWave, 120);
  const nlohmann::json save = battletest::DumpSave(data::SavePath(data::kSuperSaveDataFile));
  ASSERT_TRUE(save.is_object()) << save.dump();
  EXPECT_EQ(save.value("m_nNowWave", -1), 120);
  EXPECT_EQ(save.value("m_nLastPlayWave", -1), 120);
}

TEST_F(CouponWindowTest, ASecondOkWhileTheFirstIsPendingSendsNothing) {
  server.Script("sign/coupon", {200, R"({"result":-2})", 0.5});
  Tap(std::string(kCoupon) + "Field/Code");
  ui->Type("ONCE");
  std::string why;
  ASSERT_TRUE(ui->Click(std::string(kCoupon) + "OkButton", &why)) << why;
  EXPECT_TRUE(Busy());
  ASSERT_TRUE(RunUntilReal([&] { return !server.Requests().empty(); }));
  ASSERT_TRUE(Busy()) << "the reply is still held";
  // The indicator covers the window; the handler refuses as well.
  popups->TopPopup()->gameObject()->GetComponent<CouponPopup>()->CouponOkClick();
  ASSERT_TRUE(RunUntilReal([&] { return !Busy(); }));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(CouponWindowTest, CancelAndTheBackKeyCloseWithoutARequest) {
  Tap(std::string(kCoupon) + "Field/Code");
  ui->Type("UNSENT");
  Tap(std::string(kCoupon) + "CancelButton");
  EXPECT_FALSE(popups->IsActivePopup(PopupType::CouponPopup));
  EXPECT_TRUE(popups->IsActivePopup(PopupType::PreferencesPopup2)) << "the settings stay beneath";
  Tap(std::string(kSettings) + "CouponButton");
  EXPECT_TRUE(popups->AndroidBackKeyPopupCheck());
  Frames(30);
  EXPECT_FALSE(popups->IsActivePopup(PopupType::CouponPopup));
  // OK on an empty field: nothing is sent.
  Tap(std::string(kSettings) + "CouponButton");
  Tap(std::string(kCoupon) + "OkButton");
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(Busy());
}

}  // namespace
