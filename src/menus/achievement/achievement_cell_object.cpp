#include "menus/achievement/achievement_cell_object.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

constexpr const char* kFinishedCount = "100/100";
// What the row shows at once when its claim finished the chain.
constexpr const char* kJustFinishedCount = "(100/100)";
constexpr int64_t kSecondsPerMinute = 60;

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

}  // namespace

namespace menus {

std::string AchievementCountText(int64_t now, int64_t target) {
  std::string s;
  s.reserve(64);
  s += "[683024]([-][FF0000]";
  s += std::to_string(now);
  s += "[-][683024]/";
  s += std::to_string(target);
  s += ")[-]";
  return s;
}

}  // namespace menus

void AchievementCellObject::Awake() {
  DM = engine::MakeHandle(DataManager::instance());
  menus::MenuSetText(GoldLabel, menus::MenuText("Gold"));
  menus::MenuSetText(GetLabel, menus::MenuText("Common_Get"));
  for (const auto* label : {&GoldLabel, &GetLabel, &TextLabel, &NameLabel, &RewardCountLabel, &GetAchievementLabel,
                            &ImpossibleLabel, &AchievementPlayingLabel})
    menus::MenuFont(*label);
  menus::MenuSetText(AchievementPlayingLabel, menus::MenuText("SpecialMissionIngText"));
}

void AchievementCellObject::LateUpdate() {
  if (!m_bRefreshFlag) return;
  m_bRefreshFlag = false;
  CellRefresh();
}

void AchievementCellObject::CellRefresh() {
  const DataManager* dm = DM.get();
  if (!dm) return;
  const auto it = dm->m_vAchievementData.find(AchieveType);
  if (it == dm->m_vAchievementData.end() || !it->second) return;
  const DefineStruct::AchievementInfo& step = *it->second;
  const int64_t now = dm->GetAchievementNowCount(AchieveType);
  const int64_t target = step.nRewardConditionCountMax;

  ConditionCountText = menus::AchievementCountText(now, target);
  menus::MenuSetText(ConditionCountLabel, ConditionCountText);
  menus::MenuSetText(NameLabel, menus::MenuText(step.strName));
  // The play-time chain counts seconds but names its target in minutes.
  const int64_t shownTarget =
      AchieveType == AchievementConditionType::TotalPlayTime ? target / kSecondsPerMinute : target;
  menus::MenuSetText(TextLabel, engine::ui::Format(menus::MenuText(step.strText), shownTarget));

  if (step.bCompleteFlag) {
    menus::MenuSetText(ConditionCountLabel, kFinishedCount);
    Show(GetAchievementButton, false);
    Show(AchievementCompleteObject, true);
    Show(ImpossibleButton, false);
    return;
  }
  menus::MenuSetText(RewardCountLabel, engine::ui::Format(CommonHeader::GoldFormat, step.nRewardCount));
  const bool ahead = now < target;
  if (ahead)
    menus::MenuSetText(ImpossibleLabel,
                       engine::ui::Format(menus::MenuText("AchievementCell_ButtonText1"), step.nRewardCount));
  Show(ImpossibleButton, ahead);
  Show(GetAchievementButton, !ahead);
  Show(AchievementCompleteObject, false);
}

void AchievementCellObject::GetAchievementButtonClick() {
  DataManager* dm = DM.get();
  if (!dm) return;
  const auto it = dm->m_vAchievementData.find(AchieveType);
  if (it == dm->m_vAchievementData.end() || !it->second) return;
  const DefineStruct::AchievementInfo& step = *it->second;
  if (step.bCompleteFlag || dm->GetAchievementNowCount(AchieveType) < step.nRewardConditionCountMax) return;
  // Every reward streams its amount as gold coins; stones come on top in the claim.
  dm->AchievementCreateCoin(step.nRewardCount, GetAchievementButton.get());
  dm->GetAchievementReward(AchieveType);
  CellRefresh();
  if (const auto next = dm->m_vAchievementData.find(AchieveType);
      next != dm->m_vAchievementData.end() && next->second && next->second->bCompleteFlag)
    menus::MenuSetText(ConditionCountLabel, kJustFinishedCount);
}

QB_REGISTER_COMPONENT(AchievementCellObject) {
  r.Field("NameLabel", &AchievementCellObject::NameLabel);
  r.Field("TextLabel", &AchievementCellObject::TextLabel);
  r.Field("ConditionCountLabel", &AchievementCellObject::ConditionCountLabel);
  r.Field("RewardCountLabel", &AchievementCellObject::RewardCountLabel);
  r.Field("GoldLabel", &AchievementCellObject::GoldLabel);
  r.Field("GetLabel", &AchievementCellObject::GetLabel);
  r.Field("AchievementPlayingLabel", &AchievementCellObject::AchievementPlayingLabel);
  r.Field("GetAchievementLabel", &AchievementCellObject::GetAchievementLabel);
  r.Field("ImpossibleLabel", &AchievementCellObject::ImpossibleLabel);
  r.Field("GetAchievementButton", &AchievementCellObject::GetAchievementButton);
  r.Field("ImpossibleButton", &AchievementCellObject::ImpossibleButton);
  r.Field("AchievementCompleteObject", &AchievementCellObject::AchievementCompleteObject);
  r.Method("GetAchievementButtonClick", &AchievementCellObject::GetAchievementButtonClick);
}
