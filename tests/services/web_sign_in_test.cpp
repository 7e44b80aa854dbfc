// The sign-in request against the stand-in server: its body, and what each kind of reply
// does to the sign flag, the id and the stored settings.
#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "services/web_replies.h"
#include "services/web_requests.h"
#include "web_fixture.h"

namespace {

using DefineEnum::OrvCountryCode;
using OrvNetwork::Web_RegistPushToken;
using svtest::WebApiTest;

class SignInTest : public WebApiTest {
 public:
  // Sends the sign-in and runs frames until the sign flag is set or 5 s of real time pass.
  std::shared_ptr<Web_RegistPushToken> SignIn() {
    dm->bSignFlag = false;
    auto r = std::make_shared<Web_RegistPushToken>();
    nm->Web_Request(r, false);
    RunUntilReal([&] { return r->m_bIsFinished; });
    return r;
  }
  std::string SentBody() {
    const auto requests = server.Requests();
    return requests.empty() ? "" : requests.back().strBody;
  }
};

TEST_F(SignInTest, BodyMembersInOrder) {
  struct Case {
    const char* name;
    std::string uuid, token, mCountryCode;
    OrvCountryCode language;
    std::string body;
  };
  const Case cases[] = {
      {"all", "abc-1", "tok", "DE", OrvCountryCode::FR,
       R"({"app":"quillbarrow","os":"and","AppVersion":715,"uuid":"abc-1","token":"tok","country":"DE"})"},
      {"no id, no token, Korean", "", "", "", OrvCountryCode::KR,
       R"({"app":"quillbarrow","os":"and","AppVersion":715,"token":"","country":"ko"})"},
      {"no language", "x", "", "", OrvCountryCode::None,
       R"({"app":"quillbarrow","os":"and","AppVersion":715,"uuid":"x","token":""})"},
  };
  server.Script("sign/sign", {200, R"({"result":0})"});
  for (const Case& c : cases) {
    dm->UniqueID = c.uuid;
    dm->m_strToken = c.token;
    dm->mCountryCode = c.mCountryCode;
    dm->m_eCountryCode = c.language;
    SignIn();
    EXPECT_EQ(SentBody(), c.body) << c.name;
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().strMethod, "POST");
    EXPECT_EQ(requests.back().strPath, "sign/sign");
    EXPECT_EQ(requests.back().Header("Content-Type"), "text/json");
  }
}

TEST_F(SignInTest, TheLanguageGivesTheCountryWhenTheAndroidSideSentNone) {
  const std::pair<OrvCountryCode, const char*> codes[] = {
      {OrvCountryCode::US, "us"}, {OrvCountryCode::FR, "fr"}, {OrvCountryCode::ES, "es"}, {OrvCountryCode::KR, "ko"},
      {OrvCountryCode::JP, "jp"}, {OrvCountryCode::CN, "cn"}, {OrvCountryCode::TW, "tw"}};
  for (const auto& [code, text] : codes) EXPECT_EQ(OrvNetwork::SignInCountry("", code), text);
  EXPECT_EQ(OrvNetwork::SignInCountry("", static_cast<OrvCountryCode>(99)), std::nullopt);
  EXPECT_EQ(OrvNetwork::SignInCountry("jp", OrvCountryCode::KR), "jp");
}

TEST_F(SignInTest, ANewIdReplacesTheOldAndClearsTheSettings) {
  dm->UniqueID = "old-id";
  engine::Settings::SetString("UUID", "old-id");
  engine::Settings::SetString("Other", "1");
  server.Script("sign/sign", {200, R"({"result":0,"uuid":"new-id","purchased":1})"});
  SignIn();
  EXPECT_TRUE(dm->bSignFlag);
  EXPECT_EQ(dm->UniqueID, "new-id");
  EXPECT_EQ(engine::Settings::GetString("UUID"), "new-id");
  EXPECT_FALSE(engine::Settings::HasKey("Other"));
  EXPECT_TRUE(dm->PurchaseFlag);
  engine::Settings::Reload();  // written to disk, not only in memory
  EXPECT_EQ(engine::Settings::GetString("UUID"), "new-id");
}

TEST_F(SignInTest, TheSameIdOrAMalformedOneLeavesTheSettings) {
  const char* replies[] = {R"({"result":0,"uuid":"same-id","purchased":0})", R"({"result":0,"uuid":"has space"})",
                           R"({"result":0,"uuid":""})"};
  for (const char* reply : replies) {
    dm->UniqueID = "same-id";
    dm->PurchaseFlag = true;
    engine::Settings::SetString("Other", "1");
    server.Script("sign/sign", {200, reply});
    SignIn();
    EXPECT_TRUE(dm->bSignFlag) << reply;
    EXPECT_EQ(dm->UniqueID, "same-id") << reply;
    EXPECT_TRUE(engine::Settings::HasKey("Other")) << reply;
    EXPECT_TRUE(dm->PurchaseFlag) << reply;  // "purchased" 0 never clears it
  }
}

// Every outcome but an update notice signs in, so the touch to start always comes.
TEST_F(SignInTest, FailuresAndOtherResultsSignIn) {
  const qbtools::RouteScript scripts[] = {
      {200, R"({"result":7})"}, {500, R"({"result":1})"}, {200, "<html>garbage</html>"},
      {200, R"({"uuid":"x"})"}, {200, R"([1,2])"},
  };
  for (const auto& script : scripts) {
    server.Script("sign/sign", script);
    auto r = SignIn();
    EXPECT_TRUE(r->m_bIsFinished) << script.strBody;
    EXPECT_TRUE(dm->bSignFlag) << script.strBody;
    EXPECT_EQ(dm->UniqueID, "") << script.strBody;
  }
  // No network: signed in before Web_Request returns.
  reach->reachable = false;
  dm->bSignFlag = false;
  nm->Web_Request(std::make_shared<Web_RegistPushToken>(), false);
  EXPECT_TRUE(dm->bSignFlag);
}

TEST_F(SignInTest, ASilentServerSignsInAfterFiveSecondsAlsoWhilePaused) {
  server.Script("sign/sign", {200, "{}", 0, true});
  engine::Time::SetTimeScale(0.f);
  dm->bSignFlag = false;
  nm->Web_Request(std::make_shared<Web_RegistPushToken>(), false);
  ASSERT_TRUE(RunUntilReal([&] { return !server.Requests().empty(); }));
  Frames(3);
  EXPECT_FALSE(dm->bSignFlag);
  clock->now += 5.1;
  Frames(1);
  EXPECT_TRUE(dm->bSignFlag);
  engine::Time::SetTimeScale(1.f);
}

// A newer version is required: the notice opens and holds the sign flag; only a store or
// https address is kept for its OK button.
TEST_F(SignInTest, AnUpdateReplyOpensTheNoticeAndLeavesTheFlag) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"result":1,"marketURL":"market://details?id=com.marrowby.quillbarrow"})",
       "market://details?id=com.marrowby.quillbarrow"},
      {R"({"result":1,"marketURL":"file:///data/evil"})", ""},
  };
  for (const auto& [reply, kept] : cases) {
    dm->marketURL = "stale";
    server.Script("sign/sign", {200, reply});
    SignIn();
    EXPECT_FALSE(dm->bSignFlag) << reply;
    EXPECT_EQ(dm->marketURL, kept) << reply;
    EXPECT_TRUE(popups->IsActivePopup(DefineEnum::PopupType::AppUpdatePopup)) << reply;
    popups->CloseAllPopup();
    Frames(30);
  }
}

// The reply reader takes any bytes.
TEST(SignInReply, ReadsOnlyAnObjectWithAnIntegerResult) {
  EXPECT_FALSE(OrvNetwork::ParseSignInReply(""));
  EXPECT_FALSE(OrvNetwork::ParseSignInReply(std::string("\0\xff{", 3)));
  EXPECT_FALSE(OrvNetwork::ParseSignInReply(R"({"result":"one"})"));
  const auto r = OrvNetwork::ParseSignInReply(R"({"result":"1","marketURL":"market://details?id=x"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->result, 1);
  EXPECT_EQ(r->marketURL, "market://details?id=x");
  EXPECT_FALSE(r->uuid);
  EXPECT_FALSE(r->purchased);
}

}  // namespace
