/*
 * Fills the popup's stock labels and builds its rune rows. InitializePopup draws the first stocks,
 * instantiates and lays out the rows, and registers them; DisablePopup takes that registration
 * away again. While the popup is open, DataUpdate runs each frame and also right after a row's
 * level-up, comparing live stocks with the amounts last drawn so that unchanged labels are not
 * formatted again.
 */
#include "menus/rune/rune_popup.h"

#include <string>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/remap.h"
#include "engine/ui/format.h"
#include "engine/ui/panel.h"
#include "framework/lists/list_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/menu_texts.h"
#include "menus/rune/rune_cell_object.h"

using namespace DefineEnum;

namespace {

// A kind without a record, or with a null one, counts as a stock of 0 and is drawn as "x0".
int32_t Stock(const DataManager& dm, int32_t kind) {
  const auto it = dm.m_vRuneInfoList.find(static_cast<RuneType>(kind));
  return it != dm.m_vRuneInfoList.end() && it->second ? it->second->nRuneValue : 0;
}

}  // namespace

void RunePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(PopupAnimationType::Left);
  for (const auto* label : {&TitleLabel, &TextLabel, &AbilityLabel}) menus::MenuFont(*label);
  menus::MenuSetText(TitleLabel, menus::MenuText("RunePopupTitleText"));
  menus::MenuSetText(TextLabel, menus::MenuText("RunePopupTitleText"));
  menus::MenuSetText(AbilityLabel, menus::MenuText("RunePopupLittleText"));

  const DataManager* dm = framework::ExistingDataManager();
  // Bounded by both the fixed rune count and the number of labels bound, so a shorter label list
  // is not overrun.
  for (int32_t k = 0; k < kRuneCount && static_cast<size_t>(k) < RuneValueLabel.size(); ++k) {
    const int32_t stock = dm ? Stock(*dm, k) : 0;
    menus::MenuFont(RuneValueLabel[static_cast<size_t>(k)]);
    menus::MenuSetText(RuneValueLabel[static_cast<size_t>(k)], engine::ui::Format(formatString, stock));
    // Remembering the drawn amount keeps DataUpdate from drawing it again on its next call.
    RuneValue[static_cast<size_t>(k)] = stock;
  }

  engine::GameObject* panel = CellPanel.get();
  for (int32_t k = 0; k < kRuneCount && panel; ++k) {
    engine::GameObject* row = engine::templates::Instantiate(CellObject);
    if (!row) break;
    // Numbered like the story rows, so that each row can be reached by its path.
    row->SetName(row->name() + ": " + std::to_string(k));
    // The loop number is the rune type itself, so the rows follow the enum's order. Each row is
    // filled before it is activated and laid out.
    if (auto* cell = row->GetComponent<RuneCellObject>()) cell->DataSetting(static_cast<RuneType>(k), this);
    row->SetActive(true);
    menus::AttachRow(row, panel);
    CellObjectList->push_back(engine::MakeHandle(row));
  }
  menus::ResetScroll(panel);
  CellRePosition();
  ListManager::GetInstance()->addList(ListViewType::Rune, CellObjectList);
}

// The list's panel goes one depth above the popup's own and 20 further in the render queue: 5 and
// 3000 give 6 and 3020.
void RunePopup::CreateInit() {
  const engine::ui::Panel* own = m_Panel.get();
  engine::GameObject* cells = CellPanel.get();
  if (own && cells)
    if (auto* panel = cells->GetComponent<engine::ui::Panel>()) {
      panel->SetDepth(own->depth() + 1);
      panel->SetStartingRenderQueue(own->renderQueue() + 20);
    }
  if (engine::GameObject* me = MeObject()) me->SetLocalPosition({me->localPosition().x, kShownY, 0});
}

void RunePopup::DisablePopup() { ListManager::GetInstance()->deleteList(ListViewType::Rune); }

void RunePopup::DataUpdate() {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  for (int32_t k = 0; k < kRuneCount && static_cast<size_t>(k) < RuneValueLabel.size(); ++k) {
    const int32_t stock = Stock(*dm, k);
    // A reference, so the assignment below updates the remembered amount.
    int32_t& shown = RuneValue[static_cast<size_t>(k)];
    if (shown == stock) continue;
    menus::MenuSetText(RuneValueLabel[static_cast<size_t>(k)], engine::ui::Format(formatString, stock));
    shown = stock;
  }
}

void RunePopup::CellRePosition() { menus::LayOutRows(CellPanel.get(), *CellObjectList, kRowGap); }

// Points the handles at the clone's own objects, after the base class has done its part.
// CellObject is a template path and needs no remapping.
void RunePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TitleLabel, &TextLabel, &AbilityLabel}) engine::templates::Remap(*label, map);
  for (auto& label : RuneValueLabel) engine::templates::Remap(label, map);
  engine::templates::Remap(CellPanel, map);
}

QB_REGISTER_COMPONENT(RunePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TitleLabel", &RunePopup::TitleLabel);
  r.Field("TextLabel", &RunePopup::TextLabel);
  r.Field("AbilityLabel", &RunePopup::AbilityLabel);
  r.Field("CellPanel", &RunePopup::CellPanel);
  r.Field("CellObject", &RunePopup::CellObject);
  r.Field("RuneValueLabel", &RunePopup::RuneValueLabel);
}
