/*
 * Draws one equipment slot's row and carries out its upgrades. SetEquip fixes the slot and
 * AllRefresh copies the held item into data, which the count display, the price check and the
 * last-item test then read. Both paid upgrades check, change the data manager and meet in
 * AfterUpgrade, which redraws this row and the registered lists and starts the back light. The
 * advertisement path only opens a popup; its reward comes back as a redraw through UpdateData.
 * Update runs two independent timers, one for the advertisement's blinking and one for the back
 * light.
 */
#include "menus/equipment/equip_cell_script.h"

#include <string>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "framework/lists/list_manager.h"
#include "framework/popup/popup_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/equipment/equip_ad_popup.h"
#include "menus/equipment/equip_look.h"
#include "menus/menu_feedback.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

// Subtracted from the picture's scale factor, so it is a share of the natural size and not a
// number of pixels.
constexpr float kPictureMargin = 0.05f;
constexpr float kBackLightSeconds = 5.f;
// The advertisement button's cycle: fade in, hold, fade out, rest (13 s in all).
constexpr float kFadeIn = 3.f, kHold = 2.f, kFadeOut = 2.f, kRest = 6.f;

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* g = obj.get()) g->SetActive(shown);
}
// For handles to components: it switches the whole game object that carries the component. Handles
// to game objects take the plain overload above.
template <class T>
void Show(const engine::Handle<T>& c, bool shown) {
  if (T* t = c.get()) t->gameObject()->SetActive(shown);
}

}  // namespace

// Writes the four captions that no redraw touches; the other labels get just their font here and
// their text from SetEquip and the refreshes.
void EquipCellScript::Awake() {
  menus::MenuSetText(EquipUseLabel, menus::MenuText("EquipCellUseText"));
  menus::MenuSetText(EquipAdAfterGetMaterialLabel, menus::MenuText("EquipCellAdAfterMaterialGetText"));
  menus::MenuSetText(MaterialLabel, menus::MenuText("EquipCellUseMaterial"));
  menus::MenuSetText(UseMagicStoneLabel, menus::MenuText("EquipCellUseMagicStone"));
  for (const auto* label : {&EquipNameLabel, &EquipMaterialLabel, &MakeButtonLabel, &ItemCountLabel, &AdLabel,
                            &EquipStepLabel, &NowAbilityLabel, &UpgradeAbilityLabel, &UpgradeEquipLabel,
                            &EquipUseLabel, &EquipAdAfterGetMaterialLabel, &MaterialLabel, &UseMagicStoneLabel})
    menus::MenuFont(*label);
}

// Called with 0 after the held item may have changed and with 1 when just the material count did.
// Other values do nothing.
void EquipCellScript::UpdateData(int32_t refreshType) {
  if (refreshType == 0) AllRefresh();
  else if (refreshType == 1) CountRefresh();
}

// eType must be set before AllRefresh, which looks up the item, the ability text and the material
// by it.
void EquipCellScript::SetEquip(EquipmentType slot) {
  eType = slot;
  if (const menus::EquipSlotLook* look = menus::LookOfSlot(slot)) {
    if (engine::ui::Sprite* icon = MaterialSprite.get()) icon->SetSpriteName(look->materialIcon);
    menus::MenuSetText(EquipMaterialLabel, menus::MenuText(look->materialCaption));
  }
  AllRefresh();
}

bool EquipCellScript::IsAtLastItem() const {
  const DataManager* dm = framework::ExistingDataManager();
  // With 10 items the last index is 9: 9 < 10 holds, while index 8 gives 9 < 9 and still has a
  // successor. The 64-bit casts keep an empty table at -1 and the index + 1 from overflowing.
  // Without a data manager the answer is true, which also blocks upgrades.
  return !dm || static_cast<int64_t>(dm->GetEquipDataCount(eType)) - 1 < static_cast<int64_t>(data.nTypeIndex) + 1;
}

void EquipCellScript::AllRefresh() {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  // Everything below, and CountRefresh later, works from this copy, so it has to be renewed
  // whenever the held item changes.
  data = dm->GetEquipToIndex(eType);
  const DefineStruct::EquipmentData next = dm->GetEquipLocalData(eType, data.nTypeIndex + 1);
  // The held item's name follows every full redraw, so an upgrade made elsewhere shows too.
  menus::MenuSetText(EquipNameLabel, menus::MenuText(data.strName));
  // The order matters: the picture gives the natural size, the fit scales it to the frame, and
  // TurnOrShrink then multiplies the fitted size.
  menus::ShowItemPicture(Equip2DSprite.get(), data.nImageIndex);
  EquipSpriteSetting();
  menus::TurnOrShrink(Equip2DSprite.get(), eType);
  NextEquipSpriteSizeRefresh();
  menus::MenuSetText(NowAbilityLabel, menus::RowAbilityText(eType, data.nAbilityValue));
  if (IsAtLastItem()) {
    ShowComplete();
  } else {
    menus::MenuSetText(UpgradeAbilityLabel, menus::RowAbilityText(eType, next.nAbilityValue));
    menus::MenuSetText(UpgradeEquipLabel, menus::MenuText(next.strName));
  }
  // Comes last because ShowComplete may just have set CompleteFlag, which decides how the needed
  // amount is printed.
  CountRefresh();
}

// A one-way change: nothing in this class clears CompleteFlag or shows the two buttons again.
void EquipCellScript::ShowComplete() {
  menus::MenuSetText(UpgradeAbilityLabel, "");
  menus::MenuSetText(UpgradeEquipLabel, menus::MenuText("EquipmentUpgradeCompleteText"));
  Show(MakeButton, false);
  Show(MagicStoneMakeButton, false);
  Show(CompleteStampSprite, true);
  Show(ExclamationMark, true);
  Show(MakeEquipSprite, false);
  CompleteFlag = true;
}

// Compares the material held with the price in data and picks one of three looks: last item, too
// little, enough. It does not reread the held item, so data must be current.
void EquipCellScript::CountRefresh() {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  const int32_t count = dm->GetDroptItemCount(ToInt(eType));
  const int32_t need = data.nMaterialNeedCount;
  std::string prefix;
  // The button's default, hover and pressed colours all get the same grey value, so touching a
  // greyed button does not light it up. The tint does not disable the button; NormalUpgrade checks
  // the count itself.
  const auto tint = [&](float c) {
    const engine::Color colour{c, c, c, 1.f};
    if (engine::ui::Sprite* s = MakeButtonSprite.get()) s->SetColor(colour);
    if (engine::ui::Button* b = MakeButton.get()) {
      b->SetDefaultColor(colour);
      b->SetHoverColor(colour);
      b->SetPressedColor(colour);
    }
  };
  if (IsAtLastItem()) {
    Show(QuestionMark, true);
    Show(MakeEquipSprite, false);
  } else if (count < need) {
    tint(kShortGrey);
    Show(ExclamationMark, false);
    Show(MakeEquipSprite, false);
    Show(QuestionMark, true);
    prefix = "[ff430f]";
  } else {
    tint(1.f);
    Show(ExclamationMark, true);
    Show(MakeEquipSprite, true);
    NextEquipSpriteSizeRefresh();
    Show(QuestionMark, false);
    prefix = "[000000]";
  }
  const std::string suffix = dm->m_eCountryCode == OrvCountryCode::KR ? menus::MenuText("Common_Count") : "";
  // The bracketed codes colour the held count apart from the rest. With 3 held and 10 needed the
  // text is "[ff430f]3[-][000000]/10[-]"; with 12 held the first colour becomes 000000. The Korean
  // counter word goes inside the second colour, and a completed row prints "?" for the need.
  menus::MenuSetText(ItemCountLabel, prefix + std::to_string(count) + "[-][000000]/" +
                                         (CompleteFlag ? std::string("?") : std::to_string(need)) + suffix + "[-]");
}

void EquipCellScript::EquipSpriteSetting() {
  if (const engine::ui::Widget* frame = RectBasic.get())
    menus::FitPicture(Equip2DSprite.get(), static_cast<float>(frame->width()), kPictureMargin);
}

void EquipCellScript::EquipNextSpriteSetting() {
  if (const engine::ui::Widget* frame = RectBasic.get())
    menus::FitPicture(MakeEquipSprite.get(), static_cast<float>(frame->width()), kPictureMargin);
}

void EquipCellScript::NextEquipSpriteSizeRefresh() {
  // Index 268 still draws item 269; from index 269 on the next item would be 270 or higher, so the
  // question mark is shown and the picture is left alone.
  if (data.nTypeIndex + 1 >= kNextPictureLimit) {
    Show(QuestionMark, true);
    return;
  }
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm || !menus::LookOfSlot(eType)) return;
  const DefineStruct::EquipmentData next = dm->GetEquipLocalData(eType, data.nTypeIndex + 1);
  engine::ui::Sprite* picture = MakeEquipSprite.get();
  // The atlas and the name are set only when the picture differs, but the fit and the turn below
  // run each time. Both accept a null sprite.
  if (picture && picture->spriteName() != next.nImageIndex) menus::ShowItemPicture(picture, next.nImageIndex);
  EquipNextSpriteSetting();
  menus::TurnOrShrink(picture, eType);
}

// Pays with the slot's material. The price comes from data and the count is read fresh from the
// data manager, so a count that changed since the last redraw is still judged correctly.
void EquipCellScript::NormalUpgrade() {
  DataManager* dm = framework::ExistingDataManager();
  // Refused at the last item: the data layer would not move it, and the material would be lost.
  if (!dm || IsAtLastItem()) return;
  if (dm->GetDroptItemCount(ToInt(eType)) < data.nMaterialNeedCount) return;
  // The material is taken here, before the item moves up, which is why AfterUpgrade is told that 0
  // stones are due.
  if (!dm->UseItem(ToInt(eType), data.nMaterialNeedCount)) return;
  if (!dm->UpgradeEquip(eType)) {
    engine::log::Warning("equipment row: the paid upgrade of slot " + std::to_string(ToInt(eType)) + " was refused");
    return;
  }
  AfterUpgrade(0);
}

void EquipCellScript::MagicStoneUpgrade() {
  DataManager* dm = framework::ExistingDataManager();
  // Tested before the price, so a row at its last item does not send the player to the store.
  if (!dm || IsAtLastItem()) return;
  if (dm->m_nMagicStone < CommonHeader::UpgradeEquipCostToMagicStone) {
    menus::OpenPopup(PopupType::GotoStorePopup);
    return;
  }
  // The stones are taken only for an upgrade that took place.
  if (!dm->UpgradeEquip(eType)) return;
  // The balance was checked above, and AfterUpgrade takes the stones.
  AfterUpgrade(CommonHeader::UpgradeEquipCostToMagicStone);
}

void EquipCellScript::AfterUpgrade(int32_t stones) {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  // Rereads the item first, so that everything after it sees the new index and price.
  SetEquip(eType);
  dm->GameHeroDataInit(true);
  // Zero means the upgrade was already paid with material.
  if (stones > 0) dm->UseMagicStone(stones);
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::EquipmentAll);
  dm->UpAddAchievementCount(AchievementConditionType::BuyEquipment);
  AllRefresh();
  // Asked after the payment, because the spent material or stones can change whether another
  // upgrade is possible.
  dm->SetNewButtonActive(GameNewButtonUIType::EQUIPMENT, dm->isEquipUpgradePossible());
  if (IsAtLastItem()) ShowComplete();
  CreateEquipmentBackgroudLightFlag = true;
  // Restarting from zero gives a second upgrade during the glow the full five seconds again.
  CreateEquipmentBackgroundLightTime = 0;
  Show(BackLight, true);
  menus::PlayRowUpgrade(Equip2DSprite ? Equip2DSprite->gameObject() : nullptr);
}

void EquipCellScript::AdUpgrade() {
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  engine::GameObject* popup = pm ? pm->CreatePopup(PopupType::EquipAdPopup, PopupAddType::Overlap) : nullptr;
  if (!popup) return;
  // Hands over this row's slot; without it the popup has no slot to reward and its button does
  // nothing.
  if (auto* ad = popup->GetComponent<EquipAdPopup>()) ad->MaterialSetting(this);
}

void EquipCellScript::Update() {
  Blink();
  // Blink has already run, so the advertisement keeps its cycle whether or not the back light is
  // on.
  if (!CreateEquipmentBackgroudLightFlag) return;
  CreateEquipmentBackgroundLightTime += engine::Time::fixedDeltaTime();
  if (CreateEquipmentBackgroundLightTime < kBackLightSeconds) return;
  Show(BackLight, false);
  CreateEquipmentBackgroudLightFlag = false;
}

// A four-step cycle in which nStep picks the phase and updateTime counts within it. Each call
// moves on by at most one step, and the time beyond a phase's end is dropped. For example, 1.5 s
// into the fade in alpha is 0.5, and 0.5 s into the fade out it is 0.75.
void EquipCellScript::Blink() {
  updateTime += engine::Time::deltaTime();
  switch (nStep) {
    case 0:
      alpha = updateTime / kFadeIn;
      if (updateTime >= kFadeIn) {
        // A long frame can push the quotient past 1, so the end value is set exactly; the fade out
        // does the same with 0.
        alpha = 1;
        updateTime = 0;
        nStep = 1;
      }
      SetAdAlpha();
      break;
    // Holding and resting leave alpha unchanged, so the sprites are not written.
    case 1:
      if (updateTime >= kHold) {
        updateTime = 0;
        nStep = 2;
      }
      break;
    case 2:
      alpha = 1 - updateTime / kFadeOut;
      if (updateTime >= kFadeOut) {
        alpha = 0;
        updateTime = 0;
        nStep = 3;
      }
      SetAdAlpha();
      break;
    default:
      if (updateTime >= kRest) {
        updateTime = 0;
        nStep = 0;
      }
      break;
  }
}

void EquipCellScript::SetAdAlpha() {
  if (engine::ui::Sprite* s = AdSprite.get()) s->SetAlpha(alpha);
  if (engine::ui::Label* l = AdLabel.get()) l->SetAlpha(alpha);
  // The shadow stays at half the strength of the icon, 0.5 at full alpha.
  if (engine::ui::Sprite* s = AdShadowSprite.get()) s->SetAlpha(alpha * 0.5f);
}

// The three upgrade actions are registered by name next to the widget handles. The row's state,
// such as data and the timers, is not registered and starts from its defaults.
QB_REGISTER_COMPONENT(EquipCellScript) {
  r.Field("EquipNameLabel", &EquipCellScript::EquipNameLabel);
  r.Field("EquipMaterialLabel", &EquipCellScript::EquipMaterialLabel);
  r.Field("MakeButtonLabel", &EquipCellScript::MakeButtonLabel);
  r.Field("ItemCountLabel", &EquipCellScript::ItemCountLabel);
  r.Field("MakeEquipSprite", &EquipCellScript::MakeEquipSprite);
  r.Field("AdSprite", &EquipCellScript::AdSprite);
  r.Field("AdLabel", &EquipCellScript::AdLabel);
  r.Field("AdShadowSprite", &EquipCellScript::AdShadowSprite);
  r.Field("ExclamationMark", &EquipCellScript::ExclamationMark);
  r.Field("EquipStepLabel", &EquipCellScript::EquipStepLabel);
  r.Field("NowAbilityLabel", &EquipCellScript::NowAbilityLabel);
  r.Field("UpgradeAbilityLabel", &EquipCellScript::UpgradeAbilityLabel);
  r.Field("UpgradeEquipLabel", &EquipCellScript::UpgradeEquipLabel);
  r.Field("MakeButtonSprite", &EquipCellScript::MakeButtonSprite);
  r.Field("MakeButton", &EquipCellScript::MakeButton);
  r.Field("QuestionMark", &EquipCellScript::QuestionMark);
  r.Field("Equip2DSprite", &EquipCellScript::Equip2DSprite);
  r.Field("RectBasic", &EquipCellScript::RectBasic);
  r.Field("MaterialSprite", &EquipCellScript::MaterialSprite);
  r.Field("MaterialBackground", &EquipCellScript::MaterialBackground);
  r.Field("MagicStoneMakeButton", &EquipCellScript::MagicStoneMakeButton);
  r.Field("BackLight", &EquipCellScript::BackLight);
  r.Field("CompleteStampSprite", &EquipCellScript::CompleteStampSprite);
  r.Field("EquipUseLabel", &EquipCellScript::EquipUseLabel);
  r.Field("EquipAdAfterGetMaterialLabel", &EquipCellScript::EquipAdAfterGetMaterialLabel);
  r.Field("MaterialLabel", &EquipCellScript::MaterialLabel);
  r.Field("UseMagicStoneLabel", &EquipCellScript::UseMagicStoneLabel);
  r.Method("NormalUpgrade", &EquipCellScript::NormalUpgrade);
  r.Method("MagicStoneUpgrade", &EquipCellScript::MagicStoneUpgrade);
  r.Method("AdUpgrade", &EquipCellScript::AdUpgrade);
}
