// The offer wall over the local offer-wall stand-in, and its reward request against the
// stand-in web server on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/common_header.h"
#include "engine/core/time.h"
#include "engine/ui/ui_test_driver.h"
#include "services/offerwall/local_offerwall_panel.h"
#include "services/offerwall/local_offerwall_service.h"
#include "services/offerwall/orv_offerwall.h"
#include "services/offerwall/post_parameter.h"
#include "web_fixture.h"

namespace svtest {
namespace {

using Model::OrvOfferwall;

class OfferwallTest : public WebApiTest {
 public:
  void SetUp() override {
    WebApiTest::SetUp();
    OrvOfferwall::ResetStatics();
    const std::string base = server.BaseUrl();
    CommonHeader::ApplySettings([base](std::string_view key) -> std::optional<std::string> {
      if (key == "server.base_url") return base;
      return std::nullopt;
    });
    dm->UniqueID = "player-\"7\"";
    wall = std::make_shared<Model::LocalOfferwallService>();
    OrvOfferwall::SetService(wall);
    clock->fn = [] { return OrvNetwork::SteadyClock().Seconds(); };  // the server answers in real time
  }
  void TearDown() override {
    OrvOfferwall::ResetStatics();
    CommonHeader::RestoreDefaultSettings();
    WebApiTest::TearDown();
  }
  // Init, then frames until the placement's content is ready.
  void Connect() {
    OrvOfferwall::Init();
    ASSERT_GE(RunUntil([] { return OrvOfferwall::MagicStonePlacement->IsContentReady(); }), 0);
  }
  // Raises the dismissal and runs frames until the reward request has ended.
  void DismissAndWait() {
    wall->Dismiss();
    ASSERT_TRUE(RunUntilReal([] { return !OrvOfferwall::m_bIsRequesting; }));
  }
  int Toasts() const { return static_cast<int>(popups->ToastPopupList.size()); }

  std::shared_ptr<Model::LocalOfferwallService> wall;
};

TEST_F(OfferwallTest, ConnectingSetsThePlayerAndPreloadsTheWall) {
  EXPECT_FALSE(OrvOfferwall::MagicStonePlacement);
  OrvOfferwall::ShowOfferwall();  // no placement yet: nothing
  EXPECT_FALSE(dm->AdsBackgroundFlag);
  Connect();
  EXPECT_EQ(wall->userId, dm->UniqueID);
  EXPECT_EQ(OrvOfferwall::MagicStonePlacement->Name(), "getmagicstone");
  EXPECT_EQ(OrvOfferwall::OfferwallURL(), server.BaseUrl() + "lumbrick/currency");
  EXPECT_TRUE(OrvOfferwall::HasInstance());

  OrvOfferwall::ShowOfferwall();
  EXPECT_TRUE(dm->AdsBackgroundFlag);
  EXPECT_EQ(wall->calls.back(), "ShowContent getmagicstone");
  // Pressed again before the next content is there: only asks for it.
  dm->AdsBackgroundFlag = false;
  OrvOfferwall::ShowOfferwall();
  EXPECT_TRUE(dm->AdsBackgroundFlag);
  EXPECT_EQ(wall->calls.back(), "RequestContent getmagicstone");
}

TEST_F(OfferwallTest, ADismissalPostsOneRewardRequestAndCreditsWhatTheServerSays) {
  Connect();
  server.Script("lumbrick/currency", {200, R"({"result":0,"rewards":25})"});
  const int32_t stones = dm->m_nMagicStone;
  DismissAndWait();
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].strMethod, "POST");
  EXPECT_EQ(requests[0].strPath, "lumbrick/currency");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(requests[0].strBody, R"({"app":"quillbarrow","os":"and","appVersion":)" +
                                     std::to_string(CommonHeader::GameVersion) + R"(,"uuid":"player-\"7\""})");
  EXPECT_EQ(dm->m_nMagicStone, stones + 25);
  ASSERT_EQ(Toasts(), 1);
}

// In the window the wall stays until the player closes its panel; the close is the dismissal.
TEST_F(OfferwallTest, ClosingThePanelIsTheDismissal) {
  const auto panel = std::make_shared<Model::LocalOfferwallPanel>();
  wall->panel = panel;
  wall->script.dismissSeconds = 0;  // the scripted wall would close at once
  engine::ui::UiTestDriver ui(*eng);
  const std::string close = std::string(Model::LocalOfferwallPanel::kRootName) + "/Offerwall/Close";
  server.Script("lumbrick/currency", {200, R"({"result":0,"rewards":25})"});
  const int32_t stones = dm->m_nMagicStone;
  Connect();
  OrvOfferwall::ShowOfferwall();
  EXPECT_TRUE(panel->Shown());
  Frames(120);
  EXPECT_TRUE(panel->Shown());
  EXPECT_TRUE(server.Requests().empty()) << "nothing asked before the player closes the wall";
  panel->Show([] { ADD_FAILURE() << "a second show while open is ignored"; });

  std::string why;
  ASSERT_TRUE(ui.Click(close, &why)) << why;
  EXPECT_FALSE(panel->Shown());
  ASSERT_GE(RunUntil([] { return OrvOfferwall::m_bIsRequesting; }), 0);
  ASSERT_TRUE(RunUntilReal([] { return !OrvOfferwall::m_bIsRequesting; }));
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(dm->m_nMagicStone, stones + 25);
  EXPECT_EQ(std::count(wall->calls.begin(), wall->calls.end(), "Dismissed"), 1);
  EXPECT_FALSE(ui.Click(close, &why)) << "the closed panel takes no more taps";
}

TEST_F(OfferwallTest, AnyOtherReplyGrantsNothingAndShowsNothing) {
  Connect();
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  for (const Case& c : {Case{"no stones waiting", 200, R"({"result":0,"rewards":0})"},
                        Case{"refused", 200, R"({"result":1,"rewards":9})"},
                        Case{"no rewards member", 200, R"({"result":0})"},
                        Case{"no result member", 200, R"({"rewards":9})"},
                        Case{"not JSON", 200, "rewards=25"},
                        Case{"server error", 500, R"({"result":0,"rewards":25})"}}) {
    SCOPED_TRACE(c.name);
    server.Script("lumbrick/currency", {c.status, c.body});
    const int32_t stones = dm->m_nMagicStone;
    DismissAndWait();
    EXPECT_EQ(dm->m_nMagicStone, stones);
    EXPECT_EQ(Toasts(), 0);
  }
}

// Init at every battle start adds the handlers again, so one dismissal reaches the
// handler twice in the same frame; only one request goes out.
TEST_F(OfferwallTest, TwoDismissalsInOneFrameMakeOneRequest) {
  OrvOfferwall::Init();
  Connect();
  server.Script("lumbrick/currency", {200, R"({"result":0,"rewards":3})", 0.2});
  const int32_t stones = dm->m_nMagicStone;
  DismissAndWait();
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(dm->m_nMagicStone, stones + 3);
}

TEST_F(OfferwallTest, AReplyAfterFiveRealSecondsIsIgnoredEvenWhilePaused) {
  Connect();
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused);
    server.Script("lumbrick/currency", {200, R"({"result":0,"rewards":25})", 0, true});
    clock->fn = nullptr;
    clock->now = 100;
    engine::Time::SetTimeScale(paused ? 0.f : 1.f);
    const int32_t stones = dm->m_nMagicStone;
    const std::size_t seen = server.Requests().size() + 1;
    wall->Dismiss();
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() >= seen; }));
    clock->now = 104.9;
    Frames(5);
    EXPECT_TRUE(OrvOfferwall::m_bIsRequesting);
    clock->now = 105.1;
    Frames(2);
    EXPECT_FALSE(OrvOfferwall::m_bIsRequesting);
    EXPECT_EQ(dm->m_nMagicStone, stones);
    EXPECT_EQ(Toasts(), 0);
  }
  engine::Time::SetTimeScale(1.f);
}

TEST_F(OfferwallTest, OnceTheComponentIsGoneNoNewOneIsMadeYetTheWallWorks) {
  Connect();
  engine::GameObject::Destroy(OrvOfferwall::Instance()->gameObject());
  Frames(1);
  EXPECT_TRUE(OrvOfferwall::IsDestroyed());
  EXPECT_EQ(OrvOfferwall::Instance(), nullptr);
  server.Script("lumbrick/currency", {200, R"({"result":0,"rewards":4})"});
  const int32_t stones = dm->m_nMagicStone;
  OrvOfferwall::ShowOfferwall();
  ASSERT_TRUE(RunUntilReal([&] { return !server.Requests().empty(); }));  // closed after 1 s
  ASSERT_TRUE(RunUntilReal([] { return !OrvOfferwall::m_bIsRequesting; }));
  EXPECT_EQ(dm->m_nMagicStone, stones + 4);
}

TEST(PostParameter, WritesTheFourMembersThenTheAddedOnes) {
  OrvModel::PostParameter p;
  p.addValue("placement", "getmagicstone");
  p.addValue("count", -2);
  p.finish();
  p.addValue("late", 1);
  EXPECT_EQ(p.text(), R"({"app":"quillbarrow","os":"and","appVersion":)" + std::to_string(CommonHeader::GameVersion) +
                          R"(,"uuid":"","placement":"getmagicstone","count":-2})");
}

}  // namespace
}  // namespace svtest
