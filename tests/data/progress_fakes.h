#pragma once
// Fakes of the screens and services the buff, reward, story and achievement rules report
// to, and a fixture that wires them to the game-state object with the fixture tables.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat_fakes.h"
#include "data/data_manager.h"
#include "data/ports/progress_ports.h"
#include "engine/core/object.h"
#include "stats_fakes.h"

namespace dmtest {

struct FakeProgressHud : data::IProgressHud {
  void AutoAttackBuff(bool flag) override { effects.push_back({"AutoAttackBuff", flag}); }
  void AutoHealBuff(bool flag) override { effects.push_back({"AutoHealBuff", flag}); }
  void AccSpeedBuff(bool flag) override { effects.push_back({"AccSpeedBuff", flag}); }
  bool SetBuffButtonTimeLabel(DefineEnum::StoreBuffType type, std::string_view text) override {
    if (!labelsExist) return false;
    timeLabels[type] = std::string(text);
    return true;
  }
  void ShowBuffAddPopup(DefineEnum::StoreBuffType type, int32_t depth, std::string_view text) override {
    bubbleShown[type] = true;
    bubbleShows.push_back({type, depth, std::string(text)});
  }
  void HideBuffAddPopup(DefineEnum::StoreBuffType type) override { bubbleShown[type] = false; }
  void PlayRewardNextProcess() override { ++playRewardNext; }
  void HideComebackGoldButton() override { ++comebackHidden; }
  void GotoAchievement() override { ++gotoAchievement; }
  void GotoStore() override { ++gotoStore; }
  void StartAchievementPop(std::string_view text) override { banners.emplace_back(text); }

  struct Bubble {
    DefineEnum::StoreBuffType type;
    int32_t depth;
    std::string text;
  };
  bool labelsExist = true;
  std::vector<std::pair<std::string, bool>> effects;
  std::map<DefineEnum::StoreBuffType, std::string> timeLabels;
  std::map<DefineEnum::StoreBuffType, bool> bubbleShown;
  std::vector<Bubble> bubbleShows;
  int playRewardNext = 0, comebackHidden = 0;
  int gotoAchievement = 0, gotoStore = 0;
  std::vector<std::string> banners;
};

struct FakeRewardPopups : data::IRewardPopups {
  bool OpenHudleRewardPopup(const std::vector<DefineStruct::HudleRewardInfo>& rewards) override {
    if (refuse) return false;
    hurdlePopups.push_back(rewards);
    return true;
  }
  void CreateToast(const std::string& msg) override { toasts.push_back(msg); }
  void DeletePrevToast() override {
    ++toastDeletes;
    toasts.clear();
  }
  bool refuse = false;
  std::vector<std::vector<DefineStruct::HudleRewardInfo>> hurdlePopups;
  std::vector<std::string> toasts;
  int toastDeletes = 0;
};

// Gives the set text, or the key in brackets.
struct FakeTexts : data::ITextSource {
  std::string GetText(const std::string& key) override {
    const auto it = texts.find(key);
    return it == texts.end() ? "[" + key + "]" : it->second;
  }
  std::map<std::string, std::string> texts;
};

struct FakeAchievementRows : data::IAchievementRows {
  void UpgradeAllCellAchievement(DefineEnum::ListViewType type, int32_t index) override {
    refreshes.push_back({type, index});
  }
  std::vector<std::pair<DefineEnum::ListViewType, int32_t>> refreshes;
};

// Every progress port wired, the five tab new-marks present and the frame period a
// quarter second.
template <class Base>
class ProgressFixture : public Base {
 public:
  void SetUp() override {
    Base::SetUp();
    this->backend->SetFramePeriod(kFrame);
    Wire(*this->dm);
  }

  void Wire(DataManager& d) {
    d.ProgressPorts.hud = hud;
    d.ProgressPorts.popups = popups;
    d.ProgressPorts.texts = texts;
    d.ProgressPorts.achievementRows = rows;
    d.ProgressPorts.social = social;
    d.BattlePorts.sound = sound;
    for (size_t i = 0; i < marks.size(); ++i) {
      if (!marks[i]) {
        marks[i] = engine::GameObject::Create("NewMark" + std::to_string(i));
        marks[i]->SetActive(false);
      }
      d.NewButtonObject[i] = marks[i];
    }
  }

  bool Mark(DefineEnum::GameNewButtonUIType type) const {
    const auto& mark = marks[static_cast<size_t>(DefineEnum::ToInt(type))];
    return mark && mark->activeSelf();
  }

  static constexpr float kFrame = 0.25f;

  std::shared_ptr<FakeProgressHud> hud = std::make_shared<FakeProgressHud>();
  std::shared_ptr<FakeRewardPopups> popups = std::make_shared<FakeRewardPopups>();
  std::shared_ptr<FakeTexts> texts = std::make_shared<FakeTexts>();
  std::shared_ptr<FakeAchievementRows> rows = std::make_shared<FakeAchievementRows>();
  std::shared_ptr<data::RecordingSocialService> social = std::make_shared<data::RecordingSocialService>();
  std::shared_ptr<FakeSound> sound = std::make_shared<FakeSound>();
  std::array<engine::Handle<engine::GameObject>, DefineEnum::ToInt(DefineEnum::GameNewButtonUIType::MAX)> marks{};
};

using ProgressTest = ProgressFixture<LoadedDataManagerTest>;

}  // namespace dmtest
