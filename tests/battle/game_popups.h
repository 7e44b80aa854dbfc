#pragma once
// The game's popup manager for the battle tests of other windows: everything opens but the
// cross-promotion window, which pauses the game 1.5 s after every start of the scene from
// wave 10 on (tests/popups open it in the scene).
#include <memory>
#include <string>

#include "battle/ports/framework_services.h"

namespace battletest {

class PopupsWithoutBanner : public battle::IPopups {
 public:
  explicit PopupsWithoutBanner(std::shared_ptr<battle::IPopups> inner) : m_inner(std::move(inner)) {}
  bool CreatePopup(DefineEnum::PopupType type, DefineEnum::PopupAddType add) override {
    return type != DefineEnum::PopupType::BannerPopup && m_inner->CreatePopup(type, add);
  }
  void CreateTextPopup(const std::string& text, DefineEnum::PopupAddType add) override {
    m_inner->CreateTextPopup(text, add);
  }
  void CreateToast(const std::string& text) override { m_inner->CreateToast(text); }
  void CreateBossToast(const std::string& a, const std::string& b) override { m_inner->CreateBossToast(a, b); }
  int32_t PopupOpenCount() const override { return m_inner->PopupOpenCount(); }
  bool IsActivePopup(DefineEnum::PopupType type) const override { return m_inner->IsActivePopup(type); }
  bool AndroidBackKeyPopupCheck() override { return m_inner->AndroidBackKeyPopupCheck(); }
  void PopupSetting() override { m_inner->PopupSetting(); }

 private:
  std::shared_ptr<battle::IPopups> m_inner;
};

inline std::shared_ptr<battle::IPopups> GamePopupsWithoutBanner(const std::shared_ptr<battle::ServiceLog>& log) {
  return std::make_shared<PopupsWithoutBanner>(battle::MakeGameServices(log).popups);
}

}  // namespace battletest
