// The cross-promotion banners' click report against the local web server: the address, its
// keys in order with the values percent-encoded, the store page opened after, nothing sent
// without a logging address, and a silent server given up after 5 s.
#include <string>

#include "data/common_header.h"
#include "popups/click_report.h"
#include "services/web_requests_port.h"
#include "web_fixture.h"

namespace {

class ClickReportTest : public svtest::WebApiTest {
 public:
  void SetUp() override {
    WebApiTest::SetUp();
    dm->PlatformPorts.web = port;
    dm->UniqueID = "a&b c";
  }
  void TearDown() override {
    CommonHeader::RestoreDefaultSettings();
    WebApiTest::TearDown();
  }
  void Configure(const std::string& logUrl) {
    const auto rejected = CommonHeader::ApplySettings([&](std::string_view key) -> std::optional<std::string> {
      if (key == "promo.log_url") return logUrl;
      if (key == "promo.app_name") return std::string("quillbarrow");
      if (key == "promo.label") return std::string("dragonkeep");
      if (key == "promo.store_url") return std::string("market://details?id=com.example.dragonkeep");
      return std::nullopt;
    });
    ASSERT_TRUE(rejected.empty());
  }
  std::shared_ptr<OrvNetwork::WebRequestsPort> port = std::make_shared<OrvNetwork::WebRequestsPort>();
};

TEST(ClickReportAddress, KeysInOrderValuesEncodedBracesKept) {
  EXPECT_EQ(popups::BannerClickAddress("https://log.example/", "quill barrow", "a&b c", "dragon=keep"),
            "https://log.example/logger/event?appName=quill%20barrow&deviceId={a%26b%20c}&osType={and}"
            "&label=banner_dragon%3Dkeep");
  EXPECT_EQ(popups::BannerClickAddress("https://log.example/", "q", "abc", "w"),
            "https://log.example/logger/event?appName=q&deviceId={abc}&osType={and}&label=banner_w");
  EXPECT_EQ(popups::BannerClickAddress("", "q", "abc", "w"), "");
  EXPECT_EQ(popups::PercentEncode("Az09-._~{}/?#%\xEA\xB0\x80"), "Az09-._~%7B%7D%2F%3F%23%25%EA%B0%80");
}

TEST(ClickReportAddress, TheLoggingAddressMustBeHttpsOrLocal) {
  const std::pair<const char*, bool> cases[] = {
      {"https://log.example:8443/", true}, {"http://127.0.0.1:8080/", true}, {"http://localhost:8080", true},
      {"http://log.example:8080/", false}, {"ftp://log.example/", false},   {"https://log.example/?x=1", false},
  };
  for (const auto& [url, accepted] : cases) {
    CommonHeader::RestoreDefaultSettings();
    const auto rejected = CommonHeader::ApplySettings([&](std::string_view key) -> std::optional<std::string> {
      if (key == "promo.log_url") return std::string(url);
      return std::nullopt;
    });
    EXPECT_EQ(rejected.empty(), accepted) << url;
    EXPECT_EQ(CommonHeader::PromoLogURL().empty(), !accepted) << url;
  }
  CommonHeader::RestoreDefaultSettings();
}

TEST_F(ClickReportTest, AClickSendsOneGetAndOpensTheStorePage) {
  server.Script("logger/event", {200, "ok"});
  Configure(server.BaseUrl());
  popups::SendBannerClick();
  ASSERT_EQ(backend->openedUrls().size(), 1u) << "the store page opens without waiting for the report";
  EXPECT_EQ(backend->openedUrls().back(), "market://details?id=com.example.dragonkeep");
  ASSERT_TRUE(RunUntilReal([&] { return !server.Requests().empty() && nm->transfers().running() == 0; }));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].strMethod, "GET");
  EXPECT_EQ(requests[0].strPath, "logger/event");
  EXPECT_EQ(requests[0].strTarget,
            "/logger/event?appName=quillbarrow&deviceId={a%26b%20c}&osType={and}&label=banner_dragonkeep");
}

TEST_F(ClickReportTest, WithoutALoggingAddressNothingIsSentButTheStoreStillOpens) {
  Configure("");
  popups::SendBannerClick();
  Frames(5);
  EXPECT_EQ(nm->transfers().running(), 0u);
  EXPECT_TRUE(server.Requests().empty());
  ASSERT_EQ(backend->openedUrls().size(), 1u);
}

TEST_F(ClickReportTest, ASilentServerIsGivenUpAfterFiveSeconds) {
  server.Script("logger/event", {200, "{}", 0, true});
  Configure(server.BaseUrl());
  clock->now = 100;
  popups::SendBannerClick();
  ASSERT_TRUE(RunUntilReal([&] { return !server.Requests().empty(); }));
  clock->now = 104.9;
  Frames(5);
  EXPECT_EQ(nm->transfers().running(), 1u);
  logged.clear();
  clock->now = 105.1;
  Frames(2);
  EXPECT_EQ(nm->transfers().running(), 0u);
  EXPECT_NE(logged.find("GET timed out"), std::string::npos) << logged;
}

}  // namespace
