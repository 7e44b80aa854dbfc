#pragma once
// StoryTabScript: the story tab's list (on the tab's panel): one grid record per chapter the
// furthest wave has opened, newest on top and marked. The battle asks for the new chapters
// at every wave set-up and wave end; asking again with nothing new opened costs nothing.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/reuse_grid.h"

namespace menus {
inline constexpr const char* kStoryRowTemplate = "Prefab/Cell/StoryCellObject";
}  // namespace menus

class StoryTabScript : public engine::Component {
  QB_COMPONENT(StoryTabScript)
 public:
  // The tab on its panel's root, with its grid under the scroll panel.
  static StoryTabScript* Attach(engine::GameObject* root, engine::GameObject* scrollPanel);

  void AddList();

  engine::Handle<engine::GameObject> ScrollPanel;
  engine::Handle<engine::ui::ReuseGrid> ScrollGrid;
  int32_t width = 0;
  bool Initflag = false;
};
