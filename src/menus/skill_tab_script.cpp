/*
 * Builds the skill rows at Start, filling, activating, attaching and laying them out, and
 * registers the same shared list under two types so that both the gold and the unlock checks can
 * reach it.
 */
#include "menus/skill_tab_script.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "framework/lists/list_manager.h"
#include "menus/skill_cell_object.h"

using namespace DefineEnum;

void SkillTabScript::Start() {
  CellObjectList = std::make_shared<menus::RowList>();
  const DataManager* dm = DataManager::instance();
  if (!dm || !ScrollPanel) return;
  for (size_t i = 0; i < dm->m_vHeroSkillData.size(); ++i) {
    engine::GameObject* row = engine::templates::Instantiate(CellObject);
    // A failed instantiation ends the set-up here, before layout and registration.
    if (!row) return;
    // A skill without an info entry gets an empty one, so its row is still built.
    if (auto* cell = row->GetComponent<SkillCellObject>())
      cell->SetSkillCellInfo(dm->m_vHeroSkillData[i],
                             i < dm->vHeroSkillInfo.size() ? dm->vHeroSkillInfo[i] : DefineStruct::HeroSkillInfo{});
    row->SetActive(true);
    menus::AttachRow(row, ScrollPanel.get());
    CellObjectList->push_back(engine::MakeHandle(row));
  }
  menus::ResetScroll(ScrollPanel.get());
  CellRePosition();
  const auto& lists = ListManager::GetInstance();
  lists->addList(ListViewType::SkillGoldCheck, CellObjectList);
  lists->addList(ListViewType::SkillUnlockCheck, CellObjectList);
}

void SkillTabScript::CellRePosition() {
  if (CellObjectList) menus::LayOutRows(ScrollPanel.get(), *CellObjectList, menus::kSkillRowGap);
}

QB_REGISTER_COMPONENT(SkillTabScript) {
  r.Field("ScrollPanel", &SkillTabScript::ScrollPanel);
  r.Field("CellObject", &SkillTabScript::CellObject);
}
