#pragma once
// The battle scene with the real menu tabs and the real popup stack, for the fairy popups
// and the store: every popup a row asks for is recorded, and kinds whose popups do not exist
// in this game yet can be handed a stand-in that counts its set-up calls.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/ports/framework_services.h"
#include "data/save/save_files.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_space.h"
#include "framework/lists/list_manager.h"
#include "framework/popup/popup_base.h"
#include "framework/popup/popup_manager.h"
#include "../battle/game_popups.h"
#include "menu_fixture.h"
#include "menus/menu_popups.h"

namespace menutest {

// Stands in for a gamble popup: counts the set-up the store calls.
class StandInGamble : public OrvPopup::PopupBase {
  QB_COMPONENT(StandInGamble)
 public:
  bool GambleMaterial() override {
    ++gambles;
    return true;
  }
  int gambles = 0;
};

class ShopTest : public MenuTest {
 public:
  void SetUp() override {
    MenuTest::SetUp();
    services.popups = battletest::GamePopupsWithoutBanner(log);
    menus::SetMenuPopupOpenerForTests([this](DefineEnum::PopupType type) -> engine::GameObject* {
      asked.push_back(type);
      if (refuse) return nullptr;
      if (standIns.count(type)) {
        engine::GameObject* g = engine::GameObject::Create(std::string("StandIn") + DefineEnum::PopupTypeName(type));
        standIns[type] = engine::MakeHandle(g->AddComponent<StandInGamble>());
        return g;
      }
      OrvPopup::PopupManager* manager = OrvPopup::PopupManager::instance();
      return manager ? manager->CreatePopup(type, DefineEnum::PopupAddType::Overlap) : nullptr;
    });
    // The go-to-store window is counted, not shown: the real one would cover the rows the
    // next step presses (its own tests are the popups').
    StandIn(DefineEnum::PopupType::GotoStorePopup);
  }
  void TearDown() override {
    menus::SetMenuPopupOpenerForTests(nullptr);
    MenuTest::TearDown();
  }
  void StartShop() {
    StartMenus();
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
    pm = OrvPopup::PopupManager::instance();
    ASSERT_NE(pm, nullptr);
  }
  // A kind answered by a stand-in gamble from now on.
  void StandIn(DefineEnum::PopupType type) { standIns[type] = {}; }
  int Gambles(DefineEnum::PopupType type) const {
    const auto it = standIns.find(type);
    return it != standIns.end() && it->second ? it->second->gambles : 0;
  }
  int Asked(DefineEnum::PopupType type) const {
    int n = 0;
    for (const auto t : asked) n += t == type;
    return n;
  }
  // The message of the text popup on top ("" when the top popup is another).
  std::string TopText() const {
    OrvPopup::PopupBase* top = pm->TopPopup();
    if (!top || top->gameObject()->name() != "TextPopup(Clone)") return "";
    return engine::ui::UiTestDriver::Text(top->gameObject()->Path() + "/Window/Text");
  }
  // A tap on this very object (rows of one list share a name, so a path finds the first):
  // false, and a failure, when something else is on top of it.
  bool Tap(engine::GameObject* target) {
    engine::Vec2 c[4];
    const auto* collider = target ? target->GetComponent<engine::ui::BoxCollider>() : nullptr;
    if (!collider || !collider->RootCorners(c)) {
      ADD_FAILURE() << "nothing to tap";
      return false;
    }
    const engine::ViewRect r = engine::ui::BoundsOf(c);
    const engine::Vec2 root{r.x + r.w / 2, r.y + r.h / 2};
    engine::GameObject* top = engine::ui::UIInputModule::HitTest(root);
    engine::ui::UiTestDriver ui(*eng);
    ui.Down(engine::ui::RootToDesign(root));
    ui.Frames(1);
    ui.Up(engine::ui::RootToDesign(root));
    ui.Frames(1);
    EXPECT_EQ(top, target) << target->Path() << " covered by " << (top ? top->Path() : "nothing");
    return top == target;
  }
  std::string SavePath() const { return data::SavePath(data::kSuperSaveDataFile); }
  bool Saved() const { return std::filesystem::exists(SavePath()); }
  void ForgetSave() const { std::filesystem::remove(SavePath()); }

  OrvPopup::PopupManager* pm = nullptr;
  std::vector<DefineEnum::PopupType> asked;
  std::map<DefineEnum::PopupType, engine::Handle<StandInGamble>> standIns;
  bool refuse = false;
};

}  // namespace menutest
