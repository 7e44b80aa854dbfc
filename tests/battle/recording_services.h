#pragma once
// Recording fakes of the interface framework's popup stack, sounds and busy indicator, for
// tests that check what the battle asks of them. A popup opened here stays open until the
// test closes it.
#include <map>
#include <memory>
#include <string>

#include "battle/ports/controller_services.h"
#include "battle/ports/stand_in_services.h"

namespace battletest {

class RecordingPopups : public battle::IPopups {
 public:
  explicit RecordingPopups(std::shared_ptr<battle::ServiceLog> log) : m_log(std::move(log)) {}
  bool CreatePopup(DefineEnum::PopupType type, DefineEnum::PopupAddType) override {
    m_log->Add(std::string("CreatePopup ") + DefineEnum::PopupTypeName(type));
    if (keepOpen) ++open[type];
    return true;
  }
  void CreateTextPopup(const std::string& text, DefineEnum::PopupAddType) override {
    m_log->Add("CreateTextPopup " + text);
  }
  void CreateToast(const std::string& text) override { m_log->Add("CreateToast " + text); }
  void CreateBossToast(const std::string& line1, const std::string& line2) override {
    m_log->Add("CreateBossToast " + line1 + " / " + line2);
  }
  int32_t PopupOpenCount() const override {
    int32_t n = 0;
    for (const auto& [type, count] : open) n += count;
    return n;
  }
  bool IsActivePopup(DefineEnum::PopupType type) const override {
    const auto it = open.find(type);
    return it != open.end() && it->second > 0;
  }
  // The back key closes the popup opened last of the kinds still open.
  bool AndroidBackKeyPopupCheck() override {
    for (auto& [type, count] : open)
      if (count > 0) {
        --count;
        m_log->Add(std::string("BackKeyClosed ") + DefineEnum::PopupTypeName(type));
        return true;
      }
    return false;
  }
  void PopupSetting() override {}
  void Close(DefineEnum::PopupType type) { open[type] = 0; }

  bool keepOpen = false;
  std::map<DefineEnum::PopupType, int> open;

 private:
  std::shared_ptr<battle::ServiceLog> m_log;
};

class RecordingSounds : public battle::ISounds {
 public:
  explicit RecordingSounds(std::shared_ptr<battle::ServiceLog> log) : m_log(std::move(log)) {}
  void Initialize() override {}
  void PlaySound(int32_t sound, bool, float, float) override { m_log->Add("PlaySound " + std::to_string(sound)); }
  void PlayBGM(int32_t track) override { m_log->Add("PlayBGM " + std::to_string(track)); }

 private:
  std::shared_ptr<battle::ServiceLog> m_log;
};

class RecordingIndicator : public battle::IIndicator {
 public:
  void SetIndicator(bool on) override { shown = on; }
  bool IsShown() const override { return shown; }
  bool shown = false;
};

}  // namespace battletest
