#include "battle/ports/stand_in_services.h"

using namespace DefineEnum;

namespace battle {

int ServiceLog::Count(std::string_view prefix) const {
  int n = 0;
  for (const std::string& call : calls)
    if (std::string_view(call).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

namespace {

std::string Num(int64_t v) { return std::to_string(v); }

class Recorder {
 public:
  explicit Recorder(std::shared_ptr<ServiceLog> log) : m_log(std::move(log)) {}

 protected:
  void Record(std::string line) const {
    if (m_log) m_log->Add(std::move(line));
  }

 private:
  std::shared_ptr<ServiceLog> m_log;
};

class StandInEffects : public IEffects, Recorder {
 public:
  using Recorder::Recorder;
  void EffectInitialize() override { Record("EffectInitialize"); }
  void PlayEffect(EffectType type, engine::Vec3) override { Record("PlayEffect " + Num(ToInt(type))); }
  void UIEffect(EffectType type, engine::GameObject*) override { Record("UIEffect " + Num(ToInt(type))); }
  void ItemGetHudEffect(engine::GameObject*, int32_t material, int32_t count) override {
    Record("ItemGetHudEffect " + Num(material) + " " + Num(count));
  }
  void RuneGetHudEffect(engine::GameObject*, RuneType type, int32_t count) override {
    Record("RuneGetHudEffect " + Num(ToInt(type)) + " " + Num(count));
  }
};

class StandInMenus : public IMenus, Recorder {
 public:
  using Recorder::Recorder;
  void StoryTabAddList() override { Record("StoryTabAddList"); }
};

class StandInTutorial : public ITutorial, Recorder {
 public:
  using Recorder::Recorder;
  void TutorialStart(TutorialType type) override { Record("TutorialStart " + Num(ToInt(type))); }
  void TutorialEnd(TutorialType type, bool) override { Record("TutorialEnd " + Num(ToInt(type))); }
  void SetCharacterUpgradeType(TutorialType type) override { Record("CharacterUpgradeType " + Num(ToInt(type))); }
};

class StandInStory : public IStoryPlayer, Recorder {
 public:
  using Recorder::Recorder;
  bool PlayStory(int32_t scenario) override {
    Record("PlayStory " + Num(scenario));
    return false;
  }
};

// The advertising service is absent: nothing plays.
class StandInAds : public IAds, Recorder {
 public:
  using Recorder::Recorder;
  bool ShowAd(std::function<void(bool)>) override {
    Record("ShowAd");
    return false;
  }
  void SetInterstitialFlag(bool) override {}
  void InterstitialShow() override { Record("InterstitialShow"); }
  void ChangeBottomBannerState(bool shown) override { Record(std::string("Banner ") + (shown ? "on" : "off")); }
};

class StandInSocial : public ISocial, Recorder {
 public:
  using Recorder::Recorder;
  void SetLeaderBoardScore(const std::string& id, int64_t score) override {
    Record("SetLeaderBoardScore " + id + " " + Num(score));
  }
};

class StandInOfferwall : public IOfferwall, Recorder {
 public:
  using Recorder::Recorder;
  void Init() override { Record("OfferwallInit"); }
};

}  // namespace

BattleServices MakeStandInServices(const std::shared_ptr<ServiceLog>& log) {
  BattleServices s;
  s.effects = std::make_shared<StandInEffects>(log);
  s.menus = std::make_shared<StandInMenus>(log);
  s.tutorial = std::make_shared<StandInTutorial>(log);
  s.story = std::make_shared<StandInStory>(log);
  s.ads = std::make_shared<StandInAds>(log);
  s.social = std::make_shared<StandInSocial>(log);
  s.offerwall = std::make_shared<StandInOfferwall>(log);
  return s;
}

}  // namespace battle
