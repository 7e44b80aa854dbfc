/*
 * Fills the boss list in one pass when the popup is created and hands the battle back when it
 * goes. InitializePopup binds the parts, sets the close hook, then clones one row per entry of
 * BossStageRows and lays them out; the ticket count is written at that moment only. The close
 * button calls DeleteMethod directly, and DeleteDelegate leads to the same method, so it has to
 * bear being called more than once.
 */
#include "menus/boss/boss_stage_popup.h"

#include <string>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "menus/boss/boss_stage_cell_object.h"
#include "menus/boss/boss_stage_rules.h"
#include "menus/boss/boss_texts.h"

using namespace DefineEnum;

void BossStagePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(PopupAnimationType::Scale2);
  // The hook keeps a handle instead of this, so a call that comes after the popup is gone finds
  // null and does nothing.
  DeleteDelegate = [h = engine::MakeHandle(this)] {
    if (BossStagePopup* p = h.get()) p->DeleteMethod();
  };
  ScrollViewInitailize();
  const DataManager* dm = framework::ExistingDataManager();
  menus::SetBossLabel(BossTicketLabel, ": " + std::to_string(dm ? dm->BossTicket : 0));
  menus::SetBossLabel(BossTitleLabel, menus::BossText("BossStagePopup_TitleText"));
}

void BossStagePopup::ScrollViewInitailize() {
  const DataManager* dm = framework::ExistingDataManager();
  engine::GameObject* templ = CellObject.get();
  engine::GameObject* panel = CellPanel.get();
  if (!dm || !templ || !panel) return;
  // A furthest wave of 250 with ten table rows gives stage 4 locked, then 3, 2 and 1 open.
  const auto rows =
      menus::BossStageRows(dm->m_nLastPlayWave, static_cast<int32_t>(dm->vWorldBossMonsterInfo.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::GameObject* row = engine::GameObject::Instantiate(templ, panel);
    // Named by stage, so that a press by path reaches the row of a given stage.
    row->SetName(row->name() + ": " + std::to_string(rows[i].stage));
    // The template is kept inactive, so each row is switched on here.
    row->SetActive(true);
    menus::AttachRow(row, panel, kRowWidthFactor);
    if (auto* cell = row->GetComponent<BossStageCellObject>()) cell->StageSetting(rows[i].stage, rows[i].locked ? 1 : 0);
    CellObjectList.push_back(engine::MakeHandle(row));
  }
  CellRePosition();
}

void BossStagePopup::CellRePosition() { menus::LayOutRows(CellPanel.get(), CellObjectList, kRowGap); }

void BossStagePopup::ClickClose() {
  // The mode switch comes before the close, because DeleteMethod does nothing once isClosing() is
  // true.
  DeleteMethod();
  ClosePopup();
}

void BossStagePopup::DeleteMethod() {
  DataManager* dm = framework::ExistingDataManager();
  // Once: the close button and the back key in one frame return to the waves once.
  if (!dm || isClosing() || dm->eGameMode != GameMode::Boss) return;
  dm->StartGameMode(GameMode::Single);
}

void BossStagePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* obj : {&CellPanel, &CellObject}) engine::templates::Remap(*obj, map);
  for (auto* label : {&BossTitleLabel, &BossTicketLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(BossStagePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("CellPanel", &BossStagePopup::CellPanel);
  r.Field("CellObject", &BossStagePopup::CellObject);
  r.Field("BossTitleLabel", &BossStagePopup::BossTitleLabel);
  r.Field("BossTicketLabel", &BossStagePopup::BossTicketLabel);
  r.Method("ClickClose", &BossStagePopup::ClickClose);
}
