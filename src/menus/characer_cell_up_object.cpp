/*
 * Turns the hero's stats into the twelve summary texts and keeps the header row showing them.
 * SummaryTexts does the arithmetic without touching a widget; Awake fetches the format texts, and
 * UpdateCell feeds them with the current game state and writes the labels by position. An
 * automatic upgrade changes the game state first and then redraws this row and notifies two lists.
 * Update does nothing but take the lock cover away.
 */
#include "menus/characer_cell_up_object.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "framework/lists/list_manager.h"
#include "menus/menu_texts.h"
#include "menus/menu_feedback.h"

using namespace DefineEnum;

namespace menus {

namespace {

// The furthest wave past which the automatic upgrade opens.
constexpr int32_t kAutoUpgradeOpenAfter = 20;

// A stat's value times an equipment share, in single precision, truncated.
int64_t EquipShare(int64_t value, float ability) {
  // A value of 1001 with a share of 0.25 gives 250.25 and so 250. Above 16,777,216 a float no
  // longer holds every whole number, so the share of a very large stat is approximate.
  const float product = static_cast<float>(value) * ability;
  return static_cast<int64_t>(product);
}

}  // namespace

// The entries fill SummaryFormats by position, so their order must follow its fields: att,
// swordatt, cri, hp, def, heal, then the three share formats.
SummaryFormats FetchSummaryFormats() {
  return {MenuText("CharacterInfo_AttackAbility"), MenuText("CharacterInfo_BlessAbility"),
          MenuText("CharacterInfo_CriticalAbility"), MenuText("CharacterInfo_HpAbility"),
          MenuText("CharacterInfo_DefAbility"),      MenuText("CharacterInfo_RecoveryAbility"),
          MenuText("CharacterInfo_Equip"),           MenuText("CharacterInfo_CriticalEquip"),
          MenuText("CharacterInfo_Acc")};
}

std::array<std::string, kSummaryLabelCount> SummaryTexts(const DataManager& dm, const SummaryFormats& f) {
  using engine::ui::Format;
  const int64_t att = dm.GetHeroStatToLevel(HeroStatType::Att);
  const int64_t sword = dm.GetHeroStatToLevel(HeroStatType::SwordAtt);
  const int64_t hp = dm.GetHeroStatToLevel(HeroStatType::Hp);
  const int64_t def = dm.GetHeroStatToLevel(HeroStatType::Def);
  const int64_t heal = dm.GetHeroStatToLevel(HeroStatType::Heal);
  // The two companion shares stay floats and reach their format with their fraction, unlike the
  // equipment shares, which EquipShare truncates.
  const float swordShare =
      static_cast<float>(sword) * dm.GetFairyAbility(FairyType::Attaker, FairyAbilityType::AddAttack10Percent);
  const float healShare =
      static_cast<float>(heal) * dm.GetFairyAbility(FairyType::Healer, FairyAbilityType::AddHeal10Percent);
  // Each stat is followed by its bonus, so labels 0 and 1 belong together, then 2 and 3, and so
  // on. UpdateCell puts entry i into StatLabelList[i], so a change of order here moves numbers to
  // other labels.
  return {Format(f.att, att),
          Format(f.equipmentString, EquipShare(att, dm.GetEquipAbility(EquipmentType::Weapon))),
          Format(f.swordatt, sword),
          Format(f.accString, swordShare),
          Format(f.cri, dm.GetHeroStatToLevel()),
          Format(f.criString, dm.GetEquipAbility(EquipmentType::Helmet)),
          Format(f.hp, hp),
          Format(f.equipmentString, EquipShare(hp, dm.GetEquipAbility(EquipmentType::Armor))),
          Format(f.def, def),
          Format(f.equipmentString, EquipShare(def, dm.GetEquipAbility(EquipmentType::Shield))),
          Format(f.heal, heal),
          Format(f.accString, healShare)};
}

}  // namespace menus

namespace {

using menus::MenuFont;
using menus::MenuSetText;
using menus::MenuText;

bool AnyRuneCanRise(const DataManager& dm) {
  for (const RuneType rune : data::kRuneTypes)
    if (dm.isPossibleRuneLevelup(rune)) return true;
  return false;
}

}  // namespace

void CharacerCellUpObject::Awake() {
  DM = engine::MakeHandle(DataManager::instance());
  // The formats have to be there before UpdateCell, which would otherwise fill the labels from
  // empty format strings.
  m_formats = menus::FetchSummaryFormats();
  UpdateCell();
  const auto caption = [](const engine::Handle<engine::ui::Label>& label, const char* key) {
    MenuSetText(label, MenuText(key));
  };
  caption(NameLabel, "CharacterInfo_Name");
  caption(StoryCompleteRewardTextLabel, "CharacterInfo_MapRewardMent");
  caption(AttackTextLabel, "CharacterInfo_AttackText");
  caption(DefTextLabel, "CharacterInfo_DefText");
  caption(AutoUpgradeLabel, "CharacterInfo_UpgradeButton");
  caption(RuneUpgradeLabel, "RuneUpgradeButtonText");
  // Shows 21, the first wave that passes the test in Update.
  MenuSetText(LockLabel, engine::ui::Format(MenuText("Common_WaveOpen"), menus::kAutoUpgradeOpenAfter + 1));
  for (const auto& label : StatLabelList) MenuFont(label);
  for (const auto* label : {&LockLabel, &StoryCompleteAccPercentLabel, &NameLabel, &StoryCompleteRewardTextLabel,
                            &AttackTextLabel, &DefTextLabel, &AutoUpgradeLabel, &RuneUpgradeLabel})
    MenuFont(*label);
}

void CharacerCellUpObject::Update() {
  engine::GameObject* lock = Lock.get();
  const DataManager* dm = DM.get();
  // Wave 20 still keeps the cover; the activeSelf() test spares later frames from switching it off
  // again.
  if (lock && dm && lock->activeSelf() && dm->m_nLastPlayWave > menus::kAutoUpgradeOpenAfter) lock->SetActive(false);
}

void CharacerCellUpObject::UpdateCell() {
  // The handle is fetched again if the manager was not there at Awake or has gone since; with
  // none, the labels stay as they are.
  if (!DM) DM = engine::MakeHandle(DataManager::instance());
  const DataManager* dm = DM.get();
  if (!dm) return;
  const auto texts = menus::SummaryTexts(*dm, m_formats);
  // Stops at the shorter of the two, so a template with fewer than twelve labels shows only the
  // first texts.
  for (size_t i = 0; i < texts.size() && i < StatLabelList.size(); ++i) MenuSetText(StatLabelList[i], texts[i]);
  MenuSetText(StoryCompleteAccPercentLabel, engine::ui::Format(StoryCompleteString, dm->StoryGoldBonus()));
  if (engine::GameObject* marker = RuneUpgradePossibleSprite.get()) marker->SetActive(AnyRuneCanRise(*dm));
}

void CharacerCellUpObject::AutoUpgradeButtonClick() {
  DataManager* dm = DM.get();
  // HeroStatAutoUpgrade runs inside this test; when it returns false there is no redraw, effect or
  // sound.
  if (!dm || !dm->HeroStatAutoUpgrade()) return;
  UpdateCell();
  const auto& lists = ListManager::GetInstance();
  lists->UpgradeAllCell(ListViewType::CharacterStatTab);
  lists->UpgradeAllCell(ListViewType::SkillUnlockCheck);
  menus::ShowHeroLevelUp();
  menus::PlayRowFlash(CharacterFaceSprite.get());
  menus::PlayButtonPress();
  menus::PlayLevelUpSound();
}

void CharacerCellUpObject::ClickRuneButton() { menus::OpenPopup(PopupType::RunePopup); }

// m_formats and DM are not registered; Awake fills both.
QB_REGISTER_COMPONENT(CharacerCellUpObject) {
  r.Field("StatLabelList", &CharacerCellUpObject::StatLabelList);
  r.Field("AutoUpgrade", &CharacerCellUpObject::AutoUpgrade);
  r.Field("CharacterFaceSprite", &CharacerCellUpObject::CharacterFaceSprite);
  r.Field("Lock", &CharacerCellUpObject::Lock);
  r.Field("LockLabel", &CharacerCellUpObject::LockLabel);
  r.Field("StoryCompleteAccPercentLabel", &CharacerCellUpObject::StoryCompleteAccPercentLabel);
  r.Field("NameLabel", &CharacerCellUpObject::NameLabel);
  r.Field("StoryCompleteRewardTextLabel", &CharacerCellUpObject::StoryCompleteRewardTextLabel);
  r.Field("AttackTextLabel", &CharacerCellUpObject::AttackTextLabel);
  r.Field("DefTextLabel", &CharacerCellUpObject::DefTextLabel);
  r.Field("AutoUpgradeLabel", &CharacerCellUpObject::AutoUpgradeLabel);
  r.Field("RuneUpgradeLabel", &CharacerCellUpObject::RuneUpgradeLabel);
  r.Field("RuneUpgradePossibleSprite", &CharacerCellUpObject::RuneUpgradePossibleSprite);
  r.Method("AutoUpgradeButtonClick", &CharacerCellUpObject::AutoUpgradeButtonClick);
  r.Method("ClickRuneButton", &CharacerCellUpObject::ClickRuneButton);
}
