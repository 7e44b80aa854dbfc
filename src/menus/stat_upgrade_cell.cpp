/*
 * Holds what the stat rows share: the common fill, the tint by affordability and the paid
 * level-up. FillShared records the stat, the header and the current cost; GoldCheckUpdate compares
 * gold with that stored cost, while PayAndRaise asks DataManager for it afresh. After a raise the
 * row refills itself through the virtual CharacterStatCellDataSet, so a derived row redraws its
 * own parts too.
 */
#include "menus/stat_upgrade_cell.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "framework/lists/list_manager.h"
#include "menus/characer_cell_up_object.h"

using namespace DefineEnum;

namespace menus {

// Stats not listed here count as level 0.
int32_t StatLevel(const DataManager& dm, HeroStatType stat) {
  switch (stat) {
    case HeroStatType::Att: return dm.m_nHeroAttLevel;
    case HeroStatType::SwordAtt: return dm.m_nHeroSwordLevel;
    case HeroStatType::Hp: return dm.m_nHeroHpLevel;
    case HeroStatType::Def: return dm.m_nHeroDefLevel;
    case HeroStatType::CtPower: return dm.m_nHeroCriticalLevel;
    case HeroStatType::Heal: return dm.m_nHeroRecoveryLevel;
    default: return 0;
  }
}

void StatUpgradeCell::CreateShared() {
  DM = engine::MakeHandle(DataManager::instance());
  MenuSetText(GoldTextLabel, MenuText("Gold"));
  for (const auto* label : {&LevelLabel, &StatLabel, &CommentLabel, &UpgradeButtonLabel, &GoldTextLabel})
    MenuFont(*label);
}

// Stat and header are stored before the DataManager check, as PayAndRaise passes both back in for
// the refill.
void StatUpgradeCell::FillShared(HeroStatType stat, CharacerCellUpObject* header, const char* commentKey,
                                 const std::string& valueText, const char* iconSprite) {
  InfoObject = engine::MakeHandle(header);
  StatType = stat;
  if (!DM) DM = engine::MakeHandle(DataManager::instance());
  const DataManager* dm = DM.get();
  if (!dm) return;
  MenuSetText(CommentLabel, MenuText(commentKey));
  MenuSetText(LevelLabel, "LV. " + std::to_string(StatLevel(*dm, stat)));
  MenuSetText(StatLabel, valueText);
  if (engine::ui::Sprite* icon = EquipSprite.get()) icon->SetSpriteName(iconSprite);
  // Stored for GoldCheckUpdate and renewed by each refill.
  UpgradeCost = dm->GetHeroStatToUpgradeCostData(stat, 0);
  MenuSetText(UpgradeButtonLabel, engine::ui::Format(CommonHeader::GoldFormat, UpgradeCost));
}

void StatUpgradeCell::GoldCheckUpdate() {
  const DataManager* dm = DM.get();
  if (!dm) return;
  const float c = dm->m_nGold < UpgradeCost ? kUnaffordableGrey : 1.0f;
  const engine::Color tint{c, c, c, 1.f};
  if (engine::ui::Sprite* s = ButtonSprite.get()) s->SetColor(tint);
  // The default, hover and pressed colours all get the tint, or pointing at the button would bring
  // back another colour.
  if (engine::ui::Button* b = UpgradeButton.get()) {
    b->SetDefaultColor(tint);
    b->SetHoverColor(tint);
    b->SetPressedColor(tint);
  }
  if (engine::ui::Sprite* s = GoldSprite.get()) s->SetColor(tint);
}

// Returns false and changes nothing when DataManager is missing or gold is below the cost; gold
// equal to the cost is enough.
bool StatUpgradeCell::PayAndRaise() {
  DataManager* dm = DM.get();
  if (!dm || dm->m_nGold < dm->GetHeroStatToUpgradeCostData(StatType, 0)) return false;
  dm->CharacterStatLevelUp(StatType);
  // Follows the raise so that the row draws the new level and the next cost.
  CharacterStatCellDataSet(StatType, InfoObject.get());
  dm->UpAddAchievementCount(AchievementConditionType::CharacterUpgrade);
  dm->GameHeroDataInit(true);
  // The header is drawn after GameHeroDataInit has run on the new level.
  if (CharacerCellUpObject* header = InfoObject.get()) header->UpdateCell();
  // Lets the skill rows show a skill that this raise has unlocked.
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::SkillUnlockCheck);
  return true;
}

}  // namespace menus

QB_REGISTER_COMPONENT(menus::StatUpgradeCell) {
  using menus::StatUpgradeCell;
  r.Field("LevelLabel", &StatUpgradeCell::LevelLabel);
  r.Field("StatLabel", &StatUpgradeCell::StatLabel);
  r.Field("CommentLabel", &StatUpgradeCell::CommentLabel);
  r.Field("UpgradeButtonLabel", &StatUpgradeCell::UpgradeButtonLabel);
  r.Field("GoldTextLabel", &StatUpgradeCell::GoldTextLabel);
  r.Field("EquipSprite", &StatUpgradeCell::EquipSprite);
  r.Field("ButtonSprite", &StatUpgradeCell::ButtonSprite);
  r.Field("GoldSprite", &StatUpgradeCell::GoldSprite);
  r.Field("UpgradeButton", &StatUpgradeCell::UpgradeButton);
  r.Method("UpgradeButtonClick", &StatUpgradeCell::UpgradeButtonClick);
}
