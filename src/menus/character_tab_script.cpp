/*
 * Builds the character tab in Start: the header row, then six stat rows, laid out and entered in
 * the list registry. All of them go into one shared list in the order they are made. AddCell makes
 * a single row and also files it in the game data, at the slot given by CellAddCount.
 */
#include "menus/character_tab_script.h"

#include <cmath>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/widget.h"
#include "framework/lists/list_manager.h"
#include "menus/characer_cell_up_object.h"
#include "menus/stat_upgrade_cell.h"

using namespace DefineEnum;

namespace {

// Where the header's centre comes to rest: this share of its height under the panel's top.
constexpr float kHeaderDrop = 0.54f;

bool IsStatRow(HeroStatType stat) {
  return stat == HeroStatType::Att || stat == HeroStatType::Hp || stat == HeroStatType::Def ||
         stat == HeroStatType::CtPower;
}

bool IsCompanionRow(HeroStatType stat) { return stat == HeroStatType::SwordAtt || stat == HeroStatType::Heal; }

}  // namespace

void CharacterTabScript::Start() {
  CellObjectList = std::make_shared<menus::RowList>();
  engine::GameObject* panel = CellPanel.get();
  if (!panel) return;
  const float top = std::fabs(panel->localPosition().y);

  engine::GameObject* header = engine::templates::Instantiate(menus::kCharacterHeaderTemplate);
  if (!header) return;
  header->SetActive(true);
  menus::AttachRow(header, panel);
  header->SetLocalPosition({0, top, 0});
  // Taken before the rows are made, since AddCell passes m_header to each of them.
  m_header = engine::MakeHandle(header->GetComponent<CharacerCellUpObject>());
  CellObjectList->push_back(engine::MakeHandle(header));

  for (const HeroStatType stat : {HeroStatType::Att, HeroStatType::Hp, HeroStatType::Def, HeroStatType::CtPower,
                                  HeroStatType::SwordAtt, HeroStatType::Heal})
    AddCell(stat);
  menus::ResetScroll(panel);
  const auto* widget = header->GetComponent<engine::ui::Widget>();
  const float height = widget ? static_cast<float>(widget->height()) : 0.f;
  // With top 300 and a header 200 high, the centre goes to 300 - 108 = 192.
  header->SetLocalPosition({header->localPosition().x, top - kHeaderDrop * height, 0});
  CellRePosition();

  const auto& lists = ListManager::GetInstance();
  // Both views are given the same list object, once the header and the rows are in it.
  lists->addList(ListViewType::CharacterStatTab, CellObjectList);
  lists->addList(ListViewType::CharacterStatTabGoldCheck, CellObjectList);
  if (engine::GameObject* sample = CellObject2.get()) engine::GameObject::Destroy(sample);
}

void CharacterTabScript::AddCell(HeroStatType stat) {
  // Companion stats use the PetObject template, the other four CellObject; a stat in neither group
  // adds nothing.
  const bool companion = IsCompanionRow(stat);
  if (!IsStatRow(stat) && !companion) return;
  engine::GameObject* row = engine::templates::Instantiate(companion ? PetObject : CellObject);
  if (!row) return;
  // The call goes through the shared base class, so one line fills both kinds of row.
  if (auto* cell = row->GetComponent<menus::StatUpgradeCell>()) cell->CharacterStatCellDataSet(stat, m_header.get());
  row->SetActive(true);
  menus::AttachRow(row, CellPanel.get());
  if (!CellObjectList) CellObjectList = std::make_shared<menus::RowList>();
  CellObjectList->push_back(engine::MakeHandle(row));
  // CellAddCount moves on only when a row was made, and the header does not count. A row whose
  // number lies outside the array is still shown but not filed.
  if (DataManager* dm = DataManager::instance();
      dm && CellAddCount >= 0 && static_cast<size_t>(CellAddCount) < dm->CharacterCellObjects.size())
    dm->CharacterCellObjects[static_cast<size_t>(CellAddCount)] = engine::MakeHandle(row);
  ++CellAddCount;
}

void CharacterTabScript::CellRePosition() {
  if (CellObjectList) menus::LayOutRows(CellPanel.get(), *CellObjectList, menus::kCharacterRowGap);
}

QB_REGISTER_COMPONENT(CharacterTabScript) {
  r.Field("CellPanel", &CharacterTabScript::CellPanel);
  r.Field("CellObject", &CharacterTabScript::CellObject);
  r.Field("PetObject", &CharacterTabScript::PetObject);
  r.Field("CellObject2", &CharacterTabScript::CellObject2);
}
