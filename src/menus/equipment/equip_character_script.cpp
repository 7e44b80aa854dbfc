/*
 * Builds the equipment tab's column once, in Start: the stat cell, the worn-equipment window, then
 * one row per slot. Each object is attached to the panel and appended to m_vCellObjectList, whose
 * order is the order CellRePosition stacks. After the layout the same list is registered under two
 * list types, so a refresh of either reaches these cells.
 */
#include "menus/equipment/equip_character_script.h"

#include <cmath>

#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/widget.h"
#include "framework/lists/list_manager.h"
#include "menus/equipment/equip_cell_script.h"
#include "menus/equipment/equip_window.h"

using namespace DefineEnum;

namespace {

float HeightOf(const engine::GameObject* g) {
  const auto* w = g ? g->GetComponent<engine::ui::Widget>() : nullptr;
  return w ? static_cast<float>(w->height()) : 0.f;
}

}  // namespace

void EquipCharacterScript::Start() {
  m_vCellObjectList = std::make_shared<menus::RowList>();
  engine::GameObject* panel = CellPanel.get();
  if (!panel) return;
  // Taken before anything is attached or scrolled, as the base for the stat cell's resting place.
  const float top = std::fabs(panel->localPosition().y);

  engine::GameObject* stat = engine::templates::Instantiate(menus::kEquipStatTemplate);
  // Without the stat cell there is nothing to stack under, so neither rows nor lists are set up.
  if (!stat) return;
  stat->SetActive(true);
  menus::AttachRow(stat, panel);
  stat->SetLocalPosition({0, top, 0});
  m_vCellObjectList->push_back(engine::MakeHandle(stat));

  engine::GameObject* window = EquipWindow.get();
  if (!window) {
    window = engine::templates::Instantiate(menus::kEquipWindowTemplate);
    EquipWindow = engine::MakeHandle(window);
  }
  if (window) {
    // The leading :: is needed because the member EquipWindow hides the class of that name. A
    // panel already set on the window is kept.
    if (auto* w = window->GetComponent<::EquipWindow>(); w && !w->PanelTrans) w->PanelTrans = CellPanel;
    window->SetActive(true);
    menus::AttachRow(window, panel);
    m_vCellObjectList->push_back(engine::MakeHandle(window));
  }

  for (const EquipmentType slot : {EquipmentType::Weapon, EquipmentType::Armor, EquipmentType::Shield,
                                   EquipmentType::Helmet})
    AddCell(slot);
  menus::ResetScroll(panel);
  // With top 300 and a height of 200 the cell rests at 300 - 0.51 * 200 = 198. This must precede
  // CellRePosition, which places the other cells relative to it.
  stat->SetLocalPosition({stat->localPosition().x, top - kStatDrop * HeightOf(stat), 0});
  CellRePosition();

  const auto& lists = ListManager::GetInstance();
  lists->addList(ListViewType::EquipmentItemRefresh, m_vCellObjectList);
  lists->addList(ListViewType::EquipmentAll, m_vCellObjectList);
}

void EquipCharacterScript::AddCell(EquipmentType slot) {
  engine::GameObject* row = engine::templates::Instantiate(CellObject);
  if (!row) return;
  // The row gets its slot before it is switched on, so it does not appear with the default Weapon
  // slot.
  if (auto* cell = row->GetComponent<EquipCellScript>()) cell->SetEquip(slot);
  row->SetActive(true);
  menus::AttachRow(row, CellPanel.get());
  if (!m_vCellObjectList) m_vCellObjectList = std::make_shared<menus::RowList>();
  m_vCellObjectList->push_back(engine::MakeHandle(row));
}

void EquipCharacterScript::CellRePosition() {
  if (m_vCellObjectList) menus::StackRows(*m_vCellObjectList, kCellGap, kCellShare);
}

// CellObject is registered too, so the row's template path can be set as data; the cell list is
// left out because Start makes it.
QB_REGISTER_COMPONENT(EquipCharacterScript) {
  r.Field("CellPanel", &EquipCharacterScript::CellPanel);
  r.Field("EquipWindow", &EquipCharacterScript::EquipWindow);
  r.Field("CellObject", &EquipCharacterScript::CellObject);
  r.Field("EquipInfoObject", &EquipCharacterScript::EquipInfoObject);
}
