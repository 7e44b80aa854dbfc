#include "services/social/social_port.h"

#include <string>

#include "services/social/social_manager.h"

namespace OrvSocial {

bool SocialPort::IsSignedIn() const {
  const SocialManager* sm = SocialManager::instance();
  return sm && sm->m_bLoginFlag;
}

void SocialPort::SetAchievement(std::string_view id, DefineEnum::SocialType type) {
  if (SocialManager* sm = SocialManager::instance()) sm->SetAchievement(std::string(id), type);
}

void SocialPort::Login(DefineEnum::SocialType type) {
  if (SocialManager* sm = SocialManager::instance()) sm->Login(type);
}

void SocialPort::ShowLeaderboard(DefineEnum::SocialType type) {
  if (SocialManager* sm = SocialManager::instance()) sm->ShowLeaderboard(type);
}

void SocialPort::ShowAchievement(DefineEnum::SocialType type) {
  if (SocialManager* sm = SocialManager::instance()) sm->ShowAchievement(type);
}

void SocialPort::ActionNewGameSaveRequest() {
  if (SocialManager* sm = SocialManager::instance()) sm->ActionNewGameSaveRequest();
}

void SocialPort::CloudDataLoad() { SocialManager::CloudDataLoad(); }

}  // namespace OrvSocial
