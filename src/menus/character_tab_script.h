#pragma once
// CharacterTabScript: the character tab's list (on the tab's panel): the header with the
// stat summary, the four hero-stat rows and the two companion rows, built once the battle
// controller has read the tables and the save, and registered for the full redraw
// (CharacterStatTab) and the affordability check (CharacterStatTabGoldCheck).
#include <cstdint>
#include <memory>
#include <string>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "menus/menu_row_layout.h"

class CharacerCellUpObject;

namespace menus {
inline constexpr const char* kCharacterHeaderTemplate = "Prefab/Cell/CharacterCellObjectUp";
inline constexpr const char* kCharacterRowTemplate = "Prefab/Cell/CharacterCellObject";
inline constexpr const char* kPetRowTemplate = "Prefab/Cell/PetCellObject";
// The gap between the tab's rows, in design units.
inline constexpr float kCharacterRowGap = 7;
}  // namespace menus

class CharacterTabScript : public engine::Component {
  QB_COMPONENT(CharacterTabScript)
 public:
  void Start() override;

  // One row for the stat, appended; types without a row are ignored.
  void AddCell(DefineEnum::HeroStatType stat);
  // Rows 1 onward under the header, gap 7, and the scroll view back at its start.
  void CellRePosition();

  engine::Handle<engine::GameObject> CellPanel;
  std::string CellObject = menus::kCharacterRowTemplate;
  std::string PetObject = menus::kPetRowTemplate;
  engine::Handle<engine::GameObject> CellObject2;
  std::shared_ptr<menus::RowList> CellObjectList;
  int32_t CellAddCount = 0;

 private:
  engine::Handle<CharacerCellUpObject> m_header;
};
