#pragma once
// The online game service as the achievement rules see it: whether the player is signed
// in, and the report of an unlocked achievement.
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
};

// Stands in for the online service until its adapter exists: it keeps the sign-in state it
// is given and records every report instead of sending it.
class RecordingSocialService : public ISocialService {
 public:
  bool IsSignedIn() const override { return m_bLoginFlag; }
  void SetAchievement(std::string_view id, DefineEnum::SocialType /*type*/) override {
    if (m_bLoginFlag) reported.emplace_back(id);
  }

  void SetSignedIn(bool signedIn) { m_bLoginFlag = signedIn; }

  std::vector<std::string> reported;

 private:
  bool m_bLoginFlag = false;
};

}  // namespace data
