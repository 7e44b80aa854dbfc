#pragma once
// A headless engine with the game-state object, the popup scene objects, the built texts,
// a private data folder and the stand-in web server on 127.0.0.1; the web API's clock is
// a hand-set one. Frames run with a real-time bound, since the server answers in real time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../framework/framework_fixture.h"
#include "engine/core/config.h"
#include "engine/core/settings.h"
#include "framework/popup/indicator.h"
#include "framework/text/text_manager.h"
#include "services/network_manager.h"
#include "web_server/web_server.h"

namespace svtest {

// The web API's clock, set by hand or computed by a test.
class TestClock : public engine::MonotonicClock {
 public:
  double Seconds() const override { return fn ? fn() : now; }
  double now = 0;
  std::function<double()> fn;
};

class Reachability : public OrvNetwork::INetworkReachability {
 public:
  bool IsReachable() const override { return reachable; }
  bool reachable = true;
};

// A request that only records what it was handed.
class RecordingRequest : public OrvNetwork::NetworkBase {
 public:
  std::string GetURL() override { return url; }
  std::string Request() override { return body; }
  void Receive(int nResultCode, const std::string& strResult, const std::string& strError) override {
    ++calls;
    code = nResultCode;
    result = strResult;
    error = strError;
  }
  std::string url, body = "{}";
  int calls = 0, code = 99;
  std::string result, error;
};

class WebApiTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    fwtest::FrameworkTest::SetUp();
    engine::Settings::Reload();
    ASSERT_TRUE(server.Start());
    dm = DataManager::instance();
    popups = PopupScene();
    OrvTextLanguage::TextManager::instance()->LanguageStartUp();
    nm = OrvNetwork::NetworkManager::instance();
    nm->DefaultURL = server.BaseUrl();
    nm->SetClock(clock);
    nm->SetReachability(reach);
  }
  void TearDown() override {
    server.Stop();
    fwtest::FrameworkTest::TearDown();
    engine::Settings::Reload();
  }

  // Runs frames until done() holds or 5 s of real time passed; true when it held.
  bool RunUntilReal(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) return false;
      eng->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  qbtools::WebServer server;
  std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
  std::shared_ptr<Reachability> reach = std::make_shared<Reachability>();
  DataManager* dm = nullptr;
  OrvPopup::PopupManager* popups = nullptr;
  OrvNetwork::NetworkManager* nm = nullptr;
};

}  // namespace svtest
