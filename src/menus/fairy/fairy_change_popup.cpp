/*
 * Builds the list of fairies of one kind and shows an icon for each ability above the first fairy.
 * DataSetting creates one FairyCellObject row per fairy, in list order, and hands the shared row
 * list to ListManager; DisablePopup takes it out again under the same key. After a purchase the
 * row calls DataUpdate, which redraws the icons from the purchase states. CreateInit separately
 * places the popup and its scroll panel.
 */
#include "menus/fairy/fairy_change_popup.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/remap.h"
#include "engine/ui/panel.h"
#include "framework/lists/list_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/fairy/fairy_cell_object.h"
#include "menus/fairy/fairy_looks.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

constexpr int kCellPanelQueueStep = 20;

}  // namespace

void FairyChangePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(PopupAnimationType::Left);
  for (const auto* label : {&TitleLabel, &TextLabel, &AbilityLabel, &AbilityCommentLabel, &AbilityOnLabel})
    menus::MenuFont(*label);
  for (const auto& label : SkillLabel) menus::MenuFont(label);
}

void FairyChangePopup::CreateInit() {
  const engine::ui::Panel* own = m_Panel.get();
  // The rows' panel must draw above the popup's own: from depth 5 and queue 3000 it gets depth 6
  // and queue 3020. If either panel is not there, both values are left alone.
  if (engine::ui::Panel* cells = CellPanel ? CellPanel->GetComponent<engine::ui::Panel>() : nullptr; cells && own) {
    cells->SetDepth(own->depth() + 1);
    cells->SetStartingRenderQueue(own->renderQueue() + kCellPanelQueueStep);
  }
  const engine::Vec3 p = gameObject()->localPosition();
  // Only y is replaced; x and z keep the values the popup came with.
  gameObject()->SetLocalPosition({p.x, menus::kFairyChangePopupY, p.z});
  menus::MenuSetText(AbilityOnLabel, menus::MenuText("PetChangePopup_UseAbility"));
  menus::MenuSetText(AbilityCommentLabel, menus::MenuText("PetChangePopup_Comment"));
  menus::MenuFont(AbilityOnLabel);
  menus::MenuFont(AbilityCommentLabel);
}

void FairyChangePopup::DataSetting(FairyType type) {
  eFairyType = type;
  const menus::FairyLooks* looks = menus::LooksOf(type);
  const DataManager* dm = framework::ExistingDataManager();
  if (!looks || !dm) return;
  menus::MenuSetText(TitleLabel, menus::MenuText(looks->title));
  // A fresh list for each call, so rows from an earlier call are not mixed in.
  CellObjectList = std::make_shared<menus::RowList>();
  const menus::FairyList& fairies = menus::FairiesOf(*dm, type);
  for (size_t i = 0; i < fairies.size(); ++i) {
    engine::GameObject* row = engine::templates::Instantiate(CellObject);
    // The rows share one template, so a failed copy ends the loop; the rows made so far are still
    // laid out and registered.
    if (!row) break;
    // Filled before it is activated, and given this popup so that a purchase can report back.
    if (auto* cell = row->GetComponent<FairyCellObject>()) cell->DataSetting(type, static_cast<int32_t>(i), this);
    row->SetActive(true);
    menus::AttachRow(row, CellPanel.get());
    CellObjectList->push_back(engine::MakeHandle(row));
    SetAbilityIcon(i, true);
  }
  menus::ResetScroll(CellPanel.get());
  CellRePosition();
  // ListManager gets the same shared list, filled by now, under the key of this fairy kind.
  ListManager::GetInstance()->addList(looks->list, CellObjectList);
}

// Icons start at fairy 1, because fairy 0 has no ability, so fairy i uses entry i - 1: fairy 5
// takes SkillSprite[4]. Index 0, an index past the icons and a fairy of skill type 0 change
// nothing.
void FairyChangePopup::SetAbilityIcon(size_t i, bool caption) {
  const menus::FairyLooks* looks = menus::LooksOf(eFairyType);
  const DataManager* dm = framework::ExistingDataManager();
  if (!looks || !dm || i == 0 || i > SkillSprite.size()) return;
  const menus::FairyList& fairies = menus::FairiesOf(*dm, eFairyType);
  const DefineStruct::FairyInfo* fairy = i < fairies.size() ? fairies[i].get() : nullptr;
  if (!fairy || fairy->nFairySkillType == 0) return;
  if (engine::ui::Sprite* icon = SkillSprite[i - 1].get())
    icon->SetSpriteName(menus::FairyIconName(*looks, i, fairy->ePurchaseState != FairyState::Purchase));
  // SkillLabel may be shorter than SkillSprite, so it has its own bound.
  if (caption && i <= SkillLabel.size()) {
    menus::MenuSetText(SkillLabel[i - 1], menus::MenuText(looks->popupCaptions[menus::LookOfFairy(i)]));
    menus::MenuFont(SkillLabel[i - 1]);
  }
}

// Captions do not depend on ownership, so a purchase redraws the icons alone.
void FairyChangePopup::DataUpdate() {
  for (size_t i = 1; i <= SkillSprite.size(); ++i) SetAbilityIcon(i, false);
}

void FairyChangePopup::CellRePosition() {
  if (CellObjectList) menus::StackRows(*CellObjectList, menus::kFairyRowGap);
}

// Without a row list nothing was registered, so there is nothing to remove. eFairyType must still
// be the kind given to DataSetting, as it selects the key.
void FairyChangePopup::DisablePopup() {
  if (const menus::FairyLooks* looks = menus::LooksOf(eFairyType); looks && CellObjectList)
    ListManager::GetInstance()->deleteList(looks->list);
}

// The base class remaps its own handles first. CellObject is not remapped and goes on naming the
// same row template.
void FairyChangePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  using engine::templates::Remap;
  for (auto* label : {&TitleLabel, &TextLabel, &AbilityLabel, &AbilityCommentLabel, &AbilityOnLabel}) Remap(*label, map);
  Remap(CellPanel, map);
  for (auto& s : SkillSprite) Remap(s, map);
  for (auto& l : SkillLabel) Remap(l, map);
}

QB_REGISTER_COMPONENT(FairyChangePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TitleLabel", &FairyChangePopup::TitleLabel);
  r.Field("TextLabel", &FairyChangePopup::TextLabel);
  r.Field("AbilityLabel", &FairyChangePopup::AbilityLabel);
  r.Field("CellPanel", &FairyChangePopup::CellPanel);
  r.Field("CellObject", &FairyChangePopup::CellObject);
  r.Field("SkillSprite", &FairyChangePopup::SkillSprite);
  r.Field("SkillLabel", &FairyChangePopup::SkillLabel);
  r.Field("AbilityCommentLabel", &FairyChangePopup::AbilityCommentLabel);
  r.Field("AbilityOnLabel", &FairyChangePopup::AbilityOnLabel);
}
