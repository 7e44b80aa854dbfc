#pragma once
// The battle scene with the real menu tabs over its tab bar, the stand-in services recording
// what the rows ask of them, and a recording floating-text port.
#include <filesystem>
#include <string>

#include "../battle/battle_fixture.h"
#include "../battle/command_run.h"
#include "data/save/save_files.h"
#include "data/ports/battle_ports.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "menus/characer_cell_up_object.h"
#include "menus/character_cell_object.h"
#include "menus/menu_tabs.h"
#include "menus/pet_cell_object.h"
#include "framework/buttons/skill_up_button_anim.h"
#include "menus/skill_cell_object.h"

namespace menutest {

class RecordingHudEffects : public data::IHudEffects {
 public:
  explicit RecordingHudEffects(std::shared_ptr<battle::ServiceLog> log) : m_log(std::move(log)) {}
  void HudEffect(DefineEnum::EffectType type, engine::GameObject*, int32_t, bool) override {
    m_log->Add("HudEffect " + std::to_string(DefineEnum::ToInt(type)));
  }

 private:
  std::shared_ptr<battle::ServiceLog> m_log;
};

inline constexpr const char* kCharacterPanel = "UIRoot/Hud/Tabs/TabPanels/CharacterPanel/Content/CellPanel";
inline constexpr const char* kSkillPanel = "UIRoot/Hud/Tabs/TabPanels/SkillPanel/Content/CellPanel";

class MenuTest : public battletest::BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    services.menus = menus::MakeMenuTabs();
  }
  // The scene with its tabs built, the recording floating texts, and a clean log.
  void StartMenus() {
    StartScene();
    Frames(1);
    dm->BattlePorts.effects = hudEffects;
    log->calls.clear();
  }

  engine::GameObject* CharacterRow(size_t slot) const { return dm->CharacterCellObjects[slot].get(); }
  menus::StatUpgradeCell* StatRow(size_t slot) const {
    engine::GameObject* row = CharacterRow(slot);
    return row ? row->GetComponent<menus::StatUpgradeCell>() : nullptr;
  }
  CharacerCellUpObject* Header() const {
    engine::GameObject* panel = engine::ui::UiTestDriver::Find(kCharacterPanel);
    engine::GameObject* header = panel ? panel->FindChild("CharacterCellObjectUp(Clone)") : nullptr;
    return header ? header->GetComponent<CharacerCellUpObject>() : nullptr;
  }
  std::vector<SkillCellObject*> SkillRows() const {
    std::vector<SkillCellObject*> rows;
    if (engine::GameObject* panel = engine::ui::UiTestDriver::Find(kSkillPanel))
      for (size_t i = 0; i < panel->childCount(); ++i)
        if (auto* cell = panel->GetChild(i)->GetComponent<SkillCellObject>()) rows.push_back(cell);
    return rows;
  }
  static std::string Text(const engine::Handle<engine::ui::Label>& label) { return label ? label->text() : ""; }
  static std::string Picture(const engine::Handle<engine::ui::Sprite>& s) { return s ? s->spriteName() : ""; }
  bool Press(const std::string& path) {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const bool pressed = ui.Click(path, &why);
    EXPECT_TRUE(pressed) << path << ": " << why;
    return pressed;
  }
  // Scrolls the row's list, as a drag would, so that the row stands in the middle of the view.
  static void ScrollTo(engine::GameObject* row) {
    engine::GameObject* panel = row ? row->parent() : nullptr;
    auto* view = panel ? panel->GetComponent<engine::ui::ScrollView>() : nullptr;
    if (!view || panel->childCount() == 0) return;
    const auto height = [](engine::GameObject* g) {
      const auto* w = g->GetComponent<engine::ui::Widget>();
      return w ? static_cast<float>(w->height()) : 0.f;
    };
    engine::GameObject* first = panel->GetChild(0);
    const float top = first->localPosition().y + height(first) * 0.5f;
    view->SetScrollOffset(top - row->localPosition().y - menus::kTabContentHeight * 0.5f);
  }
  bool PressOnRow(engine::GameObject* row, const std::string& child) {
    ScrollTo(row);
    return Press(row->Path() + "/" + child);
  }
  // The next autosave as the save tool reads it back (the file written before is removed
  // first); null when none came within 12 s.
  nlohmann::json NextAutosave() {
    const std::string saved = data::SavePath(data::kSuperSaveDataFile);
    std::filesystem::remove(saved);
    const int autosaves = gm->m_nAutoSaveCount;
    if (!RunUntil([&] { return gm->m_nAutoSaveCount > autosaves; }, 60 * 12)) return nullptr;
    return battletest::DumpSave(saved);
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : log->calls) n += c == call;
    return n;
  }

  std::shared_ptr<RecordingHudEffects> hudEffects = std::make_shared<RecordingHudEffects>(log);
};

}  // namespace menutest
