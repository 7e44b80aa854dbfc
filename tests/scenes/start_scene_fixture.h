#pragma once
// The start-up scenes on the headless engine with the built templates and texts, a private
// data folder and recording title services; "Main" is a stand-in that only counts its loads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../framework/framework_fixture.h"
#include "data/ports/title_services.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "scenes/start_scenes.h"

namespace scenetest {

class RecordingTitleServices : public data::ITitleServices {
 public:
  void GetCountry(std::function<void(std::string)> callback) override {
    calls.push_back("GetCountry");
    country = std::move(callback);
  }
  void GetPushToken(std::function<void(std::string)> callback) override {
    calls.push_back("GetPushToken");
    token = std::move(callback);
  }
  void SocialLogin() override { calls.push_back("SocialLogin"); }
  void SendSignIn() override {
    calls.push_back("SendSignIn");
    if (reply) reply();
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  std::vector<std::string> calls;
  std::function<void(std::string)> country, token;
  std::function<void()> reply;  // what the sign-in's answer does, at once
};

class StartSceneTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::Settings::Reload();
    scenes::RegisterLogoScene();
    scenes::RegisterTitleScene([this] { return services; });
    engine::SceneManager::RegisterScene("Main", [this] { ++mainLoads; });
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    engine::Settings::Reload();
  }
  std::shared_ptr<RecordingTitleServices> services = std::make_shared<RecordingTitleServices>();
  int mainLoads = 0;
};

}  // namespace scenetest
