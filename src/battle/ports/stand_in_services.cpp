#include "battle/ports/stand_in_services.h"

#include <map>

#include "data/data_manager.h"
#include "data/tables/text_table.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/saturate.h"
#include "engine/templates/template_cache.h"
#include "engine/ui/label.h"

using namespace DefineEnum;

namespace battle {

int ServiceLog::Count(std::string_view prefix) const {
  int n = 0;
  for (const std::string& call : calls)
    if (std::string_view(call).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

std::string MonsterTemplatePath(std::string_view prefabName) {
  return "Prefab/Object/Monster/" + std::string(prefabName);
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

class StandInPopups : public IPopups, Recorder {
 public:
  using Recorder::Recorder;
  bool CreatePopup(PopupType type, PopupAddType add) override {
    Record(std::string("CreatePopup ") + PopupTypeName(type) + " " + Num(ToInt(add)));
    return true;
  }
  void CreateTextPopup(const std::string& text, PopupAddType) override { Record("CreateTextPopup " + text); }
  int32_t PopupOpenCount() const override { return 0; }
  bool IsActivePopup(PopupType) const override { return false; }
  bool AndroidBackKeyPopupCheck() override { return false; }
  void PopupSetting() override { Record("PopupSetting"); }
};

// English texts of the built text table, read on first use.
class StandInTexts : public ITexts {
 public:
  std::string GetText(std::string_view key) const override {
    if (!m_loaded) {
      m_loaded = true;
      const data::TableLoadResult result = data::ReadTextData(
          [](const std::string& path) { return engine::Resources::LoadBytes(path); }, m_table);
      if (!result.ok()) engine::log::Warning("texts: " + result.ToString());
    }
    return m_table.GetText(OrvCountryCode::US, std::string(key));
  }
  void SetFont(engine::ui::Label&) const override {}

 private:
  mutable bool m_loaded = false;
  mutable data::TextTable m_table;
};

class StandInSounds : public ISounds, Recorder {
 public:
  using Recorder::Recorder;
  void Initialize() override { Record("SoundInitialize"); }
  void PlaySound(int32_t s, bool, float, float) override { Record("PlaySound " + Num(s)); }
  void PlayBGM(int32_t track) override { Record("PlayBGM " + Num(track)); }
};

class StandInIndicator : public IIndicator, Recorder {
 public:
  using Recorder::Recorder;
  void SetIndicator(bool on) override {
    m_on = on;
    Record(std::string("SetIndicator ") + (on ? "on" : "off"));
  }
  bool IsShown() const override { return m_on; }

 private:
  bool m_on = false;
};

// Caches the templates of the current wave list by the rows' monster index.
class StandInTemplates : public ITemplateCache, Recorder {
 public:
  using Recorder::Recorder;
  void GeneralResourceLoad() override { Record("GeneralResourceLoad"); }
  void GameStartMonsterObjectInitialize() override {
    m_cache.clear();
    const DataManager* dm = DataManager::instance();
    if (!dm) return;
    const int64_t offset = static_cast<int64_t>(dm->m_nTotalLevel - 1) * data::kMonsterRowsPerTier;
    for (const DefineStruct::WaveData& row : dm->vGameWaveData) {
      if (m_cache.count(row.nMonsterIndex)) continue;
      const int64_t statRow = row.nMonsterIndex + offset;
      if (statRow < 0 || statRow >= static_cast<int64_t>(dm->vMonsterStat.size())) continue;
      const std::string& name = dm->vMonsterStat[static_cast<size_t>(statRow)].strPrefabName;
      if (auto t = engine::templates::TemplateCache::Load(MonsterTemplatePath(name))) m_cache[row.nMonsterIndex] = t;
    }
  }
  std::shared_ptr<const engine::templates::Template> GetMonsterObject(int32_t index) const override {
    const auto it = m_cache.find(index);
    return it == m_cache.end() ? nullptr : it->second;
  }

 private:
  std::map<int32_t, std::shared_ptr<const engine::templates::Template>> m_cache;
};

class StandInEffects : public IEffects, Recorder {
 public:
  using Recorder::Recorder;
  void EffectInitialize() override { Record("EffectInitialize"); }
  void PlayEffect(EffectType type, engine::Vec3) override { Record("PlayEffect " + Num(ToInt(type))); }
  void UIEffect(EffectType type, engine::GameObject*) override { Record("UIEffect " + Num(ToInt(type))); }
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

// Nothing to claim, play or count but the kill counter.
class StandInProgress : public IProgressRules {
 public:
  void SetStoryGoldBonus() override {}
  void AchievementInitialize() override {}
  void Storyinitialize() override {}
  void PlayRewardInitialize() override {}
  void BuffItemActiveInitialize() override {}
  int32_t GetStoryMissionPercent(int32_t) const override { return 0; }
  int32_t GetShowStoryFlag() override { return -1; }
  bool HudleReward() override { return false; }
  void AddMonsterKill(int32_t index) override {
    DataManager* dm = DataManager::instance();
    if (!dm || dm->eGameMode == GameMode::Boss) return;
    const int64_t row = static_cast<int64_t>(index) - static_cast<int64_t>(dm->m_nTotalLevel - 1) * data::kMonsterRowsPerTier;
    if (row < 0 || row >= data::kMonsterRowsPerTier) return;
    int32_t& kills = dm->m_vMonsterDeathCountData[static_cast<int32_t>(row)];
    kills = engine::SaturateAdd32(kills, 1);
  }
};

}  // namespace

BattleServices MakeStandInServices(const std::shared_ptr<ServiceLog>& log) {
  BattleServices s;
  s.progress = std::make_shared<StandInProgress>();
  s.popups = std::make_shared<StandInPopups>(log);
  s.texts = std::make_shared<StandInTexts>();
  s.sounds = std::make_shared<StandInSounds>(log);
  s.indicator = std::make_shared<StandInIndicator>(log);
  s.templates = std::make_shared<StandInTemplates>(log);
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
