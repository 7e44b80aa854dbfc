#pragma once
// The online game service as the game rules and the settings window see it, over the
// SocialManager.
#include <string_view>

#include "data/ports/social_service.h"

namespace OrvSocial {

class SocialPort : public data::ISocialService {
 public:
  bool IsSignedIn() const override;
  void SetAchievement(std::string_view id, DefineEnum::SocialType type) override;
  void Login(DefineEnum::SocialType type) override;
  void ShowLeaderboard(DefineEnum::SocialType type) override;
  void ShowAchievement(DefineEnum::SocialType type) override;
  void ActionNewGameSaveRequest() override;
  void CloudDataLoad() override;
};

}  // namespace OrvSocial
