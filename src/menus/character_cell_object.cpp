/*
 * Shows and raises one hero stat, driven by a table that ties each stat to its comment key, icon
 * and value format. Awake loads the formats, CharacterStatCellDataSet picks the table row and
 * hands the finished text to FillShared of the base class, and a tap pays through PayAndRaise
 * before the mark, effects and sound follow.
 */
#include "menus/character_cell_object.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "menus/menu_feedback.h"

using namespace DefineEnum;

namespace {

// The furthest wave up to which a stat upgrade ends the tutorial's upgrade step.
constexpr int32_t kTutorialWaves = 5;

struct StatRow {
  HeroStatType stat;
  const char* comment;
  const char* icon;
  // A pointer to member, since the format texts live in each cell and are loaded in Awake, while
  // the table is a compile-time constant.
  std::string CharacterCellObject::*format;
};

constexpr StatRow kRows[] = {
    {HeroStatType::Att, "Character_Comment1", "characterupgrade_1", &CharacterCellObject::attackString},
    {HeroStatType::Hp, "Character_Comment3", "characterupgrade_2", &CharacterCellObject::hpString},
    {HeroStatType::Def, "Character_Comment4", "characterupgrade_3", &CharacterCellObject::defString},
    {HeroStatType::CtPower, "Character_Comment5", "characterupgrade_4", &CharacterCellObject::criString},
};

const StatRow* RowOf(HeroStatType stat) {
  for (const StatRow& r : kRows)
    if (r.stat == stat) return &r;
  // SwordAtt and Heal have no entry here, so CharacterStatCellDataSet leaves the cell's contents
  // unchanged for them.
  return nullptr;
}

}  // namespace

// Must run before CharacterStatCellDataSet, which would otherwise format with empty strings.
void CharacterCellObject::Awake() {
  CreateShared();
  attackString = menus::MenuText("CharacterCell_AttackText");
  hpString = menus::MenuText("CharacterCell_HpText");
  defString = menus::MenuText("CharacterCell_DefText");
  criString = menus::MenuText("CharacterCell_CriticalText");
  swordString = menus::MenuText("CharacterCell_BlessText");
  healString = menus::MenuText("CharacterCell_RecoveryText");
}

void CharacterCellObject::CharacterStatCellDataSet(HeroStatType stat, CharacerCellUpObject* header) {
  const StatRow* row = RowOf(stat);
  if (!DM) DM = engine::MakeHandle(DataManager::instance());
  const DataManager* dm = DM.get();
  if (!row || !dm) return;
  const float next = dm->GetHeroStatToUpgradeData(stat);
  // Critical power grows by fractions: it shows unrounded, the other stats as whole numbers.
  const std::string value = stat == HeroStatType::CtPower
                                ? engine::ui::Format(this->*(row->format), dm->GetHeroStatToLevel(), next)
                                : engine::ui::Format(this->*(row->format), dm->GetHeroStatToLevel(stat), next);
  FillShared(stat, header, row->comment, value, row->icon);
  GoldCheckUpdate();
}

void CharacterCellObject::UpgradeButtonClick() {
  // A false result ends the tap here, with no mark, effect or sound from this method.
  if (!PayAndRaise()) return;
  DataManager* dm = DM.get();
  dm->SetNewButtonActive(GameNewButtonUIType::CHARACTER, dm->isCharacterNewMarkWanted());
  menus::PlayRowUpgrade(EquipSprite ? EquipSprite->gameObject() : nullptr);
  // Wave 5 still ends the tutorial step; from wave 6 on it is left alone.
  if (dm->m_nLastPlayWave <= kTutorialWaves) menus::EndTutorial(TutorialType::Part6);
  menus::ShowHeroLevelUp();
  menus::PlayLevelUpSound();
}

QB_REGISTER_COMPONENT(CharacterCellObject) { r.Inherit<menus::StatUpgradeCell>(); }
