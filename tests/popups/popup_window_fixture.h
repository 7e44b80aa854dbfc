#pragma once
// The popup scene with the built texts in English, popups opened from the game's own
// templates and pressed by path as a player would, and a stand-in "Logo" scene that counts
// the restarts.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/ui_test_driver.h"
#include "framework/framework_fixture.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"

namespace poptest {

class PopupWindowTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    pm = PopupScene();
    dm = DataManager::instance();
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
    texts = OrvTextLanguage::TextManager::instance();
    texts->LanguageStartUp();
    texts->TextInitialize();
    engine::SceneManager::RegisterScene("Logo", [this] { ++logoLoads; });
  }
  template <class T>
  T* Open(DefineEnum::PopupType type) {
    engine::GameObject* g = pm->CreatePopup(type, DefineEnum::PopupAddType::Overlap);
    Frames(30);
    return g ? g->GetComponent<T>() : nullptr;
  }
  // Taps a popup's object by its path under the popup parent.
  bool Click(const std::string& path) {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const bool clicked = ui.Click("UIRoot/PopupParent/" + path, &why);
    EXPECT_TRUE(clicked) << path << ": " << why;
    Frames(30);
    return clicked;
  }
  template <class T>
  bool TopIs() const {
    OrvPopup::PopupBase* top = pm->TopPopup();
    return top && top->gameObject()->GetComponent<T>();
  }

  OrvPopup::PopupManager* pm = nullptr;
  DataManager* dm = nullptr;
  OrvTextLanguage::TextManager* texts = nullptr;
  int logoLoads = 0;
};

}  // namespace poptest
