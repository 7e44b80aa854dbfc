/*
 * Shows one fairy as a row and carries out its purchase or its change into use. DataSetting ties
 * the row to a record of DataManager's fairy list, then draws the picture, the ability part and
 * the buttons; the other methods rely on the type, index and record it stored. ButtonClick changes
 * the game data first and redraws from it afterwards, then refreshes the character stat list and
 * saves. The record is shared with DataManager, so CellUpdate sees a new purchase state without
 * another DataSetting.
 */
#include "menus/fairy/fairy_cell_object.h"

#include <string>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/format.h"
#include "framework/lists/list_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/fairy/fairy_change_popup.h"
#include "menus/fairy/fairy_looks.h"
#include "menus/fairy/fairy_upgrade_popup.h"
#include "menus/menu_popups.h"
#include "menus/menu_texts.h"
#include "menus/pet_cell_object.h"

using namespace DefineEnum;

namespace {

// The comment of a levelled fairy not owned yet shows the first level's figure.
constexpr int32_t kUnownedAbility = 10;
// Positions in a kind's fairy list. Fairy 0 has no ability, 1 to 3 have levels, 4 and 5 have an
// ability without a level, and 5 also gets the background effect.
constexpr size_t kFirstLevelledFairy = 1, kLastLevelledFairy = 3, kDecoratedFairy = 5;

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* g = obj.get()) g->SetActive(shown);
}

// Switches the widget's whole game object, so its children go with it.
template <class W>
void ShowWidget(const engine::Handle<W>& w, bool shown) {
  if (W* widget = w.get()) widget->gameObject()->SetActive(shown);
}

}  // namespace

void FairyCellObject::Awake() {
  const engine::Vec3 p = gameObject()->localPosition();
  gameObject()->SetLocalPosition({p.x, p.y, 0});
  menus::MenuSetText(FairyUseButtonLabel, menus::MenuText("PetChangePopup_NowPutOn"));
  menus::MenuSetText(FairyNormalLabel, menus::MenuText("PetChangePopup_NoAbility"));
  for (const auto* label : {&FairyTextLabel, &FairyButtonLabel, &FairyUseButtonLabel, &FairyUseLabel, &FairyNameLabel,
                            &FairySkillLabel, &FairySkillCommentLabel, &MGLabel, &FairyNormalLabel, &FairyUpgradeLabel})
    menus::MenuFont(*label);
}

// Type, index and parent are stored before the checks; when a check fails, the record and
// everything drawn stay as they were.
void FairyCellObject::DataSetting(FairyType type, int32_t index, FairyChangePopup* parent) {
  eType = type;
  m_nIndex = index;
  m_Parent = engine::MakeHandle(parent);
  const DataManager* dm = framework::ExistingDataManager();
  const menus::FairyLooks* looks = menus::LooksOf(type);
  if (!dm || !looks) return;
  const menus::FairyList& fairies = menus::FairiesOf(*dm, type);
  if (index < 0 || static_cast<size_t>(index) >= fairies.size() || !fairies[static_cast<size_t>(index)]) return;
  m_FairyInfo = fairies[static_cast<size_t>(index)];
  const bool up = dm->GetFairyPossibleUpgrade(type, index);

  if (engine::ui::Sprite* picture = FairySprite.get())
    picture->SetSpriteName(menus::FairyPictureName(*looks, static_cast<size_t>(index)));
  const size_t i = static_cast<size_t>(index);
  if (i >= kFirstLevelledFairy && i <= kLastLevelledFairy) menus::MenuSetText(FairyUpgradeLabel, menus::MenuText("Common_Upgrade"));
  // Needs m_FairyInfo, which was set above; without a record AbilityPart returns at once.
  AbilityPart(up);
  if (engine::ui::Sprite* picture = FairySprite.get()) {
    // Back to the sprite's own size before fitting, so the result does not depend on the size the
    // picture had before. It must follow SetSpriteName, since each picture has its own size.
    // Without a frame the picture's own width serves as the limit.
    picture->MakePixelPerfect();
    const engine::ui::Widget* frame = FairyBackgroundRect.get();
    const auto [w, h] = menus::FitToFrame(picture->width(), picture->height(), frame ? frame->width() : picture->width());
    picture->SetDimensions(w, h);
  }
  menus::MenuSetText(FairyNameLabel, menus::MenuText(m_FairyInfo->strName));

  // Purchase means not owned yet, Open means owned but not worn, and Use means worn. Another state
  // leaves the buttons as they are.
  switch (m_FairyInfo->ePurchaseState) {
    case FairyState::Purchase:
      Show(FairyUpgradeButton, false);
      Show(FairyUseButton, false);
      Show(BuyButton, true);
      ShowWidget(FairyUseButtonLabel, false);
      menus::MenuSetText(MGLabel, "x " + std::to_string(m_FairyInfo->nFairyPrice));
      break;
    case FairyState::Use: OwnedButtons(true); break;
    case FairyState::Open: OwnedButtons(false); break;
    default: break;
  }
}

// Shows either the use button or the in-use caption, not both. The caption is FairyUseButtonLabel,
// which despite its name is not the text on the button. Without a record or a manager the upgrade
// button is hidden.
void FairyCellObject::OwnedButtons(bool inUse) {
  const DataManager* dm = framework::ExistingDataManager();
  const bool up = dm && m_FairyInfo && dm->GetFairyPossibleUpgrade(m_FairyInfo->nFairyType, m_FairyInfo->nFairyIndex);
  Show(FairyUpgradeButton, up);
  Show(FairyUseButton, !inUse);
  Show(BuyButton, false);
  ShowWidget(FairyUseButtonLabel, inUse);
}

// Draws the ability by list position. Position 0 swaps the skill widgets for the "no ability" text
// and stops; positions 4 and 5 show their comment unformatted; positions 1 to 3 go on to the level
// and its figure. Positions above 5 are left untouched. The caller passes whether an upgrade is
// still possible.
void FairyCellObject::AbilityPart(bool up) {
  const menus::FairyLooks* looks = menus::LooksOf(eType);
  const DataManager* dm = framework::ExistingDataManager();
  if (!looks || !dm || !m_FairyInfo || m_nIndex < 0) return;
  const size_t i = static_cast<size_t>(m_nIndex);
  if (i > kDecoratedFairy) return;
  const bool ability = i != 0;
  ShowWidget(FairySkillSprite, ability);
  ShowWidget(FairySkillLabel, ability);
  ShowWidget(FairySkillCommentLabel, ability);
  Show(FirstFairyTextLabelObject, !ability);
  if (!ability) return;

  // The last argument picks the owned look, so the row shows that icon even before the purchase,
  // unlike the popup's own icons, which follow the purchase state.
  if (engine::ui::Sprite* icon = FairySkillSprite.get()) icon->SetSpriteName(menus::FairyIconName(*looks, i, true));
  menus::MenuSetText(FairySkillLabel, menus::MenuText(looks->rowCaptions[menus::LookOfFairy(i)]));
  const std::string comment = menus::MenuText(m_FairyInfo->strSkillComment);
  if (i > kLastLevelledFairy) {
    menus::MenuSetText(FairySkillCommentLabel, comment);
    if (i == kDecoratedFairy) Show(FairyBackgroundEffect, true);
    return;
  }
  if (eType == FairyType::Attaker) ShowWidget(LevelLabel, true);
  const FairyType kind = m_FairyInfo->nFairyType;
  const int32_t key = m_FairyInfo->nFairyIndex;
  const int32_t v = menus::ShownFairyAbility(dm->GetFairyLevelAbility(kind, key, 0));
  const int32_t level = dm->GetFairyNowLevel(kind, key);
  // No upgrade left is read as the top level, whatever the level number. Otherwise level 2 gives
  // "Lv.2" with the current figure, and level 0 gives an empty level text with the figure 10 in
  // the comment.
  if (!up) {
    menus::MenuSetText(LevelLabel, "Lv.Max");
    menus::MenuSetText(FairySkillCommentLabel, engine::ui::Format(comment, v));
  } else if (level > 0) {
    menus::MenuSetText(LevelLabel, "Lv." + std::to_string(level));
    menus::MenuSetText(FairySkillCommentLabel, engine::ui::Format(comment, v));
  } else {
    menus::MenuSetText(LevelLabel, "");
    menus::MenuSetText(FairySkillCommentLabel, engine::ui::Format(comment, kUnownedAbility));
  }
}

// Redraws the picture and ability but neither refits the picture nor touches the buttons; those
// belong to DataSetting and OwnedButtons.
void FairyCellObject::InformationUpdate() {
  const DataManager* dm = framework::ExistingDataManager();
  const menus::FairyLooks* looks = menus::LooksOf(eType);
  if (!dm || !looks) return;
  if (engine::ui::Sprite* picture = FairySprite.get())
    picture->SetSpriteName(menus::FairyPictureName(*looks, static_cast<size_t>(m_nIndex)));
  AbilityPart(dm->GetFairyPossibleUpgrade(eType, m_nIndex));
}

void FairyCellObject::ButtonClick() {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  const menus::FairyList& fairies = menus::FairiesOf(*dm, eType);
  if (m_nIndex < 0 || static_cast<size_t>(m_nIndex) >= fairies.size() || !fairies[static_cast<size_t>(m_nIndex)]) return;
  // Taken from the list again, so the click acts on the record DataManager holds now.
  m_FairyInfo = fairies[static_cast<size_t>(m_nIndex)];
  const std::shared_ptr<DefineStruct::FairyInfo> fairy = m_FairyInfo;

  switch (fairy->ePurchaseState) {
    case FairyState::Purchase: {
      // Having exactly the price is enough: 50 stones buy a fairy that costs 50. With fewer, the
      // store popup opens and nothing is charged or saved.
      if (dm->m_nMagicStone < fairy->nFairyPrice) {
        menus::OpenMenuPopup(PopupType::GotoStorePopup);
        return;
      }
      dm->UseMagicStone(fairy->nFairyPrice);
      fairy->ePurchaseState = FairyState::Open;
      // A bought fairy is put on at once, which is why the buttons are then drawn as in use
      // without reading the state.
      dm->FairyChange(eType, m_nIndex);
      OwnedButtons(true);
      // A fairy of skill type 1 gets its first level through LevelupFairy; the other types are
      // recorded with FairyBuy.
      if (fairy->nFairySkillType == 1) dm->LevelupFairy(fairy->nFairyType, fairy->nFairyIndex);
      else dm->FairyBuy(fairy->nFairyType, fairy->nFairyIndex);
      // Must follow the level-up, because the level text and the figure are read back from
      // DataManager.
      InformationUpdate();
      // The popup's icon for this fairy depends on whether it is owned, so it is redrawn too.
      if (FairyChangePopup* parent = m_Parent.get()) parent->DataUpdate();
      break;
    }
    case FairyState::Open: dm->FairyChange(eType, m_nIndex); break;
    default: return;
  }
  // Reached after a purchase or a change of fairy; the other paths return earlier. Saving comes
  // last so that the file holds the finished state.
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::CharacterStatTab);
  dm->SaveDataFile();
}

// The popup gets the shared record and this row. If it does not open as a FairyUpgradePopup,
// nothing happens.
void FairyCellObject::ClickUpgradeFairy() {
  if (auto* popup = menus::OpenMenuPopupAs<FairyUpgradePopup>(PopupType::FairyUpgradePopup))
    popup->FairySetting(m_FairyInfo, this);
}

// Rows not owned yet keep the buttons DataSetting gave them, and a row without a record is
// skipped. A fairy that was taken off gets its use button back here.
void FairyCellObject::CellUpdate() {
  if (!m_FairyInfo) return;
  if (m_FairyInfo->ePurchaseState == FairyState::Use) OwnedButtons(true);
  else if (m_FairyInfo->ePurchaseState == FairyState::Open) OwnedButtons(false);
}

// Points the handles of a cloned row at the clone's own parts. A new handle field must be added
// here as well, or the clone would go on using the part of the row it was copied from.
void FairyCellObject::RemapReferences(const engine::CloneMap& map) {
  using engine::templates::Remap;
  for (auto* s : {&FairySprite, &FairySkillSprite, &ButtonSprite, &MGSprite}) Remap(*s, map);
  Remap(FairyBackgroundRect, map);
  for (auto* l : {&FairyTextLabel, &FairyButtonLabel, &FairyUseButtonLabel, &FairyNameLabel, &FairySkillLabel,
                  &FairySkillCommentLabel, &MGLabel, &FairyNormalLabel, &FairyUseLabel, &FairyUpgradeLabel, &LevelLabel})
    Remap(*l, map);
  for (auto* g : {&FirstFairyTextLabelObject, &FairyBackgroundEffect, &FairyUpgradeButton, &FairyUseButton, &BuyButton})
    Remap(*g, map);
  Remap(m_Parent, map);
}

// The index, type, record and parent are not registered, since DataSetting supplies them for each
// row. The two click handlers are registered by name.
QB_REGISTER_COMPONENT(FairyCellObject) {
  r.Field("FairySprite", &FairyCellObject::FairySprite);
  r.Field("FairyBackgroundRect", &FairyCellObject::FairyBackgroundRect);
  r.Field("FairyTextLabel", &FairyCellObject::FairyTextLabel);
  r.Field("FairyButtonLabel", &FairyCellObject::FairyButtonLabel);
  r.Field("FairyUseButtonLabel", &FairyCellObject::FairyUseButtonLabel);
  r.Field("FairyNameLabel", &FairyCellObject::FairyNameLabel);
  r.Field("FairySkillSprite", &FairyCellObject::FairySkillSprite);
  r.Field("FairySkillLabel", &FairyCellObject::FairySkillLabel);
  r.Field("FairySkillCommentLabel", &FairyCellObject::FairySkillCommentLabel);
  r.Field("ButtonSprite", &FairyCellObject::ButtonSprite);
  r.Field("MGSprite", &FairyCellObject::MGSprite);
  r.Field("MGLabel", &FairyCellObject::MGLabel);
  r.Field("FirstFairyTextLabelObject", &FairyCellObject::FirstFairyTextLabelObject);
  r.Field("FairyNormalLabel", &FairyCellObject::FairyNormalLabel);
  r.Field("FairyBackgroundEffect", &FairyCellObject::FairyBackgroundEffect);
  r.Field("FairyUseLabel", &FairyCellObject::FairyUseLabel);
  r.Field("FairyUpgradeLabel", &FairyCellObject::FairyUpgradeLabel);
  r.Field("FairyUpgradeButton", &FairyCellObject::FairyUpgradeButton);
  r.Field("FairyUseButton", &FairyCellObject::FairyUseButton);
  r.Field("BuyButton", &FairyCellObject::BuyButton);
  r.Field("LevelLabel", &FairyCellObject::LevelLabel);
  r.Method("ButtonClick", &FairyCellObject::ButtonClick);
  r.Method("ClickUpgradeFairy", &FairyCellObject::ClickUpgradeFairy);
}
