/*
 * Runs the two companion rows of the character tab, one per fairy kind, chosen by the hero stat.
 * CharacterStatCellDataSet fills the row: shared stat parts first, then the ability icons in grey,
 * then colour for the owned ones, then the fairy in use. The stat selects an entry of kRows, which
 * leads to the kind's looks and its fairy list. Button presses either raise the stat or open the
 * change popup for the same kind.
 */
#include "menus/pet_cell_object.h"

#include <cmath>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "menus/fairy/fairy_change_popup.h"
#include "menus/fairy/fairy_looks.h"
#include "menus/menu_feedback.h"
#include "menus/menu_popups.h"

using namespace DefineEnum;

namespace {

constexpr int32_t kTutorialWaves = 5;

// Ties a hero stat to its fairy kind and texts. `format` points to a member because the text is
// loaded per cell at run time and cannot stand in a constant table.
struct CompanionRow {
  HeroStatType stat;
  FairyType fairy;
  const char* comment;
  const char* icon;
  std::string PetCellObject::*format;
};

const CompanionRow kRows[] = {
    {HeroStatType::SwordAtt, FairyType::Attaker, "Character_Comment2", "characterupgrade_6", &PetCellObject::swordString},
    {HeroStatType::Heal, FairyType::Healer, "Character_Comment6", "characterupgrade_5", &PetCellObject::healString},
};

// Null for a stat that is not a companion's; callers then leave without drawing or opening
// anything.
const CompanionRow* RowOf(HeroStatType stat) {
  for (const CompanionRow& r : kRows)
    if (r.stat == stat) return &r;
  return nullptr;
}

}  // namespace

namespace menus {

// Turns a fraction into a whole percentage, rounding up: 0.125 becomes 12.5 and shows as 13, while
// 0.25 shows as 25.
int32_t ShownFairyAbility(float ability) {
  const float percent = ability * 100.f;
  return static_cast<int32_t>(std::ceil(percent));
}

// Scales both sides by frame width over native width, so the proportions hold apart from
// truncation: 200 x 100 in a frame 50 wide gives 50 x 25. The height is not limited by the frame.
// A width of 0 or less is returned unchanged, which avoids dividing by zero.
std::pair<int32_t, int32_t> FitToFrame(int32_t nativeWidth, int32_t nativeHeight, int32_t frameWidth) {
  if (nativeWidth <= 0) return {nativeWidth, nativeHeight};
  const float f = static_cast<float>(frameWidth) / static_cast<float>(nativeWidth);
  return {static_cast<int32_t>(static_cast<float>(nativeWidth) * f),
          static_cast<int32_t>(static_cast<float>(nativeHeight) * f)};
}

}  // namespace menus

void PetCellObject::Awake() {
  CreateShared();
  menus::MenuSetText(SkinChangeLabel, menus::MenuText("PetChangeButton"));
  swordString = menus::MenuText("CharacterCell_BlessText");
  healString = menus::MenuText("CharacterCell_RecoveryText");
  menus::MenuSetText(StrongLabel, menus::MenuText("PetCellStrongText"));
  for (const auto* label : {&PetSkillLabel, &StrongLabel, &SkinChangeLabel}) menus::MenuFont(*label);
  for (const auto& label : FairySkillLabel) menus::MenuFont(label);
}

void PetCellObject::CharacterStatCellDataSet(HeroStatType stat, CharacerCellUpObject* header) {
  // Loads the formats here too if they are still empty, since the stat text below is built from
  // them and Awake may not have filled them.
  if (swordString.empty()) swordString = menus::MenuText("CharacterCell_BlessText");
  if (healString.empty()) healString = menus::MenuText("CharacterCell_RecoveryText");
  const CompanionRow* row = RowOf(stat);
  if (!DM) DM = engine::MakeHandle(DataManager::instance());
  const DataManager* dm = DM.get();
  const menus::FairyLooks* looks = row ? menus::LooksOf(row->fairy) : nullptr;
  if (!looks || !dm) return;
  FillShared(stat, header, row->comment,
             engine::ui::Format(this->*(row->format), dm->GetHeroStatToLevel(stat), dm->GetHeroStatToUpgradeData(stat)),
             row->icon);
  // Counts from 1 because fairy 0 has no ability icon: fairy n uses slot n - 1, so fairy 4 takes
  // slot 3 and look 1. Slots absent from the prefab's lists are skipped.
  for (size_t n = 1; n <= menus::kFairyIconCount; ++n) {
    if (engine::ui::Sprite* icon = FairySkillSprite.size() >= n ? FairySkillSprite[n - 1].get() : nullptr)
      icon->SetSpriteName(menus::FairyIconName(*looks, n, false));
    if (FairySkillLabel.size() >= n)
      menus::MenuSetText(FairySkillLabel[n - 1], menus::MenuText(looks->popupCaptions[menus::LookOfFairy(n)]));
  }
  // Must follow the loop above, which would turn owned icons grey again. It finds the row through
  // StatType, not through `stat`, so StatType has to be set by this point.
  UseFairyIconSetting();

  const auto& fairies = menus::FairiesOf(*dm, row->fairy);
  for (size_t k = 0; k < fairies.size(); ++k) {
    const DefineStruct::FairyInfo* fairy = fairies[k].get();
    // Only the first fairy in the Use state is shown. If there is none, the label and picture keep
    // their former content.
    if (!fairy || fairy->ePurchaseState != FairyState::Use) continue;
    const int32_t ability = menus::ShownFairyAbility(
        dm->GetFairyLevelAbility(static_cast<FairyType>(fairy->nFairyType), fairy->nFairyIndex, 0));
    menus::MenuSetText(PetSkillLabel, menus::MenuText(fairy->strName) + " : " +
                                          engine::ui::Format(menus::MenuText(fairy->strSkillComment), ability));
    if (engine::ui::Sprite* picture = PetSprite.get()) {
      picture->SetSpriteName(menus::FairyPictureName(*looks, k));
      // Comes before the width and height are read, so that FitToFrame works from the new
      // picture's own size and not from one left by an earlier fit. Without a frame the picture's
      // own width is passed, the factor is 1 and the size stays.
      picture->MakePixelPerfect();
      const engine::ui::Widget* frame = PetBackgroundRect.get();
      const auto [w, h] = menus::FitToFrame(picture->width(), picture->height(), frame ? frame->width() : picture->width());
      picture->SetDimensions(w, h);
    }
    break;
  }
  GoldCheckUpdate();
}

// Recolours the icons alone, without touching the rest of the row. The loop ends at the shorter of
// the fairy list and the icon count, so an icon with no fairy keeps its present look.
void PetCellObject::UseFairyIconSetting() {
  const CompanionRow* row = RowOf(StatType);
  const DataManager* dm = DM.get();
  const menus::FairyLooks* looks = row ? menus::LooksOf(row->fairy) : nullptr;
  if (!looks || !dm) return;
  const auto& fairies = menus::FairiesOf(*dm, row->fairy);
  for (size_t k = 1; k < fairies.size() && k <= menus::kFairyIconCount; ++k) {
    const DefineStruct::FairyInfo* fairy = fairies[k].get();
    engine::ui::Sprite* icon = FairySkillSprite.size() >= k ? FairySkillSprite[k - 1].get() : nullptr;
    if (!fairy || !icon) continue;
    // Purchase is the one state drawn grey; every other state, Use included, counts as owned.
    icon->SetSpriteName(menus::FairyIconName(*looks, k, fairy->ePurchaseState != FairyState::Purchase));
  }
}

void PetCellObject::UpgradeButtonClick() {
  // When the payment or raise does not go through, no flash, sound or tutorial step follows.
  if (!PayAndRaise()) return;
  // The tutorial step ends only while the last played wave is 5 or lower; later upgrades skip it.
  if (DM->m_nLastPlayWave <= kTutorialWaves) menus::EndTutorial(TutorialType::Part6);
  menus::PlayRowUpgrade(EquipSprite ? EquipSprite->gameObject() : nullptr);
  menus::ShowHeroLevelUp();
  menus::PlayLevelUpSound();
}

void PetCellObject::FairyChangePopupClick() {
  const CompanionRow* row = RowOf(StatType);
  if (!row) return;
  // The popup does not know its kind until DataSetting is called, so that follows at once; if no
  // popup was opened, nothing happens.
  if (auto* popup = menus::OpenMenuPopupAs<FairyChangePopup>(PopupType::FairyChangePopup)) popup->DataSetting(row->fairy);
}

QB_REGISTER_COMPONENT(PetCellObject) {
  r.Inherit<menus::StatUpgradeCell>();
  r.Field("PetSprite", &PetCellObject::PetSprite);
  r.Field("PetBackgroundRect", &PetCellObject::PetBackgroundRect);
  r.Field("PetSkillLabel", &PetCellObject::PetSkillLabel);
  r.Field("StrongLabel", &PetCellObject::StrongLabel);
  r.Field("SkinChangeLabel", &PetCellObject::SkinChangeLabel);
  r.Field("FairySkillSprite", &PetCellObject::FairySkillSprite);
  r.Field("FairySkillLabel", &PetCellObject::FairySkillLabel);
  r.Method("FairyChangePopupClick", &PetCellObject::FairyChangePopupClick);
}
