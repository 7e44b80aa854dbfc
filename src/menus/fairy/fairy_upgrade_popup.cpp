/*
 * Shows what one more level of a fairy costs and brings, then buys it on request. FairySetting
 * must run first: it stores the fairy and the row that ClickUpgrade later works on, and fills the
 * labels. ClickUpgrade looks the price up again instead of reading it back from the label.
 */
#include "menus/fairy/fairy_upgrade_popup.h"

#include <string>
#include <utility>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/format.h"
#include "framework/lists/list_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/fairy/fairy_cell_object.h"
#include "menus/menu_popups.h"
#include "menus/menu_texts.h"
#include "menus/pet_cell_object.h"

using namespace DefineEnum;

void FairyUpgradePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(PopupAnimationType::Scale2);
  for (const auto* label : {&TitleLabel, &TextLabel, &CancelLabel, &PriceLabel}) menus::MenuFont(*label);
  menus::MenuSetText(CancelLabel, menus::MenuText("Common_Close"));
}

// Stores the fairy and row before the check, so without a data manager both are kept and only the
// labels stay as they were.
void FairyUpgradePopup::FairySetting(std::shared_ptr<DefineStruct::FairyInfo> fairyinfo, FairyCellObject* fco) {
  m_FairyInfo = std::move(fairyinfo);
  mFco = engine::MakeHandle(fco);
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm || !m_FairyInfo) return;
  const FairyType kind = m_FairyInfo->nFairyType;
  const int32_t key = m_FairyInfo->nFairyIndex;
  menus::MenuSetText(TitleLabel,
                     engine::ui::Format(menus::MenuText("PetUpgradePopupTitle"), menus::MenuText(m_FairyInfo->strName)));
  menus::MenuSetText(PriceLabel, std::to_string(dm->GetFairyUpgradePrice(kind, key)));
  // The last argument is a level offset: 0 reads the ability at the present level, 1 at the next.
  const int32_t now = menus::ShownFairyAbility(dm->GetFairyLevelAbility(kind, key, 0));
  const int32_t next = menus::ShownFairyAbility(dm->GetFairyLevelAbility(kind, key, 1));
  // One template, the skill comment's key plus "_1", is formatted twice, so both values read alike
  // on either side of the arrow.
  const std::string text = menus::MenuText(m_FairyInfo->strSkillComment + "_1");
  menus::MenuSetText(TextLabel, engine::ui::Format(text, now) + "\n[fe410c]→[-]" + engine::ui::Format(text, next));
}

void FairyUpgradePopup::ClickUpgrade() {
  DataManager* dm = framework::ExistingDataManager();
  // A press while the popup is closing is ignored, so one opening cannot pay for a second level.
  if (!dm || !m_FairyInfo || isClosing()) return;
  const FairyType kind = m_FairyInfo->nFairyType;
  const int32_t key = m_FairyInfo->nFairyIndex;
  const int32_t price = dm->GetFairyUpgradePrice(kind, key);
  // A balance equal to the price is enough: 10 stones buy a level costing 10. The check comes
  // before any change, so a refusal spends nothing.
  if (dm->m_nMagicStone < price) {
    menus::ShowMenuToast(menus::MenuText("MagicStoneLack"));
    return;
  }
  dm->UseMagicStone(price);
  dm->LevelupFairy(kind, key);
  // The row is held by handle and may be gone by now; the level is already paid and raised, so
  // only its redraw is skipped. The redraw follows LevelupFairy so that it can show the new level.
  if (FairyCellObject* row = mFco.get()) row->InformationUpdate();
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::CharacterStatTab);
  ClosePopup();
}

// The base remaps its own references first, then the labels and the row handle are passed through
// the clone map; m_FairyInfo is left as it is.
void FairyUpgradePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TitleLabel, &TextLabel, &CancelLabel, &PriceLabel}) engine::templates::Remap(*label, map);
  engine::templates::Remap(mFco, map);
}

QB_REGISTER_COMPONENT(FairyUpgradePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TitleLabel", &FairyUpgradePopup::TitleLabel);
  r.Field("TextLabel", &FairyUpgradePopup::TextLabel);
  r.Field("CancelLabel", &FairyUpgradePopup::CancelLabel);
  r.Field("PriceLabel", &FairyUpgradePopup::PriceLabel);
  r.Method("ClickUpgrade", &FairyUpgradePopup::ClickUpgrade);
}
