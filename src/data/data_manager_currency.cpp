// Gold and magic stones, the counter labels and the tab new-marks that follow them.
#include <string>

#include "data/data_manager.h"
#include "data/gold_format.h"
#include "data/ledger_log.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

constexpr int32_t kGoldUpSkill = ToInt(SkillType::GoldUp);
constexpr int32_t kGoldBuff = ToInt(StoreBuffType::Gold);

void SetCountLabel(const DataManager& dm, GameCountUIType type, const std::string& text) {
  engine::GameObject* label = dm.CountUILabel[static_cast<size_t>(ToInt(type))].get();
  if (!label) return;
  if (auto writer = dm.StatsPorts.labels.lock()) writer->SetLabelText(*label, text);
}

// The tab at which a new-mark may show, as the furthest wave that opens it.
int32_t NewMarkOpeningWave(GameNewButtonUIType type) {
  switch (type) {
    case GameNewButtonUIType::EQUIPMENT: return 15;
    case GameNewButtonUIType::SKILL: return 5;
    case GameNewButtonUIType::CHARACTER: return 3;
    default: return 0;
  }
}

bool GoldUpSkillInUse(const DataManager& dm) {
  if (dm.m_vHeroSkillData.size() <= static_cast<size_t>(kGoldUpSkill)) return false;
  const auto& skill = dm.m_vHeroSkillData[kGoldUpSkill];
  return skill && skill->bSkillUseFlag;
}

// Truncates value x factor toward zero, as the bonus rules do in float.
int64_t BonusPart(float factor, int64_t value) {
  return engine::SaturateCast<int64_t>(factor * static_cast<float>(value));
}

}  // namespace

void DataManager::AddGold(int32_t gold) {
  int64_t amount = gold;
  if (eGameMode == GameMode::Single && GoldUpSkillInUse(*this))
    amount = engine::SaturateAdd(amount, BonusPart(m_vHeroSkillData[kGoldUpSkill]->fSkillAbility, amount));
  amount = engine::SaturateAdd(amount, BonusPart(m_fStoryGoldBonus, amount));
  const auto& buff = m_vStoreBuffData[kGoldBuff];
  if (buff && buff->bUseFlag) amount = engine::SaturateMul(amount, 2);
  StoreAndAchievAddGold(amount);
}

void DataManager::StoreAndAchievAddGold(int64_t gold) {
  m_nGold = engine::SaturateAdd(m_nGold, gold);
  m_nAccGold = engine::SaturateAdd(m_nAccGold, gold);
  SetCountLabel(*this, GameCountUIType::GOLD, data::FormatGoldCount(m_nGold));
  if (!GetAchievementCompleteFlag(AchievementConditionType::GetTotalGold))
    UpAddAchievementCount(AchievementConditionType::GetTotalGold);
  RefreshAfterGoldChange();
}

void DataManager::UseGold(int64_t gold) {
  data::ledger::GoldSpent(gold);
  m_nGold = engine::SaturateSub(m_nGold, gold);
  SetCountLabel(*this, GameCountUIType::GOLD, data::FormatGoldCount(m_nGold));
  RefreshAfterGoldChange();
}

void DataManager::RefreshAfterGoldChange() {
  if (auto lists = Ports.listRefresher.lock()) {
    lists->UpgradeAllCell(ListViewType::CharacterStatTabGoldCheck);
    lists->UpgradeAllCell(ListViewType::SkillGoldCheck);
  }
  SetNewButtonActive(GameNewButtonUIType::CHARACTER, isCharacterNewMarkWanted());
  SetNewButtonActive(GameNewButtonUIType::SKILL, isSkillUpgradePossible());
}

bool DataManager::isCharacterNewMarkWanted() const {
  if (isUpgradePossible()) return true;
  for (const RuneType rune : data::kRuneTypes)
    if (isPossibleRuneLevelup(rune)) return true;
  return false;
}

void DataManager::AddMagicStone(int32_t stone, int32_t AchievementFlag) {
  m_nMagicStone = engine::SaturateAdd32(m_nMagicStone, stone);
  m_nAccMagicStone = engine::SaturateAdd32(m_nAccMagicStone, stone);
  SetCountLabel(*this, GameCountUIType::MAGICSTONE, data::FormatGoldCount(m_nMagicStone));
  if (AchievementFlag == 1) UpAddAchievementCount(AchievementConditionType::BuyMagicStone);
  if (auto hud = StatsPorts.hud.lock()) hud->ShowPosionButtonX(false);
}

void DataManager::UseMagicStone(int32_t stone) {
  if (m_nMagicStone < stone) return;
  m_nMagicStone = engine::SaturateNarrow<int32_t>(int64_t{m_nMagicStone} - stone);
  SetCountLabel(*this, GameCountUIType::MAGICSTONE, data::FormatGoldCount(m_nMagicStone));
  if (m_nMagicStone <= 0)
    if (auto hud = StatsPorts.hud.lock()) hud->ShowPosionButtonX(true);
}

void DataManager::CreditCoin(CoinGetType type, float value) {
  const int32_t amount = engine::SaturateCast<int32_t>(value);
  const int64_t goldBefore = m_nGold;
  const int32_t stonesBefore = m_nMagicStone;
  switch (type) {
    case CoinGetType::MagicStone: AddMagicStone(amount, 0); break;
    case CoinGetType::Achievement:
    case CoinGetType::Store:
    case CoinGetType::TreasureBox: StoreAndAchievAddGold(amount); break;
    default: AddGold(amount); break;
  }
  const int64_t added = type == CoinGetType::MagicStone ? int64_t{m_nMagicStone} - stonesBefore
                                                        : engine::SaturateSub(m_nGold, goldBefore);
  data::ledger::CoinCredited(amount, type, added);
}

void DataManager::SetNewButtonActive(GameNewButtonUIType type, bool flag) {
  const int32_t index = ToInt(type);
  if (index < 0 || index >= static_cast<int32_t>(NewButtonObject.size())) return;
  engine::GameObject* mark = NewButtonObject[static_cast<size_t>(index)].get();
  if (!mark) return;
  mark->SetActive(false);
  // A mark asked for before its tab opens stays hidden.
  if (m_nLastPlayWave >= NewMarkOpeningWave(type)) mark->SetActive(flag);
}

void DataManager::GameUICountLabelInit() {
  SetCountLabel(*this, GameCountUIType::GOLD, data::FormatGoldCount(m_nGold));
  SetCountLabel(*this, GameCountUIType::MAGICSTONE, data::FormatGoldCount(m_nMagicStone));
  SetCountLabel(*this, GameCountUIType::WAVE, std::to_string(m_nNowWave));
}
