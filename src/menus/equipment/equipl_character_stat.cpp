/*
 * Writes the hero's summary values and story gold bonus into labels. Start fetches the number
 * formats once and sets the fixed captions, while CellUpdate rereads the values from DataManager
 * on each refresh.
 */
#include "menus/equipment/equipl_character_stat.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "menus/menu_texts.h"

void EquiplCharacterStat::Start() {
  DM = engine::MakeHandle(DataManager::instance());
  m_formats = menus::FetchSummaryFormats();
  m_started = true;
  // m_started has to be set by now, or CellUpdate would return without drawing.
  CellUpdate();
  menus::MenuSetText(NameLabel, menus::MenuText("CharacterInfo_Name"));
  menus::MenuSetText(StoryCompleteRewardTextLabel, menus::MenuText("CharacterInfo_MapRewardMent"));
  menus::MenuSetText(AttackTextLabel, menus::MenuText("CharacterInfo_AttackText"));
  menus::MenuSetText(DefTextLabel, menus::MenuText("CharacterInfo_DefText"));
  for (const auto& label : StatLabelList) menus::MenuFont(label);
  for (const auto* label :
       {&StoryCompleteAccPercentLabel, &NameLabel, &StoryCompleteRewardTextLabel, &AttackTextLabel, &DefTextLabel})
    menus::MenuFont(*label);
}

void EquiplCharacterStat::CellUpdate() {
  // A refresh before the first frame has no formats yet; the first frame draws.
  if (!m_started) return;
  // The manager may not have existed when Start asked for it, so an empty handle is fetched again.
  if (!DM) DM = engine::MakeHandle(DataManager::instance());
  const DataManager* dm = DM.get();
  if (!dm) return;
  const auto texts = menus::SummaryTexts(*dm, m_formats);
  // Texts and labels pair up by position, so the order of StatLabelList decides which value shows
  // where; the shorter of the two lists ends the loop.
  for (size_t i = 0; i < texts.size() && i < StatLabelList.size(); ++i) menus::MenuSetText(StatLabelList[i], texts[i]);
  // The percent sign stands outside the braces and is plain text: a bonus of 1250 reads "1,250%".
  menus::MenuSetText(StoryCompleteAccPercentLabel, engine::ui::Format(StoryCompleteString, dm->StoryGoldBonus()));
}

QB_REGISTER_COMPONENT(EquiplCharacterStat) {
  r.Field("StatLabelList", &EquiplCharacterStat::StatLabelList);
  r.Field("StoryCompleteAccPercentLabel", &EquiplCharacterStat::StoryCompleteAccPercentLabel);
  r.Field("NameLabel", &EquiplCharacterStat::NameLabel);
  r.Field("StoryCompleteRewardTextLabel", &EquiplCharacterStat::StoryCompleteRewardTextLabel);
  r.Field("AttackTextLabel", &EquiplCharacterStat::AttackTextLabel);
  r.Field("DefTextLabel", &EquiplCharacterStat::DefTextLabel);
}
