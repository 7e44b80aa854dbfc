#include "battle/ports/framework_services.h"

#include "data/ports/battle_ports.h"
#include "framework/popup/indicator.h"
#include "framework/popup/popup_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"

using namespace DefineEnum;

namespace battle {

namespace {

class FrameworkPopups : public IPopups {
 public:
  bool CreatePopup(PopupType type, PopupAddType add) override {
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    return pm && pm->CreatePopup(type, add) != nullptr;
  }
  void CreateTextPopup(const std::string& text, PopupAddType add) override {
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CreateTextPopup(text, add);
  }
  void CreateToast(const std::string& text) override {
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CreateToast(text);
  }
  void CreateBossToast(const std::string& line1, const std::string& line2) override {
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CreateBossToast(line1, line2);
  }
  int32_t PopupOpenCount() const override {
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    return pm ? pm->PopupOpenCount() : 0;
  }
  bool IsActivePopup(PopupType type) const override {
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    return pm && pm->IsActivePopup(type);
  }
  bool AndroidBackKeyPopupCheck() override {
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    return pm && pm->AndroidBackKeyPopupCheck();
  }
  void PopupSetting() override {
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->PopupSetting();
  }
};

class FrameworkTexts : public ITexts {
 public:
  explicit FrameworkTexts(size_t requiredEntries) : m_nRequiredEntries(requiredEntries) {}
  std::string GetText(std::string_view key) const override {
    OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
    return tm ? tm->GetText(std::string(key)) : std::string();
  }
  void SetFont(engine::ui::Label& label) const override {
    if (OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance()) tm->SetFont(&label);
  }
  data::TableLoadResult CheckTextTable() override {
    OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
    return tm ? tm->CheckTexts(m_nRequiredEntries) : data::TableLoadResult{};
  }

 private:
  size_t m_nRequiredEntries;
};

// Also the combat rules' sound player.
class FrameworkSounds : public ISounds, public data::ISoundPlayer {
 public:
  void Initialize() override {
    if (OrvSound::SoundManager* sm = OrvSound::SoundManager::instance()) sm->Initialize();
  }
  void PlaySound(int32_t sound, bool loop, float volume, float pitch) override {
    if (OrvSound::SoundManager* sm = OrvSound::SoundManager::instance())
      sm->PlaySound(static_cast<OrvSound::eSound>(sound), loop, volume, pitch);
  }
  void PlayBGM(int32_t track) override {
    if (OrvSound::SoundManager* sm = OrvSound::SoundManager::instance())
      sm->PlayBGM(static_cast<OrvSound::eSound>(track));
  }
};

class FrameworkIndicator : public IIndicator {
 public:
  void SetIndicator(bool on) override {
    if (Indicator* i = Indicator::instance()) i->SetIndicator(on);
  }
  bool IsShown() const override {
    const Indicator* i = Indicator::instance();
    return i && i->m_bIndicatorFlag;
  }
};

class FrameworkTemplates : public ITemplateCache {
 public:
  void GeneralResourceLoad() override { ResourceManager::GetInstance()->GeneralResourceLoad(); }
  void GameStartMonsterObjectInitialize() override {
    ResourceManager::GetInstance()->GameStartMonsterObjectInitialize();
  }
  std::shared_ptr<const engine::templates::Template> GetMonsterObject(int32_t monsterIndex) const override {
    return ResourceManager::GetInstance()->GetMonsterObject(monsterIndex);
  }
  void BossGameStartLoadMonsterObject(int32_t monsterIndex, const std::string& prefabName) override {
    ResourceManager::GetInstance()->BossGameStartLoadMonsterObject(monsterIndex, prefabName);
  }
};

class FrameworkProgressTexts : public data::ITextSource {
 public:
  std::string GetText(const std::string& codeKey) override {
    OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
    return tm ? tm->GetText(codeKey) : std::string();
  }
};

// The hurdle reward popup fills itself; opening it is what the rules ask.
class FrameworkRewardPopups : public data::IRewardPopups {
 public:
  bool OpenHudleRewardPopup(const std::vector<DefineStruct::HudleRewardInfo>& /*rewards*/) override {
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    return pm && pm->CreatePopup(PopupType::HudleRewardPopup, PopupAddType::Overlap) != nullptr;
  }
  void CreateToast(const std::string& msg) override {
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CreateToast(msg);
  }
  void DeletePrevToast() override {
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->DeletePrevToast();
  }
};

}  // namespace

BattleServices MakeGameServices(const std::shared_ptr<ServiceLog>& log, size_t requiredTextEntries) {
  BattleServices s = MakeStandInServices(log);
  s.popups = std::make_shared<FrameworkPopups>();
  s.texts = std::make_shared<FrameworkTexts>(requiredTextEntries);
  s.sounds = std::make_shared<FrameworkSounds>();
  s.indicator = std::make_shared<FrameworkIndicator>();
  s.templates = std::make_shared<FrameworkTemplates>();
  s.progressTexts = std::make_shared<FrameworkProgressTexts>();
  s.rewardPopups = std::make_shared<FrameworkRewardPopups>();
  return s;
}

}  // namespace battle
