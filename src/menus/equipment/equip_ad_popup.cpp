/*
 * Turns one watched advertisement into upgrade material for one equipment slot. MaterialSetting
 * has to run first, because it stores the slot that AdPlayClick later checks and hands to the ad's
 * callback. A finished view reaches GrantViewReward by one of two ways: through the popup if it
 * still lives, or directly if it does not. The reward changes the shared item data, then redraws
 * the equipment rows.
 */
#include "menus/equipment/equip_ad_popup.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/format.h"
#include "framework/lists/list_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/equipment/equip_cell_script.h"
#include "menus/equipment/equip_look.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* g = obj.get()) g->SetActive(shown);
}

}  // namespace

void EquipAdPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(PopupAnimationType::Scale2);
  menus::MenuSetText(OkButtonLabel, menus::MenuText("TreasurePopup_ButtonText2"));
  menus::MenuSetText(CloseButtonLabel, menus::MenuText("Common_Close"));
  for (const auto* label : {&OkButtonLabel, &CloseButtonLabel, &TextLabel}) menus::MenuFont(*label);
}

// A null cell or a slot without a look leaves m_slot as it was, and AdPlayClick starts nothing
// while m_slot has no look.
void EquipAdPopup::MaterialSetting(EquipCellScript* Cell) {
  EquipCell = engine::MakeHandle(Cell);
  if (!Cell) return;
  const menus::EquipSlotLook* look = menus::LookOfSlot(Cell->eType);
  if (!look) return;
  m_slot = Cell->eType;
  if (engine::ui::Sprite* icon = MaterialSprite.get()) icon->SetSpriteName(look->materialIcon);
  menus::MenuSetText(TextLabel, engine::ui::Format(menus::MenuText("Popup_EquipText"), menus::MenuText(look->slotNameKey)));
}

void EquipAdPopup::AdPlayClick() {
  const DataManager* dm = framework::ExistingDataManager();
  const auto ads = dm ? dm->PlatformPorts.ads.lock() : nullptr;
  // Without an ad service, or before a valid slot is set, the click does nothing.
  if (!ads || !menus::LookOfSlot(m_slot)) return;
  // Not bound to the popup's life: a view watched to its end pays even if the popup is gone.
  ads->ShowAd([self = engine::MakeHandle(this), slot = m_slot](bool finished) {
    if (!finished) return;
    // The two branches exclude each other, so one finished view grants once. The captured slot
    // serves the branch in which m_slot can no longer be read.
    if (EquipAdPopup* popup = self.get()) popup->OnAdsShowResultCallBack(true);
    else GrantViewReward(slot);
  });
}

void EquipAdPopup::GrantViewReward(EquipmentType slot) {
  DataManager* dm = framework::ExistingDataManager();
  // The slot's number is also the index of its material in m_vHeroItemData. LookOfSlot rejects
  // negative numbers before the cast to size_t matters, and a refused grant counts no achievement.
  const int32_t material = ToInt(slot);
  if (!dm || !menus::LookOfSlot(slot) || static_cast<size_t>(material) >= dm->m_vHeroItemData.size() ||
      !dm->m_vHeroItemData[static_cast<size_t>(material)])
    return;
  dm->UpAddAchievementCount(AchievementConditionType::WatchAD);
  auto& held = dm->m_vHeroItemData[static_cast<size_t>(material)]->nItemCount;
  // The sum stops at the 32-bit limit instead of wrapping to a negative count.
  held = engine::SaturateAdd32(held, CommonHeader::EquipAdAfterAddItemCount);
  // Must follow the addition, since the rows read the new count while redrawing.
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::EquipmentAll);
  dm->UpAddAchievementCount(AchievementConditionType::BuyEquipment);
  dm->SetNewButtonActive(GameNewButtonUIType::EQUIPMENT, dm->isEquipUpgradePossible());
}

void EquipAdPopup::OnAdsShowResultCallBack(bool finished) {
  if (!finished) return;
  GrantViewReward(m_slot);
  Show(OkButton, true);
  Show(CloseButton, false);
  Show(AdButton, false);
  menus::MenuSetText(TextLabel, menus::MenuText("Coupon_GetText"));
  menus::MenuFont(TextLabel);
}

// EquipCell is not remapped because MaterialSetting fills it at run time.
void EquipAdPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* obj : {&CloseButton, &AdButton, &OkButton}) engine::templates::Remap(*obj, map);
  engine::templates::Remap(MaterialSprite, map);
  for (auto* label : {&TextLabel, &OkButtonLabel, &CloseButtonLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(EquipAdPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("CloseButton", &EquipAdPopup::CloseButton);
  r.Field("AdButton", &EquipAdPopup::AdButton);
  r.Field("OkButton", &EquipAdPopup::OkButton);
  r.Field("MaterialSprite", &EquipAdPopup::MaterialSprite);
  r.Field("TextLabel", &EquipAdPopup::TextLabel);
  r.Field("OkButtonLabel", &EquipAdPopup::OkButtonLabel);
  r.Field("CloseButtonLabel", &EquipAdPopup::CloseButtonLabel);
  r.Method("AdPlayClick", &EquipAdPopup::AdPlayClick);
}
