#pragma once
// The menu tabs of the battle scene as the battle reaches them (battle::IMenus): the tab
// panels over the bottom tab bar, each shown while its tab is the active one, with the
// character, skill, achievement and story tabs' lists. Tabs not built yet leave their place empty.
#include <memory>

#include "battle/ports/controller_services.h"
#include "engine/core/handle.h"

class StoryTabScript;

namespace menus {

// Design units: the tab panels' content area, above the tab bar.
inline constexpr float kTabContentHeight = 340;

class MenuTabs : public battle::IMenus {
 public:
  void StoryTabAddList() override;
  void BuildTabPanels(engine::GameObject* tabs) override;

 private:
  engine::Handle<StoryTabScript> m_storyTab;
};

std::shared_ptr<battle::IMenus> MakeMenuTabs();

}  // namespace menus
