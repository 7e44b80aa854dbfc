// NetworkManager against the stand-in server: what goes on the wire, when Receive runs and
// with what, and the real-time limit of 5 s.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "services/web_requests_port.h"
#include "web_fixture.h"

namespace {

using svtest::RecordingRequest;
using svtest::WebApiTest;

std::shared_ptr<RecordingRequest> Post(WebApiTest& t, const std::string& path) {
  auto r = std::make_shared<RecordingRequest>();
  r->url = t.server.BaseUrl() + path;
  r->body = R"({"a":"b"})";
  return r;
}

TEST_F(WebApiTest, PostsTheBodyWithTheOneContentTypeAndDeliversTheReplyOnce) {
  server.Script("echo", {200, R"({"result":0})"});
  auto r = Post(*this, "echo");
  nm->Web_Request(r, false);
  EXPECT_EQ(r->calls, 0);  // nothing before the transfer is polled
  ASSERT_TRUE(RunUntilReal([&] { return r->calls > 0; }));
  Frames(3);
  EXPECT_EQ(r->calls, 1);
  EXPECT_EQ(r->code, 0);
  EXPECT_EQ(r->result, R"({"result":0})");
  EXPECT_TRUE(r->m_bIsFinished);
  EXPECT_TRUE(r->m_bIsSuccess);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].strMethod, "POST");
  EXPECT_EQ(requests[0].strBody, R"({"a":"b"})");
  EXPECT_EQ(requests[0].Header("Content-Type"), "text/json");
  EXPECT_EQ(requests[0].Header("Expect"), "");
  EXPECT_EQ(nm->transfers().running(), 0u);
}

// Every failure is -1 with no reply text handed on as a reply.
TEST_F(WebApiTest, FailuresAreMinusOne) {
  struct Case {
    const char* name;
    qbtools::RouteScript script;
    bool scripted;
  };
  const Case cases[] = {
      {"server error", {500, R"({"result":0})"}, true},
      {"not found", {}, false},
      {"redirect", {302, ""}, true},
  };
  for (const Case& c : cases) {
    if (c.scripted) server.Script(c.name, c.script);
    auto r = Post(*this, c.name);
    nm->Web_Request(r, false);
    ASSERT_TRUE(RunUntilReal([&] { return r->calls > 0; })) << c.name;
    EXPECT_EQ(r->code, -1) << c.name;
    EXPECT_FALSE(r->m_bIsSuccess) << c.name;
    EXPECT_FALSE(r->error.empty()) << c.name;
  }
  // Nothing listens on the port any more.
  const std::string base = server.BaseUrl();
  server.Stop();
  auto r = std::make_shared<RecordingRequest>();
  r->url = base + "echo";
  nm->Web_Request(r, false);
  ASSERT_TRUE(RunUntilReal([&] { return r->calls > 0; }));
  EXPECT_EQ(r->code, -1);
}

TEST_F(WebApiTest, WithoutANetworkReceiveRunsInsideTheCall) {
  for (bool emptyAddress : {false, true}) {
    reach->reachable = emptyAddress;
    if (emptyAddress) nm->DefaultURL.clear();
    auto r = Post(*this, "echo");
    nm->Web_Request(r, false);
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->code, -1);
    EXPECT_EQ(r->result, "");
    EXPECT_TRUE(r->m_bIsFinished);
    EXPECT_FALSE(r->m_bIsSuccess);
  }
  EXPECT_TRUE(server.Requests().empty());
}

// The limit counts real time, so a paused game (time scale 0) still gives up.
TEST_F(WebApiTest, ASilentServerTimesOutAfterFiveRealSecondsEvenWhilePaused) {
  for (bool paused : {false, true}) {
    const std::string path = paused ? "silent-paused" : "silent";
    server.Script(path, {200, "{}", 0, true});
    engine::Time::SetTimeScale(paused ? 0.f : 1.f);
    clock->now = 100;
    auto r = Post(*this, path);
    nm->Web_Request(r, false);
    const std::size_t seen = paused ? 2 : 1;
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() >= seen; }));
    clock->now = 104.9;
    Frames(5);
    EXPECT_EQ(r->calls, 0) << path;
    clock->now = 105.1;
    Frames(1);
    EXPECT_EQ(r->calls, 1) << path;
    EXPECT_EQ(r->code, -1) << path;
    Frames(3);
    EXPECT_EQ(r->calls, 1) << path;
  }
  engine::Time::SetTimeScale(1.f);
  EXPECT_EQ(nm->transfers().running(), 0u);
}

// The clock jumps past 5 s at the very poll that finds the reply complete: the reply wins.
TEST_F(WebApiTest, AReplyCompleteAtThePollWinsOverTheTimeOut) {
  server.Script("late", {200, R"({"result":0})"});
  clock->fn = [this] {
    for (OrvNetwork::HttpTransfers::Id id = 1; id < 10; ++id)
      if (const auto* o = nm->transfers().Find(id); o && o->bDone) return 1000.0;
    return 0.0;
  };
  auto r = Post(*this, "late");
  nm->Web_Request(r, false);
  ASSERT_TRUE(RunUntilReal([&] { return r->calls > 0; }));
  EXPECT_EQ(r->code, 0);
  EXPECT_EQ(r->result, R"({"result":0})");
}

TEST_F(WebApiTest, DirectRequestGetsAndReportsNothing) {
  server.Script("logger/event", {200, "ok"});
  nm->Web_DirectRequest(server.BaseUrl() + "logger/event?appName=quillbarrow");
  nm->Web_DirectRequest("file:///etc/hostname");  // only web addresses are fetched
  ASSERT_TRUE(RunUntilReal([&] { return nm->transfers().running() == 0 && !server.Requests().empty(); }));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].strMethod, "GET");
  EXPECT_EQ(requests[0].strPath, "logger/event");
}

TEST_F(WebApiTest, AnOversizedReplyIsAFailure) {
  server.Script("huge", {200, std::string(OrvNetwork::HttpTransfers::kMaxReplyBytes + 10, 'x')});
  auto r = Post(*this, "huge");
  nm->Web_Request(r, false);
  ASSERT_TRUE(RunUntilReal([&] { return r->calls > 0; }));
  EXPECT_EQ(r->code, -1);
  EXPECT_EQ(r->result, "");
}

}  // namespace

namespace {

class ScreenRequest : public data::IWebRequest {
 public:
  std::string GetURL() const override { return "sign/coupon"; }
  std::string Request() const override { return R"({"CouponCode":"X"})"; }
  void Receive(int nResultCode, const std::string& strResult, const std::string&) override {
    ++calls;
    code = nResultCode;
    result = strResult;
  }
  int calls = 0, code = 99;
  std::string result;
};

// The screens' port sends to the web API's base address plus the request's path.
TEST_F(WebApiTest, TheScreensPortSendsThroughTheManager) {
  server.Script("sign/coupon", {200, R"({"result":-2})"});
  OrvNetwork::WebRequestsPort port;
  auto r = std::make_shared<ScreenRequest>();
  port.Web_Request(r);
  ASSERT_TRUE(RunUntilReal([&] { return r->calls > 0; }));
  EXPECT_EQ(r->code, 0);
  EXPECT_EQ(r->result, R"({"result":-2})");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].strPath, "sign/coupon");
  EXPECT_EQ(requests[0].strBody, R"({"CouponCode":"X"})");

  reach->reachable = false;
  auto offline = std::make_shared<ScreenRequest>();
  port.Web_Request(offline);
  EXPECT_EQ(offline->calls, 1);
  EXPECT_EQ(offline->code, -1);
}

}  // namespace
