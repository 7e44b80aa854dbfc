#pragma once
// SkillTabScript: the skill tab's list (on the tab's panel), one row per skill in the order
// of the game state's skills, registered for the affordability check (SkillGoldCheck) and
// the unlock check (SkillUnlockCheck).
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "menus/menu_row_layout.h"

namespace menus {
inline constexpr const char* kSkillRowTemplate = "Prefab/Cell/SkillCellObject";
inline constexpr float kSkillRowGap = 7;
}  // namespace menus

class SkillTabScript : public engine::Component {
  QB_COMPONENT(SkillTabScript)
 public:
  void Start() override;
  void CellRePosition();

  engine::Handle<engine::GameObject> ScrollPanel;
  std::string CellObject = menus::kSkillRowTemplate;
  std::shared_ptr<menus::RowList> CellObjectList;
};
