// Skills: values by level, unlocking by stat level, upgrades and the super attack.
#include <optional>

#include "data/data_manager.h"
#include "data/tables/table_lookup.h"

using namespace DefineEnum;

namespace {

bool ValidSkill(int32_t skill) { return skill >= 0 && skill < data::kSkillCount; }

// Skills whose table value is kept in hundredths.
bool AbilityInHundredths(int32_t skill) {
  return skill == ToInt(SkillType::AreaOfEffectAttack) || skill == ToInt(SkillType::GoldUp);
}

// The hero stat level that unlocks a skill of that HeroSkillUnlockType; none for other values.
std::optional<int32_t> SkillUnlockStatLevel(const DataManager& dm, int32_t unlockType) {
  switch (static_cast<HeroSkillUnlockType>(unlockType)) {
    case HeroSkillUnlockType::Att: return dm.m_nHeroAttLevel;
    case HeroSkillUnlockType::SwordAtt: return dm.m_nHeroSwordLevel;
    case HeroSkillUnlockType::Hp: return dm.m_nHeroHpLevel;
    case HeroSkillUnlockType::Def: return dm.m_nHeroDefLevel;
    case HeroSkillUnlockType::Critical: return dm.m_nHeroCriticalLevel;
    case HeroSkillUnlockType::Recovery: return dm.m_nHeroRecoveryLevel;
    default: return std::nullopt;
  }
}

// Locked skills are never upgradable; at or past the last level neither.
bool SkillCanRise(const DataManager& dm, int32_t skill, const DefineStruct::HeroSkillData& s) {
  if (!ValidSkill(skill) || !s.bSkillUnlockStateFlag) return false;
  return s.nSkillLevel < dm.SkillUpgradeMax[static_cast<size_t>(skill)] - 1;
}

const DefineStruct::HeroSkillUpgradeInfo* ExactSkillRow(const DataManager& dm, int32_t skill, int32_t level) {
  return data::FindFirstRow(dm.vHeroSkillUpgradeInfo, [&](const DefineStruct::HeroSkillUpgradeInfo& row) {
    return row.nSkillIndex == skill && row.nSkillLevel == level;
  });
}

// Only a level the table holds can be upgraded: a gap would take the gold and raise nothing.
bool SkillAffordable(const DataManager& dm, int32_t skill, const DefineStruct::HeroSkillData& s) {
  return SkillCanRise(dm, skill, s) && dm.m_nGold >= s.nSkillUpCost && ExactSkillRow(dm, skill, s.nSkillLevel + 1);
}

}  // namespace

DefineStruct::HeroSkillUpgradeInfo DataManager::GetSkillUpgradeInfoToLevel(int32_t skill, int32_t level) const {
  if (const auto* exact = ExactSkillRow(*this, skill, level)) return *exact;
  // A level the table lacks (a damaged save, a short table) takes the skill's own nearest
  // lower level, never another skill's values.
  const DefineStruct::HeroSkillUpgradeInfo* nearest = nullptr;
  for (const auto& row : vHeroSkillUpgradeInfo)
    if (row.nSkillIndex == skill && row.nSkillLevel < level && (!nearest || row.nSkillLevel > nearest->nSkillLevel))
      nearest = &row;
  return nearest ? *nearest : DefineStruct::HeroSkillUpgradeInfo{};
}

float DataManager::GetSkillAbilityNow(int32_t skill, int32_t level) const {
  if (!ValidSkill(skill)) return -1.f;
  const auto* row = ExactSkillRow(*this, skill, level);
  return row ? row->nSkillAbility : -1.f;
}

void DataManager::SetSkillInitialize() {
  for (size_t i = 0; i < m_vHeroSkillData.size(); ++i) {
    DefineStruct::HeroSkillData* skill = m_vHeroSkillData[i].get();
    if (!skill) continue;
    const auto number = static_cast<int32_t>(i);
    const DefineStruct::HeroSkillUpgradeInfo row = GetSkillUpgradeInfoToLevel(number, skill->nSkillLevel + 1);
    skill->fSkillAbility = AbilityInHundredths(number) ? row.nSkillAbility * 0.01f : row.nSkillAbility;
    skill->nSkillUpCost = row.nSkillUpCost;
    skill->nSkillCoolTime = row.nSkillCoolTime;
    const DefineStruct::HeroSkillInfo info = data::RowOrEmpty(vHeroSkillInfo, number);
    skill->nUnlockCount = info.nSkillUnlockCondition;
    skill->nSkillUnlockType = info.nSkillUnlockType;
    if (const auto level = SkillUnlockStatLevel(*this, skill->nSkillUnlockType))
      skill->bSkillUnlockStateFlag = *level >= skill->nUnlockCount;
  }
}

void DataManager::CheckSkillUnlock() {
  for (size_t i = 0; i < m_vHeroSkillData.size(); ++i) {
    const DefineStruct::HeroSkillData* skill = m_vHeroSkillData[i].get();
    if (!skill || skill->bSkillUnlockStateFlag) continue;
    const auto level = SkillUnlockStatLevel(*this, skill->nSkillUnlockType);
    if (level && *level >= skill->nUnlockCount) setSkillUpCheckCommonMethod(static_cast<int32_t>(i));
  }
}

void DataManager::setSkillUpCheckCommonMethod(int32_t skill) {
  if (skill < 0 || static_cast<size_t>(skill) >= m_vHeroSkillData.size() || !m_vHeroSkillData[skill]) return;
  m_vHeroSkillData[static_cast<size_t>(skill)]->bSkillUnlockStateFlag = true;
  SkillButtonRefreshCallback.Invoke();
}

bool DataManager::isSkillUpgradePossible() const {
  for (size_t i = 0; i < m_vHeroSkillData.size(); ++i)
    if (m_vHeroSkillData[i] && SkillAffordable(*this, static_cast<int32_t>(i), *m_vHeroSkillData[i])) return true;
  return false;
}

int32_t DataManager::SkillUpgrade(int32_t skill, int32_t level) {
  if (!ValidSkill(skill) || static_cast<size_t>(skill) >= m_vHeroSkillData.size()) return 0;
  DefineStruct::HeroSkillData* state = m_vHeroSkillData[static_cast<size_t>(skill)].get();
  const int32_t last = SkillUpgradeMax[static_cast<size_t>(skill)];
  // A skill at its last level (or past it, from a damaged save) rises no further.
  if (!state || state->nSkillLevel + 1 >= last || !ExactSkillRow(*this, skill, level)) return 0;

  state->nSkillLevel += 1;
  SetSkillInitialize();
  UpAddAchievementCount(AchievementConditionType::SkillUpgrade);
  if (state->nSkillLevel + 1 >= last) return 0;
  FairyTipTimeReset(FairyTipType::SkillLevelUp);
  return 1;
}

void DataManager::SkillAutoUpgrade() {
  while (isSkillUpgradePossible()) {
    int32_t chosen = -1;
    for (size_t i = 0; i < m_vHeroSkillData.size(); ++i) {
      const DefineStruct::HeroSkillData* s = m_vHeroSkillData[i].get();
      if (!s || !SkillAffordable(*this, static_cast<int32_t>(i), *s)) continue;
      if (chosen < 0 || s->nSkillUpCost < m_vHeroSkillData[static_cast<size_t>(chosen)]->nSkillUpCost)
        chosen = static_cast<int32_t>(i);
    }
    const DefineStruct::HeroSkillData& s = *m_vHeroSkillData[static_cast<size_t>(chosen)];
    UseGold(s.nSkillUpCost);
    SkillUpgrade(chosen, s.nSkillLevel + 1);
    if (auto lists = Ports.listRefresher.lock()) lists->UpgradeAllCell(ListViewType::SkillUnlockCheck);
  }
}

void DataManager::SuperSkillAttack() {
  SuperAttackSkillCallback.Invoke();
  SuperAttackSkillCallback.Clear();
}

bool DataManager::isSkillUsePossible() const {
  if (m_nLastPlayWave < 5 || eGameMode != GameMode::Single) return false;
  const auto buttons = UpgradePorts.skillButtons.lock();
  if (!buttons) return false;
  for (size_t i = 0; i < m_vHeroSkillData.size(); ++i) {
    const DefineStruct::HeroSkillData* s = m_vHeroSkillData[i].get();
    if (!s || s->bSkillUseFlag || !s->bSkillUnlockStateFlag) continue;
    const auto used = vSkillUsedInfo.find(static_cast<int32_t>(i));
    if (used == vSkillUsedInfo.end() || !used->second || used->second->eNowUsedState != SkillUseDataSaveState::NotUse)
      continue;
    if (buttons->isSkillButtonActiveAndEnabled(static_cast<int32_t>(i))) return true;
  }
  return false;
}
