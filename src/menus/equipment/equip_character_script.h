#pragma once
// EquipCharacterScript: the equipment tab's list (on the tab's panel): the hero's stat
// summary, the worn-equipment window and one row per slot (weapon, armour, shield, helmet),
// built once the battle controller has read the tables and the save, and registered for the
// count redraw (EquipmentItemRefresh) and the full redraw (EquipmentAll).
#include <memory>
#include <string>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "menus/menu_row_layout.h"

class EquipWindow;

namespace menus {
inline constexpr const char* kEquipStatTemplate = "Prefab/Cell/EquipCharacter";
inline constexpr const char* kEquipRowTemplate = "Prefab/Cell/EquipCellObject";
inline constexpr const char* kEquipWindowTemplate = "Prefab/Cell/EquipWindow";
}  // namespace menus

class EquipCharacterScript : public engine::Component {
  QB_COMPONENT(EquipCharacterScript)
 public:
  // The stat cell comes to rest this share of its height under the panel's top; each cell
  // after it stands this share of its own height under the one before, 1 unit apart.
  static constexpr float kStatDrop = 0.51f;
  static constexpr float kCellShare = 0.52f;
  static constexpr float kCellGap = 1.f;

  void Start() override;

  void AddCell(DefineEnum::EquipmentType slot);
  void CellRePosition();

  engine::Handle<engine::GameObject> CellPanel;
  // The window object; made from its template when the scene gave none.
  engine::Handle<engine::GameObject> EquipWindow;
  std::shared_ptr<menus::RowList> m_vCellObjectList;
  std::string CellObject = menus::kEquipRowTemplate;
  engine::Handle<::EquipWindow> EquipInfoObject;  // kept for the template; not used
};
