#pragma once
// The online game service as the game rules and the settings window see it: whether the
// player is signed in, the report of an unlocked achievement, sign-in, the service's own
// screens and the cloud save and load.
#include <string>
#include <string_view>
#include <vector>

#include "data/define_enum.h"

namespace data {

class ISocialService {
 public:
  virtual ~ISocialService() = default;

  // True while signed in (m_bLoginFlag).
  virtual bool IsSignedIn() const = 0;
  // Reports the achievement with this identifier as unlocked (progress 100). Reporting an
  // unlocked achievement again changes nothing at the service.
  virtual void SetAchievement(std::string_view id, DefineEnum::SocialType type) = 0;

  virtual void Login(DefineEnum::SocialType type) = 0;
  // The service's leaderboards and achievements screens; nothing while signed out.
  virtual void ShowLeaderboard(DefineEnum::SocialType type) = 0;
  virtual void ShowAchievement(DefineEnum::SocialType type) = 0;
  // Copies the save file to a new cloud snapshot; its outcome is reported by a text popup.
  virtual void ActionNewGameSaveRequest() = 0;
  // Opens the snapshot picker; a loaded snapshot replaces the save and restarts at "Logo".
  virtual void CloudDataLoad() = 0;
};

// Stands in for the online service until its adapter exists: it keeps the sign-in state it
// is given and records every report instead of sending it.
class RecordingSocialService : public ISocialService {
 public:
  bool IsSignedIn() const override { return m_bLoginFlag; }
  void SetAchievement(std::string_view id, DefineEnum::SocialType /*type*/) override {
    if (m_bLoginFlag) reported.emplace_back(id);
  }

  void Login(DefineEnum::SocialType /*type*/) override { requests.emplace_back("Login"); }
  void ShowLeaderboard(DefineEnum::SocialType /*type*/) override { requests.emplace_back("ShowLeaderboard"); }
  void ShowAchievement(DefineEnum::SocialType /*type*/) override { requests.emplace_back("ShowAchievement"); }
  void ActionNewGameSaveRequest() override { requests.emplace_back("ActionNewGameSaveRequest"); }
  void CloudDataLoad() override { requests.emplace_back("CloudDataLoad"); }

  void SetSignedIn(bool signedIn) { m_bLoginFlag = signedIn; }

  std::vector<std::string> reported;
  // The other requests by name, in order.
  std::vector<std::string> requests;

 private:
  bool m_bLoginFlag = false;
};

}  // namespace data
