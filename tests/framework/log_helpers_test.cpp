/*
 * Checks the fixed texts that stand for log enum values and the buffer that collects log pieces.
 * The text lookups are pure calls compared through a table, while the manager is a shared instance
 * whose buffer has to be emptied before use.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/log/log_manager.h"
#include "framework/log/log_string_helper.h"

namespace {

// Numbers outside an enum give an empty text instead of failing. GetApi is coarser than Get for
// the same value: EQUIPMENT_HELM_LEVEL is "helm_level" in one and "equip" in the other.
TEST(LogStringHelper, TextsAndOutOfRangeValues) {
  using H = LogStringHelper;
  const struct {
    std::string got;
    const char* expected;
  } cases[] = {
      {H::Get(LogEventCategory::GEM), "gem"},
      {H::Get(LogEventCategory::NO_ADS), "no_more_ads"},
      {H::Get(LogEventCategory::ERROR_REPORT), "error"},
      {H::Get(static_cast<LogEventCategory>(7)), ""},
      {H::Get(LogEventItem::PURCHASE_EQUIMENT_MATERIAL), "purchase_equipment_material"},
      {H::Get(LogEventItem::DEAD_WAVE), "deadwave"},
      {H::Get(LogEventItem::NONE), "default"},
      {H::Get(static_cast<LogEventItem>(17)), ""},
      {H::Get(LogEventDetail::NONE), ""},
      {H::Get(LogEventDetail::EQUIPMENT_MATERIAL_ARMOR), "material_armor"},
      {H::Get(LogEventDetail::FAIRY_ATTACK_5), "fairy_attack_5"},
      {H::Get(LogEventDetail::FAIRY_HEAL_1), "fairy_heal_1"},
      {H::Get(LogEventDetail::FAIRY_HEAL_5), "fairy_heal_5"},
      {H::Get(static_cast<LogEventDetail>(22)), ""},
      {H::Get(static_cast<LogEventDetail>(-1)), ""},
      {H::Get(static_cast<LogValues>(11)), "skll_up_critdmg"},
      {H::Get(LogValues::EQUIPMENT_HELM_LEVEL), "helm_level"},
      {H::GetApi(LogValues::MAX_WAVE), "wave"},
      {H::GetApi(LogValues::SKILL_UPGRADE_FREEZE), "skil"},
      {H::GetApi(LogValues::GEM), "gem"},
      {H::GetApi(LogValues::EQUIPMENT_HELM_LEVEL), "equip"},
      {H::Get(static_cast<LogValues>(22)), ""},
      {H::GetApi(static_cast<LogValues>(22)), ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(LogManager, AppendsWithoutSeparatorAndTracesEachPiece) {
  std::string captured;
  // The capture writes into a local string, so it is switched off again before that string goes
  // out of scope.
  engine::log::SetCapture(&captured);
  LogManager& manager = LogManager::GetInstance();
  EXPECT_EQ(&manager, &LogManager::GetInstance());
  manager.LogData.clear();
  manager.LogAdd("a");
  manager.LogAdd("b");
  engine::log::SetCapture(nullptr);
  EXPECT_EQ(manager.LogData, "ab");
  // The trace ends each piece with a newline, while LogData joins them directly.
  EXPECT_EQ(captured, "a\nb\n");
}

}  // namespace
