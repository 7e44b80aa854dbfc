#pragma once
// The online game service as the achievement rules see it, over the SocialManager.
#include <string_view>

#include "data/ports/social_service.h"

namespace OrvSocial {

class SocialPort : public data::ISocialService {
 public:
  bool IsSignedIn() const override;
  void SetAchievement(std::string_view id, DefineEnum::SocialType type) override;
};

}  // namespace OrvSocial
