#pragma once
// What the buff, reward, story and achievement rules ask of the battle screen and of the
// interface framework. Each service is set when its owner comes up; every call through
// it is skipped while it is absent.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/define_enum.h"
#include "data/ports/developer_tools.h"
#include "data/ports/social_service.h"
#include "data/tables/table_records.h"

namespace data {

// The battle screen's controller: the effects of the buffs, the buff buttons with their
// offer bubbles, the play-reward countdown and the achievement banner.
class IProgressHud {
 public:
  virtual ~IProgressHud() = default;

  // The automatic sword attack, the automatic heal and the double game speed.
  virtual void AutoAttackBuff(bool flag) = 0;
  virtual void AutoHealBuff(bool flag) = 0;
  virtual void AccSpeedBuff(bool flag) = 0;
  // Writes the time left on the buff's button; false when that label no longer exists
  // (the battle scene has been left).
  virtual bool SetBuffButtonTimeLabel(DefineEnum::StoreBuffType type, std::string_view text) = 0;
  // Shows the buff's offer bubble at `depth` with its label at depth + 1 reading `text`.
  virtual void ShowBuffAddPopup(DefineEnum::StoreBuffType type, int32_t depth, std::string_view text) = 0;
  virtual void HideBuffAddPopup(DefineEnum::StoreBuffType type) = 0;

  // After a play-time reward was taken: restarts the countdown, or shows that all are done.
  virtual void PlayRewardNextProcess() = 0;
  // After the come-back gold was paid: its button leaves the battle screen.
  virtual void HideComebackGoldButton() = 0;
  // Switches the bottom menu to the achievement tab, showing the menu when it is hidden.
  virtual void GotoAchievement() = 0;
  // Switches the bottom menu to the store tab, showing the menu when it is hidden.
  virtual void GotoStore() = 0;
  // Runs the achievement banner with this text; the banner sets and clears
  // DataManager::AchievementPopFlag while it shows.
  virtual void StartAchievementPop(std::string_view text) = 0;
};

// The popup manager's part in the rewards and missions (signatures as PopupManager's).
class IRewardPopups {
 public:
  virtual ~IRewardPopups() = default;

  // Opens the hurdle reward popup (HudleRewardPopup, Overlap) showing these rewards; the
  // caller grants them. False when the popup manager refused the popup.
  virtual bool OpenHudleRewardPopup(const std::vector<DefineStruct::HudleRewardInfo>& rewards) = 0;
  virtual void CreateToast(const std::string& msg) = 0;
  // Removes the toasts of CreateToast still shown.
  virtual void DeletePrevToast() = 0;
};

// Texts by key in the current language (TextManager's lookup).
class ITextSource {
 public:
  virtual ~ITextSource() = default;

  // The empty string for a missing key.
  virtual std::string GetText(const std::string& codeKey) = 0;
};

// The achievement tab's rows.
class IAchievementRows {
 public:
  virtual ~IAchievementRows() = default;

  // Marks the achievement row of that condition (or every row, by the kind) for a redraw.
  virtual void UpgradeAllCellAchievement(DefineEnum::ListViewType type, int32_t index) = 0;
};

struct ProgressPorts {
  std::weak_ptr<IProgressHud> hud;
  std::weak_ptr<IRewardPopups> popups;
  std::weak_ptr<ITextSource> texts;
  std::weak_ptr<IAchievementRows> achievementRows;
  std::weak_ptr<ISocialService> social;
  // Set by the battle only in developer mode.
  std::weak_ptr<IDeveloperTools> developer;
};

}  // namespace data
