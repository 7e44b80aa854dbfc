// Story chapters: their list, the hunts of the current block, completion with its gold
// bonus, the scene after a wave, and the story tab's new-mark.
#include <cmath>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

constexpr int32_t kStoryTableRows = 100;     // chapters repeat these rows
constexpr int32_t kSecondTierChapter = 100;  // the chapter that opens the second tier
constexpr int32_t kSecondTierScenario = 11;
constexpr int32_t kWelcomeScenario = 0;  // played at the very first start only
constexpr int32_t kLastStoryBlock = 100;

int32_t CeilDiv(int32_t value, float by) {
  return engine::SaturateCast<int32_t>(std::ceil(static_cast<float>(value) / by));
}

// The chapter of the block the wave lies in.
int32_t ChapterOfWave(int32_t wave) {
  return engine::SaturateCast<int32_t>((static_cast<double>(wave) - 1.0) / CommonHeader::StoryGap);
}

}  // namespace

void DataManager::Storyinitialize() {
  const int32_t end = CeilDiv(m_nLastPlayWave, static_cast<float>(CommonHeader::StoryGap));
  const int32_t tier = CeilDiv(m_nLastPlayWave, 1000.f);
  if (!vStoryInfo.empty()) {
    for (int64_t n = static_cast<int64_t>(m_vStoryData.size()); n < end; ++n) {
      const auto& row = vStoryInfo[static_cast<size_t>(n % kStoryTableRows % static_cast<int64_t>(vStoryInfo.size()))];
      if (!row) break;
      auto chapter = std::make_shared<DefineStruct::StoryInfo>(*row);
      chapter->nIndex = static_cast<int32_t>(n);
      // The tier factor is that of the moment the chapter is made.
      chapter->nWantedMaxCount = engine::SaturateNarrow<int32_t>(int64_t{tier} * row->nWantedMaxCount);
      chapter->nWantedNowCount = 0;
      m_vStoryData.push_back(std::move(chapter));
    }
  }
  if (fStoryNewButtonTime >= CommonHeader::StoryExclamationIconActiveTime) StartStoryNewButtonTimer();
}

bool DataManager::isStoryPossible() const {
  if (fStoryNewButtonTime < CommonHeader::StoryExclamationIconActiveTime || m_vStoryData.size() <= 1) return false;
  for (size_t i = 0; i + 1 < m_vStoryData.size(); ++i)
    if (m_vStoryData[i] && !m_vStoryData[i]->bCompleteFlag) return true;
  return false;
}

void DataManager::AddMonsterKill(int32_t index) {
  if (eGameMode == GameMode::Boss) return;
  const int64_t base = int64_t{index} - (int64_t{m_nTotalLevel} - 1) * data::kMonsterRowsPerTier;
  // Only the rows the table reader keyed have a kill count.
  if (base >= 0 && base < data::kMonsterRowsPerTier)
    if (const auto it = m_vMonsterDeathCountData.find(static_cast<int32_t>(base)); it != m_vMonsterDeathCountData.end())
      it->second = engine::SaturateAdd32(it->second, 1);

  const int32_t k = ChapterOfWave(m_nNowWave);
  if (k < 0 || k >= static_cast<int32_t>(m_vStoryData.size()) || !m_vStoryData[static_cast<size_t>(k)]) return;
  DefineStruct::StoryInfo& chapter = *m_vStoryData[static_cast<size_t>(k)];
  // A monster wanted in two slots counts twice.
  for (const int32_t wanted : chapter.nWantedIndex) {
    if (wanted != base) continue;
    if (chapter.nWantedNowCount >= chapter.nWantedMaxCount) continue;
    ++chapter.nWantedNowCount;
    SetNewButtonActive(GameNewButtonUIType::STORY, isStoryPossible());
    fStoryNewButtonTime = 0.f;
    // Restarted whatever the mark showed, so that the mark can come back once the time
    // has passed again.
    StartStoryNewButtonTimer();
    FairyTipTimeReset(FairyTipType::Story);
  }
}

int32_t DataManager::GetStoryMissionPercent(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(m_vStoryData.size())) return 0;
  const auto& chapter = m_vStoryData[static_cast<size_t>(index)];
  if (!chapter || chapter->nWantedMaxCount <= 0) return 0;
  const float percent =
      100.f * static_cast<float>(chapter->nWantedNowCount) / static_cast<float>(chapter->nWantedMaxCount);
  return engine::SaturateCast<int32_t>(std::ceil(percent));
}

int32_t DataManager::GetStoryMissionCount(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(m_vStoryData.size())) return 0;
  const auto& chapter = m_vStoryData[static_cast<size_t>(index)];
  return chapter ? chapter->nWantedNowCount : 0;
}

void DataManager::CompeleteStory(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(m_vStoryData.size())) return;
  const auto& chapter = m_vStoryData[static_cast<size_t>(index)];
  if (!chapter) return;
  chapter->bCompleteFlag = true;
  SetStoryGoldBonus();
  SaveDataFile();
}

void DataManager::CouponStoryComplete() {
  const int32_t current = ChapterOfWave(m_nNowWave);
  for (int32_t k = 0; k < current && k < static_cast<int32_t>(m_vStoryData.size()); ++k) {
    const auto& chapter = m_vStoryData[static_cast<size_t>(k)];
    if (!chapter) continue;
    chapter->nWantedNowCount = chapter->nWantedMaxCount;
    chapter->bCompleteFlag = true;
  }
  SetStoryGoldBonus();
}

void DataManager::SetStoryGoldBonus() {
  float bonus = 0.f;
  for (const auto& chapter : m_vStoryData)
    if (chapter && chapter->bCompleteFlag) bonus += static_cast<float>(chapter->nBonusGold) * 0.01f;
  m_fStoryGoldBonus = bonus;
}

float DataManager::StoryGoldBonus() const { return m_fStoryGoldBonus * 100.f; }

int32_t DataManager::GetShowStoryFlag() {
  // Only right after entering the first wave of a block (a perfect clear moves two on).
  const int64_t entered = int64_t{m_nNowWave} - 2 + (PerfectClearFlag ? 0 : 1);
  if (entered % CommonHeader::StoryGap != 0) return -1;
  const int32_t block = m_nNowWave / CommonHeader::StoryGap;
  if (block > kLastStoryBlock) return -1;
  for (size_t i = 1; i < m_vStoryData.size(); ++i) {
    const auto& entry = m_vStoryData[i];
    const auto& previous = m_vStoryData[i - 1];
    if (!entry || !previous || entry->nScenarioIndex == 0) continue;
    // The previous chapter's flag marks that the scene of entering this one has played;
    // the chapter's own flag is a second mark.
    if (entry->nIndex == kSecondTierChapter && !previous->bStoryScenePlayFlag) {
      previous->bStoryScenePlayFlag = true;
      return kSecondTierScenario;
    }
    if (entry->nIndex != block) continue;
    // The second tier's first chapter is a copy of the first chapter's row: its story is
    // the second tier's, never the welcome of a first play.
    const int32_t scenario = entry->nIndex == kSecondTierChapter ? kSecondTierScenario : entry->nScenarioIndex - 1;
    if (scenario == kWelcomeScenario) continue;
    if (!previous->bStoryScenePlayFlag) {
      previous->bStoryScenePlayFlag = true;
      return scenario;
    }
    if (!entry->bStoryScenePlayFlag) {
      entry->bStoryScenePlayFlag = true;
      return scenario;
    }
  }
  return -1;
}

std::vector<DefineStruct::StoryStepData> DataManager::GetStorySetpData(int32_t scenario) const {
  std::vector<DefineStruct::StoryStepData> steps;
  for (const DefineStruct::StoryStepData& step : m_vStoryStepList)
    if (step.nScenarioIndex == scenario) steps.push_back(step);
  return steps;
}

int32_t DataManager::GetMonsterKill(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(m_vMonsterDeathCountData.size())) return 0;
  const auto it = m_vMonsterDeathCountData.find(index);
  return it == m_vMonsterDeathCountData.end() ? 0 : it->second;
}

int32_t DataManager::GetAllMonsterKillCount() const {
  int32_t total = 0;
  for (int32_t key = 0; key < static_cast<int32_t>(m_vMonsterDeathCountData.size()); ++key)
    total = engine::SaturateAdd32(total, GetMonsterKill(key));
  return total;
}

int32_t DataManager::GetAllItemGetCount() const {
  int32_t total = 0;
  for (const auto& item : m_vHeroItemData)
    if (item) total = engine::SaturateAdd32(total, item->nItemCount);
  return total;
}
