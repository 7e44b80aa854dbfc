/*
 * Fills a skill's row, checks gold and unlocking, and buys the next level. SetSkillCellInfo puts
 * the row into one of three states, completed, unlocked or locked, and keeps a weak reference to
 * the live skill record that the later calls read. UnlockCheck reruns that fill once the record
 * says unlocked, GoldCheckUpdate repaints the button, and SkillUpgrade pays, raises the level and
 * redraws. Stored levels count from 0, so the level label adds one.
 */
#include "menus/skill_cell_object.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "menus/menu_feedback.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

// The skill whose ability is a time with a fraction (the freeze).
constexpr int32_t kFractionSkill = 7;
constexpr const char* kAffordableSprite = "ui_6";
constexpr const char* kUnaffordableSprite = "buttonpress";
constexpr const char* kNextMark = "\u25B6";

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

}  // namespace

namespace menus {

// An ability of 2.5 stays 2.5 for the fraction skill and becomes 2 for the others, as the cast
// drops the fraction.
engine::ui::FormatArg ShownSkillAbility(int32_t skill, float ability) {
  if (skill == kFractionSkill) return engine::ui::FormatArg(ability);
  return engine::ui::FormatArg(static_cast<int32_t>(ability));
}

}  // namespace menus

// Writes just the two captions that SetSkillCellInfo leaves alone, so the result does not depend
// on which of the two runs first.
void SkillCellObject::Awake() {
  DM = engine::MakeHandle(DataManager::instance());
  menus::MenuSetText(GoldLabel, menus::MenuText("Gold"));
  for (const auto* label : {&LevelLabel, &TextLabel, &UpgradeButtonLabel, &AbilityNowLabel, &AbilityPlusLabel,
                            &SkillNameLabel, &UnlockLabel, &GoldLabel, &LevelUpCompleteLabel})
    menus::MenuFont(*label);
  menus::MenuSetText(LevelUpCompleteLabel, menus::MenuText("SkillUpgradeMaxText"));
}

// levelsAhead is added to the stored level: at stored level 0 ("LV.1"), 1 gives the ability now
// and 2 the one after the next upgrade. Without a DataManager the ability is 0.
std::string SkillCellObject::AbilityText(const DefineStruct::HeroSkillData& data, int32_t levelsAhead) const {
  const DataManager* dm = DM.get();
  const float ability = dm ? dm->GetSkillAbilityNow(data.nIndex, data.nSkillLevel + levelsAhead) : 0.f;
  return engine::ui::FormatList(menus::MenuText(m_SkillInfo.strSkillNextText),
                                {menus::ShownSkillAbility(data.nIndex, ability)});
}

void SkillCellObject::DrawLevelAndCost(const DefineStruct::HeroSkillData& data) {
  menus::MenuSetText(LevelLabel, "LV." + std::to_string(data.nSkillLevel + 1));
  menus::MenuSetText(TextLabel, menus::MenuText(m_SkillInfo.strSkillText));
  menus::MenuSetText(UpgradeButtonLabel, engine::ui::Format(CommonHeader::GoldFormat, data.nSkillUpCost));
}

void SkillCellObject::ShowUpgradeButton(bool shown) {
  if (engine::ui::Button* b = UpgradeButton.get()) b->gameObject()->SetActive(shown);
}

// Besides swapping the button for the mark, this evaluates the tab's new mark again, since this
// skill no longer offers an upgrade.
void SkillCellObject::ShowCompleted() {
  if (DataManager* dm = DM.get()) dm->SetNewButtonActive(GameNewButtonUIType::SKILL, dm->isSkillUpgradePossible());
  Show(UnlockSprite, false);
  Show(LevelUpCompleteSprite, true);
  ShowUpgradeButton(false);
}

void SkillCellObject::SetSkillCellInfo(std::shared_ptr<DefineStruct::HeroSkillData> data,
                                       DefineStruct::HeroSkillInfo info) {
  // Held weakly: the row does not keep the record alive, and the later checks do nothing once it
  // is gone.
  m_SkilLiveData = data;
  m_SkillInfo = std::move(info);
  // Lets a row be filled before its Awake has run; the tab fills each row before activating it.
  if (!DM) DM = engine::MakeHandle(DataManager::instance());
  const DataManager* dm = DM.get();
  if (!data || !dm) return;
  DrawLevelAndCost(*data);
  menus::MenuSetText(SkillNameLabel, menus::MenuText(m_SkillInfo.strSkillName));
  if (engine::ui::Sprite* icon = SkillSprite.get()) icon->SetSpriteName("skill" + std::to_string(data->nIndex + 1));
  // The table's maximum counts levels as the label does: with a maximum of 10, stored level 9
  // ("LV.10") is complete. The index is checked before the lookup.
  if (data->nIndex >= 0 && static_cast<size_t>(data->nIndex) < dm->SkillUpgradeMax.size() &&
      dm->SkillUpgradeMax[static_cast<size_t>(data->nIndex)] == data->nSkillLevel + 1)
    m_bUpgradeComplete = true;

  menus::MenuSetText(AbilityNowLabel, AbilityText(*data, 1));
  // Completion is tested before the unlock flag, so a finished skill gets neither button nor
  // cover.
  if (m_bUpgradeComplete) {
    menus::MenuSetText(AbilityPlusLabel, "");
    ShowCompleted();
    return;
  }
  if (data->bSkillUnlockStateFlag) {
    menus::MenuSetText(AbilityPlusLabel, kNextMark + AbilityText(*data, 2));
    Show(UnlockSprite, false);
    ShowUpgradeButton(true);
    return;
  }
  menus::MenuSetText(AbilityPlusLabel, "");
  ShowUpgradeButton(false);
  Show(UnlockSprite, true);
  menus::MenuSetText(UnlockLabel,
                     engine::ui::Format(menus::MenuText(m_SkillInfo.strSkillUnlockText),
                                        m_SkillInfo.nSkillUnlockCondition));
}

// A locked row is left as drawn. For an unlocked skill the refill runs on each call, but
// m_bUnlockFlag lets the new mark be refreshed here just the first time.
void SkillCellObject::UnlockCheck() {
  const std::shared_ptr<DefineStruct::HeroSkillData> data = m_SkilLiveData.lock();
  if (!data || !data->bSkillUnlockStateFlag) return;
  SetSkillCellInfo(data, m_SkillInfo);
  if (m_bUnlockFlag) return;
  m_bUnlockFlag = true;
  if (DataManager* dm = DM.get()) dm->SetNewButtonActive(GameNewButtonUIType::SKILL, dm->isSkillUpgradePossible());
}

void SkillCellObject::GoldCheckUpdate() {
  const std::shared_ptr<DefineStruct::HeroSkillData> data = m_SkilLiveData.lock();
  const DataManager* dm = DM.get();
  if (!data || !dm) return;
  // Gold equal to the cost is enough: 100 gold pays a cost of 100.
  const char* picture = dm->m_nGold < data->nSkillUpCost ? kUnaffordableSprite : kAffordableSprite;
  if (engine::ui::Sprite* s = UpgradeButtonSprite.get()) s->SetSpriteName(picture);
  if (engine::ui::Button* b = UpgradeButton.get()) b->SetNormalSprite(picture);
}

void SkillCellObject::SkillUpgrade() {
  const std::shared_ptr<DefineStruct::HeroSkillData> data = m_SkilLiveData.lock();
  DataManager* dm = DM.get();
  if (!data || !dm || m_bUpgradeComplete || dm->m_nGold < data->nSkillUpCost) return;
  // Paying first would lose the gold to a level the upgrade table does not hold (the
  // ability lookup gives -1 for a level without a row).
  if (dm->GetSkillAbilityNow(data->nIndex, data->nSkillLevel + 1) < 0) return;
  // The price is taken before the raise, while the record still holds the cost of this step.
  dm->UseGold(data->nSkillUpCost);
  menus::PlayRowUpgrade(SkillSprite ? SkillSprite->gameObject() : nullptr);
  // Zero means the level just reached is the last, which leads to the completed state below.
  const bool more = dm->SkillUpgrade(data->nIndex, data->nSkillLevel + 1) != 0;
  DrawLevelAndCost(*data);
  menus::MenuSetText(AbilityNowLabel, AbilityText(*data, 1));
  if (more) {
    menus::MenuSetText(AbilityPlusLabel, kNextMark + AbilityText(*data, 2));
    dm->SetNewButtonActive(GameNewButtonUIType::SKILL, dm->isSkillUpgradePossible());
    menus::ShowHeroLevelUp(EffectType::SkillUpEffect);
    menus::PlayLevelUpSound();
  } else {
    m_bUpgradeComplete = true;
    menus::MenuSetText(AbilityPlusLabel, "");
    ShowCompleted();
  }
  // Gold and cost may both have changed, so the picture is chosen again at once.
  GoldCheckUpdate();
}

QB_REGISTER_COMPONENT(SkillCellObject) {
  r.Field("LevelLabel", &SkillCellObject::LevelLabel);
  r.Field("TextLabel", &SkillCellObject::TextLabel);
  r.Field("SkillNameLabel", &SkillCellObject::SkillNameLabel);
  r.Field("AbilityNowLabel", &SkillCellObject::AbilityNowLabel);
  r.Field("AbilityPlusLabel", &SkillCellObject::AbilityPlusLabel);
  r.Field("UpgradeButtonLabel", &SkillCellObject::UpgradeButtonLabel);
  r.Field("UnlockLabel", &SkillCellObject::UnlockLabel);
  r.Field("GoldLabel", &SkillCellObject::GoldLabel);
  r.Field("LevelUpCompleteLabel", &SkillCellObject::LevelUpCompleteLabel);
  r.Field("SkillSprite", &SkillCellObject::SkillSprite);
  r.Field("UpgradeButtonSprite", &SkillCellObject::UpgradeButtonSprite);
  r.Field("UpgradeButton", &SkillCellObject::UpgradeButton);
  r.Field("UnlockSprite", &SkillCellObject::UnlockSprite);
  r.Field("LevelUpCompleteSprite", &SkillCellObject::LevelUpCompleteSprite);
  r.Method("SkillUpgrade", &SkillCellObject::SkillUpgrade);
}
