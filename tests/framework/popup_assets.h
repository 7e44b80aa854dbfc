#pragma once
// A private asset folder for popup tests: the game's text popup and toast templates, and
// fixture templates for popup kinds (a FixturePopup that opens with Scale2).
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/temp_assets.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_cache.h"
#include "framework/popup/popup_base.h"

namespace fwtest {

// Counts its operations; opens with Scale2 like most of the game's popups.
class FixturePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(FixturePopup)
 public:
  void InitializePopup() override {
    BindPopupParts();
    SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
    ++initializes;
  }
  void CreateInit() override { ++createInits; }
  void StartPopup() override { ++starts; }
  int initializes = 0, createInits = 0, starts = 0;
};

// Registered once in each test program that includes this header.
inline const bool kFixturePopupRegistered = engine::templates::ComponentRegistry::Register<FixturePopup>(
    "FixturePopup", [](engine::templates::TypeBuilder<FixturePopup>& r) { r.Inherit<OrvPopup::PopupBase>(); });

inline std::string FixturePopupJson(const std::string& name) {
  return R"({ "name": ")" + name + R"(",
  "components": [ { "type": "Panel" }, { "type": "FixturePopup" } ],
  "children": [
    { "name": "BackgroundPanel", "active": false },
    { "name": "Window", "components": [
        { "type": "Sprite", "width": 400, "height": 300 },
        { "type": "TweenScale", "enabled": false, "duration": 0.3 },
        { "type": "TweenAlpha", "enabled": false, "duration": 0.3 } ] } ] })";
}

class PopupAssets {
 public:
  PopupAssets() : m_assets(std::make_unique<qbtest::TempAssets>()) {
    engine::templates::TemplateCache::Clear();
    for (const char* name : {"TextPopup", "ToastPopup"}) {
      std::ifstream in(std::string(QB_SOURCE_ROOT) + "/assets/Prefab/Popup/" + name + ".json");
      std::stringstream text;
      text << in.rdbuf();
      m_assets->Write(std::string("Prefab/Popup/") + name + ".json", text.str());
    }
  }
  ~PopupAssets() { engine::templates::TemplateCache::Clear(); }
  // A fixture popup under "Prefab/Popup/<name>".
  void AddPopup(const std::string& name) const {
    m_assets->Write("Prefab/Popup/" + name + ".json", FixturePopupJson(name));
  }
  const qbtest::TempAssets& assets() const { return *m_assets; }

 private:
  std::unique_ptr<qbtest::TempAssets> m_assets;
};

}  // namespace fwtest
